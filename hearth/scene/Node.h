/// The scene-graph node: transform, tree, lifetime, and the node's share of actions,
/// timers and drawing. A parent owns its children (one reference each); the engine owns
/// the running scene. Units: engine points, degrees clockwise, opacity 0-255.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "hearth/base/Ref.h"
#include "hearth/math/AffineTransform.h"
#include "hearth/math/Color.h"
#include "hearth/math/Rect.h"
#include "hearth/math/Size.h"
#include "hearth/math/Vec2.h"

namespace hearth {

class Action;
class DrawList;

/// Timer callback; receives the time since it last fired (or since it was scheduled).
using SchedulerFunc = std::function<void(float)>;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- transform ---------------------------------------------------------------------
    void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    /// Normalised: (0, 0) lower-left of the content rect, (1, 1) upper-right.
    void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy);
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }
    /// The x scale; asserts that the node is uniformly scaled.
    float getScale() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    /// Degrees, positive = clockwise.
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }

    /// Stored and read back exactly; scenes keep small states in it.
    virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t getOpacity() const { return opacity_; }
    /// When enabled, children are drawn with this node's opacity multiplied in.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(const Color3B& color) { color_ = color; }
    const Color3B& getColor() const { return color_; }

    /// Parent space <- node space.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const {
        return getNodeToParentTransform().inverse();
    }
    /// World (the running scene's space, design GL coordinates) <- node space.
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// Axis-aligned box of the content rect in the parent's space (empty when scale is 0).
    Rect getBoundingBox() const;

    // --- tree ----------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    /// In insertion order (not sorted by z).
    const std::vector<Node*>& getChildren() const { return children_; }
    /// Children in draw order: ascending z, ties in insertion order.
    std::vector<Node*> getSortedChildren() const;
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    void reorderChild(Node* child, int localZOrder);
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZOrder_; }
    /// Draw order across the whole scene: a node (with its subtree) whose global z is not 0
    /// is drawn after everything of a lower global z, wherever it sits in the tree.
    void setGlobalZOrder(float z) { globalZOrder_ = z; }
    float getGlobalZOrder() const { return globalZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // --- lifecycle -----------------------------------------------------------------------
    /// Called when the node joins a running scene; resumes its timers and actions.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    /// Called when the node leaves the running scene; pauses its timers and actions.
    virtual void onExit();
    /// Stops every action and timer of this node and its subtree for good.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- actions -------------------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    /// Actions still running; one that finished this frame no longer counts.
    std::size_t getNumberOfRunningActions() const;

    // --- timers ----------------------------------------------------------------------------
    /// Calls update(dt) every frame while the node runs.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    /// Runs `fn` once after `delay` s. A key still pending keeps its timer (no restart).
    void scheduleOnce(const SchedulerFunc& fn, float delay, const std::string& key);
    /// Runs `fn` 1 + `repeat` times: first after `delay`, then every `interval` s.
    void schedule(const SchedulerFunc& fn, float interval, unsigned repeat, float delay,
                  const std::string& key);
    /// Runs `fn` every `interval` s until unscheduled.
    void schedule(const SchedulerFunc& fn, float interval, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    /// Pauses or resumes this node's timers and actions (not its children's).
    void pause();
    void resume();

    // --- drawing ---------------------------------------------------------------------------
    /// Appends this subtree's quads in draw order. `parentToWorld` maps the parent's space
    /// to design GL coordinates; `parentOpacity` is the cascaded opacity (0-1).
    virtual void visit(DrawList& list, const AffineTransform& parentToWorld, float parentOpacity);
    /// Appends this node's own quads (nothing for a plain node).
    virtual void draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity);

    /// The image file this node shows, or empty (used by dumps and tests to find nodes).
    virtual const std::string& getImageFile() const;
    /// The class name (without namespace) of the most derived type, for dumps.
    std::string getTypeName() const;

protected:
    Node();

    /// Transform of this node relative to its parent, for subclasses that place
    /// themselves differently (layers are positioned by their lower-left corner).
    virtual Vec2 getAnchorPointInPoints() const;
    virtual bool ignoresAnchorForPosition() const { return false; }

private:
    void insertChild(Node* child, int z);
    const std::vector<Node*>& sortedChildren() const;
    void visitInPlace(DrawList& list, const AffineTransform& parentToWorld, float parentOpacity);
    void detachChild(Node* child, std::size_t index, bool cleanup);

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    Color3B color_;
    int localZOrder_ = 0;
    float globalZOrder_ = 0.0f;
    std::uint64_t orderOfArrival_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    mutable std::vector<Node*> sorted_;  ///< children_ in draw order, rebuilt when dirty
    mutable bool sortedDirty_ = false;
    bool running_ = false;
};

/// Every image file named by `root` and the nodes below it, hidden ones included.
std::set<std::string> imageFilesIn(const Node& root);

}  // namespace hearth
