/*
 * Keeps a tree of reference-counted nodes and runs their transforms, enter and exit calls, timers,
 * actions and drawing. A parent holds one reference to each child, taken in insertChild and given
 * back in detachChild or the destructor; the link back to the parent holds none. Timers and
 * actions live in the director's scheduler and action manager under the node as key, and wait
 * while the node is not running. Drawing walks the children in cached z order, handing world
 * transform and opacity down, and subtrees with a global z queue in one shared pass.
 */
#include "hearth/scene/Node.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>

#include "hearth/base/Assert.h"
#include "hearth/director/Director.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/render/DrawList.h"
#include "hearth/time/ActionManager.h"
#include "hearth/time/Scheduler.h"

namespace hearth {
namespace {

// Ties in z are broken by arrival; a process-wide counter keeps arrivals unique across parents.
std::uint64_t gNextArrival = 0;

Scheduler* scheduler() {
    return Director::getInstance()->getScheduler();
}

ActionManager* actionManager() {
    return Director::getInstance()->getActionManager();
}

// One draw pass (the outermost visit): subtrees with a non-zero global z wait here until the
// rest of the tree is drawn, then go in ascending global z (ties in tree order).
struct DeferredVisit {
    float globalZ;
    Node* node;
    AffineTransform parentToWorld;
    float parentOpacity;
};
// depth counts nested visits, so the outermost one can tell that it must empty the queue.
// drawingDeferred is the queued node now being drawn; without it, that node's visit would queue
// itself again.
struct DrawPass {
    int depth = 0;
    const Node* drawingDeferred = nullptr;
    std::vector<DeferredVisit> deferred;
};
DrawPass gPass;

}  // namespace

Node* Node::create() {
    Node* node = new Node();
    if (!node->init()) {
        // Nothing else holds the node yet, so a failed init can delete it directly.
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

Node::Node() = default;

bool Node::init() {
    return true;
}

// A child that someone else retains outlives this node, so its parent link is cleared before the
// release. No exit callbacks run here.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
    children_.clear();
    // Without a director (torn down, or never made) nothing can still refer to this node.
    Director* director = Director::peekInstance();
    if (!director)
        return;
    // The callback made by scheduleUpdate holds a bare this, so the entries must go before the
    // node does.
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getActionManager()->removeAllActionsFromTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
}

// --- transform ---------------------------------------------------------------------------

void Node::setPosition(const Vec2& p) {
    position_ = p;
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchor_ = anchor;
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
}

float Node::getScale() const {
    HEARTH_ASSERT(scaleX_ == scaleY_, "getScale() on a node with different x and y scales");
    return scaleX_;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

AffineTransform Node::getNodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    // Nodes that ignore the anchor for placement are positioned by their lower-left corner
    // but still scale and rotate about the anchor.
    const Vec2 origin = ignoresAnchorForPosition() ? position_ + anchor : position_;
    // The product applies right to left: anchor to the origin, scale, rotate, then move into
    // place. A 100x50 node with anchor (0.5, 0.5), position (200, 100) and scale 2 takes its
    // corner (0, 0) to (-50, -25), (-100, -50) and at last (100, 50). If it ignores the anchor for
    // placement, origin is (250, 125) and the corner lands on (150, 75).
    AffineTransform t = AffineTransform::translation(origin.x, origin.y);
    if (rotation_ != 0.0f) {
        t = t * AffineTransform::rotationClockwise(rotation_);
    }
    if (scaleX_ != 1.0f || scaleY_ != 1.0f) {
        t = t * AffineTransform::scale(scaleX_, scaleY_);
    }
    return t * AffineTransform::translation(-anchor.x, -anchor.y);
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Each ancestor multiplies from the left, as its transform applies after those below it.
    // Nothing is cached, so the cost grows with the depth of the node.
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// The result is in the parent's coordinates and covers this node's own content size, not its
// children.
Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(
        {0.0f, 0.0f, contentSize_.width, contentSize_.height});
}

// --- tree --------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Checked here as well as in insertChild, because the next line already reads from child.
    HEARTH_ASSERT(child != nullptr, "addChild(nullptr)");
    insertChild(child, child->localZOrder_);
}

void Node::addChild(Node* child, int localZOrder) {
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    HEARTH_ASSERT(child != nullptr, "addChild(nullptr)");
    // Set before the insert, since a running parent calls the child's onEnter from there and that
    // may look at the tag.
    child->tag_ = tag;
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    HEARTH_ASSERT(child != nullptr, "addChild(nullptr)");
    child->name_ = name;
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    HEARTH_ASSERT(child != nullptr, "addChild(nullptr)");
    HEARTH_ASSERT(child->parent_ == nullptr, "addChild of a node that already has a parent");
    HEARTH_ASSERT(child != this, "a node cannot be its own child");
    child->retain();
    child->parent_ = this;
    child->localZOrder_ = z;
    child->orderOfArrival_ = ++gNextArrival;
    children_.push_back(child);
    sortedDirty_ = true;
    // Under a parent that is not running, the child waits and is entered by the parent's own
    // onEnter.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanup) {
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) {
        detachChild(child, static_cast<std::size_t>(it - children_.begin()), cleanup);
    }
}

// Runs the exit callbacks and cleanup while the child still has its parent link and the parent's
// reference. The release comes last because it may destroy the child.
void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
    // Out of the list first: exit callbacks may add or remove siblings.
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    sortedDirty_ = true;
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the timers and actions stay registered but paused, and go on when the node
    // is added to a running tree again.
    if (cleanup) {
        child->cleanup();
    }
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    HEARTH_ASSERT(tag != kInvalidTag, "removeChildByTag with the invalid tag");
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildren(bool cleanup) {
    // The list is looked at afresh each time round, so siblings that an exit callback adds or
    // removes are taken into account.
    while (!children_.empty()) {
        detachChild(children_.back(), children_.size() - 1, cleanup);
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_ != nullptr) {
        // This may drop the last reference, so the node must not be used afterwards unless someone
        // else retains it.
        parent_->removeChild(this, cleanup);
    }
}

// Looks at direct children only, in the order they were added rather than drawn; the first match
// wins when several share a tag.
Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) {
            return child;
        }
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) {
        return nullptr;
    }
    for (Node* child : children_) {
        if (child->name_ == name) {
            return child;
        }
    }
    return nullptr;
}

// Returns a copy, so the caller can change the tree while walking it. The reference from
// sortedChildren is to the cache, which the next sort rewrites.
std::vector<Node*> Node::getSortedChildren() const {
    return sortedChildren();
}

const std::vector<Node*>& Node::sortedChildren() const {
    // Kept between frames: drawing visits every node each frame, the order rarely changes.
    if (sortedDirty_) {
        sorted_ = children_;
        // std::sort is not stable, but arrival numbers differ, so the order is fully determined.
        // Pairs of z and arrival (0, 5), (-1, 7), (0, 3) come out as (-1, 7), (0, 3), (0, 5).
        std::sort(sorted_.begin(), sorted_.end(), [](const Node* a, const Node* b) {
            if (a->localZOrder_ != b->localZOrder_) {
                return a->localZOrder_ < b->localZOrder_;
            }
            return a->orderOfArrival_ < b->orderOfArrival_;
        });
        sortedDirty_ = false;
    }
    return sorted_;
}

void Node::reorderChild(Node* child, int localZOrder) {
    HEARTH_ASSERT(child != nullptr && child->parent_ == this, "reorderChild of a foreign node");
    child->localZOrder_ = localZOrder;
    // A reordered child goes behind its new z-siblings, as if it had just been added.
    child->orderOfArrival_ = ++gNextArrival;
    sortedDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    if (parent_ != nullptr) {
        // Goes through the parent so that its cached order is marked stale. Setting the same z
        // again still moves the node after its siblings with that z.
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

// --- lifecycle ---------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are entered, so that a child added from a callback is entered at
    // once by insertChild. An override must call this method, or the node never counts as running
    // and its timers stay paused.
    running_ = true;
    resume();
    // By index: a child's onEnter may add siblings (entered by addChild already) or remove them.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->running_) {
            children_[i]->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->running_) {
            children_[i]->onExit();
        }
    }
    // The children have exited by now, so they leave while this node is still running.
    pause();
    running_ = false;
}

// Drops the timers and actions of the whole subtree. Event listeners are left alone here; the
// destructor removes them.
void Node::cleanup() {
    unscheduleAllCallbacks();
    stopAllActions();
    for (std::size_t i = 0; i < children_.size(); ++i) {
        children_[i]->cleanup();
    }
}

// --- actions -----------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    HEARTH_ASSERT(action != nullptr, "runAction(nullptr)");
    // The last argument is the paused state: an action given to a node that is not running waits
    // until onEnter resumes it. The schedule calls below do the same.
    actionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() {
    actionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    HEARTH_ASSERT(tag != kInvalidTag, "stopActionByTag with the invalid tag");
    actionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    HEARTH_ASSERT(tag != kInvalidTag, "getActionByTag with the invalid tag");
    return actionManager()->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- timers ------------------------------------------------------------------------------

void Node::scheduleUpdate() {
    scheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, 0, !running_);
}

void Node::unscheduleUpdate() {
    scheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

void Node::scheduleOnce(const SchedulerFunc& fn, float delay, const std::string& key) {
    scheduler()->schedule(fn, this, 0.0f, 0, delay, !running_, key);
}

void Node::schedule(const SchedulerFunc& fn, float interval, unsigned repeat, float delay,
                    const std::string& key) {
    scheduler()->schedule(fn, this, interval, repeat, delay, !running_, key);
}

void Node::schedule(const SchedulerFunc& fn, float interval, const std::string& key) {
    // The interval is passed as the delay too, so with 0.5 the first call is due after half a
    // second, not straight away.
    scheduler()->schedule(fn, this, interval, kRepeatForever, interval, !running_, key);
}

void Node::unschedule(const std::string& key) {
    scheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return scheduler()->isScheduled(key, this);
}

// Affects this node only, not its children, and leaves running_ as it is. onEnter resumes the
// node, so a pause set before entering does not last.
void Node::pause() {
    scheduler()->pauseTarget(this);
    actionManager()->pauseTarget(this);
}

void Node::resume() {
    scheduler()->resumeTarget(this);
    actionManager()->resumeTarget(this);
}

// --- drawing -----------------------------------------------------------------------------

void Node::visit(DrawList& list, const AffineTransform& parentToWorld, float parentOpacity) {
    // Hides the whole subtree, including descendants with a global z, since they are never reached
    // to be queued.
    if (!visible_) {
        return;
    }
    // The outermost node is drawn at once whatever its global z. Others are queued with the
    // transform and opacity of their parent, which the later draw could not get otherwise.
    if (globalZOrder_ != 0.0f && gPass.depth > 0 && gPass.drawingDeferred != this) {
        gPass.deferred.push_back({globalZOrder_, this, parentToWorld, parentOpacity});
        return;
    }
    ++gPass.depth;
    visitInPlace(list, parentToWorld, parentOpacity);
    --gPass.depth;
    // Nested visits return here and leave the queue to the outermost one.
    if (gPass.depth > 0 || gPass.deferred.empty()) {
        return;
    }
    // Deferred subtrees may defer deeper ones again; those get their own round.
    ++gPass.depth;
    // depth stays above zero during this loop, so the visits inside it add to the queue instead of
    // emptying it themselves. The swap lets them do so without disturbing the round being walked.
    while (!gPass.deferred.empty()) {
        std::vector<DeferredVisit> round;
        round.swap(gPass.deferred);
        std::stable_sort(round.begin(), round.end(),
                         [](const auto& a, const auto& b) { return a.globalZ < b.globalZ; });
        DrawList below;
        for (const DeferredVisit& d : round) {
            gPass.drawingDeferred = d.node;
            d.node->visit(d.globalZ < 0.0f ? below : list, d.parentToWorld, d.parentOpacity);
        }
        // Negative subtrees go in front of all that is drawn so far, and so end up beneath it.
        // With global z 2, -1 and 2, the -1 goes to the front and the two others to the end in
        // tree order. A negative subtree found in a later round lands beneath those of earlier
        // rounds.
        list.quads.insert(list.quads.begin(), below.quads.begin(), below.quads.end());
    }
    gPass.drawingDeferred = nullptr;
    --gPass.depth;
}

void Node::visitInPlace(DrawList& list, const AffineTransform& parentToWorld, float parentOpacity) {
    const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
    const float opacity = parentOpacity * static_cast<float>(opacity_) / 255.0f;
    if (children_.empty()) {
        draw(list, toWorld, opacity);
        return;
    }
    // With a parent opacity of 0.5 and an own value of 128, opacity is about 0.25. Children get
    // that when it cascades; otherwise they start again at 1, free of the ancestors' opacity too.
    const float childOpacity = cascadeOpacity_ ? opacity : 1.0f;
    // Drawing changes no tree, so the cached order can be walked as it is.
    const std::vector<Node*>& sorted = sortedChildren();
    std::size_t i = 0;
    // Children with negative local z are drawn before the node itself and so lie beneath it; the
    // second loop carries on from the same index. For z -1, 0 and 3 the order is -1, the node, 0,
    // 3.
    for (; i < sorted.size() && sorted[i]->localZOrder_ < 0; ++i) {
        sorted[i]->visit(list, toWorld, childOpacity);
    }
    draw(list, toWorld, opacity);
    for (; i < sorted.size(); ++i) {
        sorted[i]->visit(list, toWorld, childOpacity);
    }
}

void Node::draw(DrawList&, const AffineTransform&, float) {}

const std::string& Node::getImageFile() const {
    // Static because the method returns a reference. The empty name means no image, and
    // imageFilesIn skips it.
    static const std::string kNone;
    return kNone;
}

std::string Node::getTypeName() const {
    // typeid on *this gives the actual subclass, so hearth::Layer yields "Layer". If demangling
    // fails, the raw name is used.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled != nullptr) ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc, so it is freed here, after the copy into
    // name; freeing null does nothing.
    std::free(demangled);
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::set<std::string> imageFilesIn(const Node& root) {
    std::set<std::string> files;
    // An explicit stack replaces recursion. The order of the walk does not matter, as the set
    // sorts the names and drops duplicates. Invisible nodes are included.
    std::vector<const Node*> stack{&root};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (!n->getImageFile().empty())
            files.insert(n->getImageFile());
        for (const Node* child : n->getChildren())
            stack.push_back(child);
    }
    return files;
}

}  // namespace hearth
