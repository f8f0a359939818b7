/*
 * Builds small node trees and checks the geometry, draw order, opacity, ownership and lifecycle
 * that Node reports for them. Probe makes drawing observable: each draw pushes a quad pointing at
 * the node's name and an opacity into a shared log, and NodeTest::drawOrder() turns one visit into
 * a list of names. Tests that need timers or actions use NodeInSceneTest instead, which runs a
 * scene in the director and steps its main loop by hand. Nodes come back autoreleased, so a test
 * that drains the pool, steps frames or detaches a node retains it first. Both fixtures end each
 * test with an engine reset.
 */
#include "hearth/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hearth/base/AutoreleasePool.h"
#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/render/DrawList.h"
#include "hearth/scene/Scene.h"
#include "hearth/time/DelayTime.h"

namespace hearth {
namespace {

// Creates in two steps, constructor then init(), and hands the object to the autorelease pool. The
// caller therefore owns nothing: it must retain() the node or add it to a parent if it has to
// survive a pool drain.
template <typename T>
T* make() {
    T* node = new T();
    node->init();
    node->autorelease();
    return node;
}

// Placed by its lower-left corner, scaled about its centre, like the game's layers.
class LayerLike : public Node {
public:
    LayerLike() {
        setContentSize({1024, 768});
        setAnchorPoint({0.5f, 0.5f});
    }

protected:
    // Position now means the lower-left corner, while the anchor still sets the pivot for scaling:
    // half of 1024 x 768, so (512, 384).
    bool ignoresAnchorForPosition() const override { return true; }
};

// Draws one quad "textured" with its name; records its opacity and lifecycle calls.
class Probe : public Node {
public:
    // Owned by the fixture and not by the probes, so that deaths can still be read once the probes
    // are gone.
    struct Log {
        std::vector<float> opacity;
        int deaths = 0;
    };
    // The hearth:: prefix is needed because this member hides the free make() template of the same
    // name.
    static Probe* make(Log& log, const std::string& name) {
        auto* p = hearth::make<Probe>();
        p->log_ = &log;
        p->setName(name);
        return p;
    }
    // log_ is null until make() sets it, so a probe built another way dies uncounted.
    ~Probe() override {
        if (log_ != nullptr) {
            ++log_->deaths;
        }
    }
    // The quad holds the address of the node's own name, not a copy, so it must be read while the
    // node is alive. One quad and one opacity are pushed per call, which keeps the two lists in
    // step.
    void draw(DrawList& list, const AffineTransform&, float opacity) override {
        DrawQuad quad;
        quad.texturePath = &getName();
        list.quads.push_back(quad);
        log_->opacity.push_back(opacity);
    }
    // Counts the call, then passes it on to Node, whose own enter handling must still run for
    // isRunning() and the children.
    void onEnter() override {
        ++enters;
        Node::onEnter();
    }
    void onExit() override {
        ++exits;
        Node::onExit();
    }
    int enters = 0;
    int exits = 0;

private:
    Log* log_ = nullptr;
};

class NodeTest : public ::testing::Test {
protected:
    // The fixture's members are destroyed after this, so probes that die during the reset can
    // still count themselves in log_.
    void TearDown() override { resetEngineForTests(); }

    // Runs one draw pass from the root at identity and full opacity, and returns the names in draw
    // order. The opacities of the previous pass are cleared first, so log_.opacity[i] belongs to
    // the i-th name returned. The deaths count is left alone and adds up over the whole test.
    std::vector<std::string> drawOrder(Node* root) {
        log_.opacity.clear();
        DrawList list;
        root->visit(list, AffineTransform::identity(), 1.0f);
        std::vector<std::string> names;
        for (const DrawQuad& quad : list.quads) {
            names.push_back(*quad.texturePath);
        }
        return names;
    }

    Probe::Log log_;
};

// Compares the lower-left corner and the size with a small tolerance, since rotation and scaling
// in float rarely land on exact values.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-3f);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-3f);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3f);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3f);
}

// The position is where the anchor point ends up. With a centre anchor the box starts at 100 - 20
// = 80 and 50 - 10 = 40; scaled 2 x 0.5 it becomes 80 x 10 and starts at (60, 45). A quarter turn
// swaps width and height around the same centre.
TEST_F(NodeTest, BoundingBoxFollowsPositionAnchorScaleAndRotation) {
    struct Case {
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Rect box;
    };
    // Content 40 x 20 at (100, 50).
    const Case cases[] = {
        {{0.5f, 0.5f}, 1, 1, 0, {80, 40, 40, 20}},
        {{0, 0}, 1, 1, 0, {100, 50, 40, 20}},
        {{1, 1}, 1, 1, 0, {60, 30, 40, 20}},
        {{0.5f, 0.5f}, 2, 0.5f, 0, {60, 45, 80, 10}},
        {{0.5f, 0.5f}, 1, 1, 90, {90, 30, 20, 40}},
        {{0, 0}, 1, 1, 90, {100, 10, 20, 40}},  // clockwise: the width now points down
        {{1, 1}, -1, -1, 0, {100, 50, 40, 20}},
        {{0.5f, 0.5f}, 0, 0, 0, {100, 50, 0, 0}},
        {{0.5f, 0.5f}, 0, 0, 30, {100, 50, 0, 0}},
    };
    // The last three cases cover the edges. Scale -1 about the top-right anchor mirrors the
    // content to the other side of (100, 50), yet the box keeps a positive size. Scale 0 shrinks
    // it to a point at the position, with or without rotation.
    for (const Case& c : cases) {
        Node* n = Node::create();
        n->setContentSize({40, 20});
        n->setPosition(100, 50);
        n->setAnchorPoint(c.anchor);
        n->setScale(c.scaleX, c.scaleY);
        n->setRotation(c.rotation);
        SCOPED_TRACE(testing::Message() << "scale " << c.scaleX << "x" << c.scaleY << " rotation "
                                        << c.rotation << " anchor " << c.anchor.x);
        expectRect(n->getBoundingBox(), c.box);
    }
}

TEST_F(NodeTest, SqueezedLayerDrawsAboutItsCentreAndTouchesConvertBack) {
    Node* scene = make<LayerLike>();
    Node* layer = make<LayerLike>();
    scene->addChild(layer);
    layer->setScaleX(0.85f);
    // Covers both edges, the centre, points between them and one point left of the layer. At x = 0
    // the drawn x is 512 - 512 * 0.85 = 76.8; at 512 it does not move.
    for (const float x : {-32.0f, 0.0f, 241.0f, 512.0f, 950.0f, 1024.0f}) {
        Node* child = Node::create();
        child->setPosition(x, 300);
        layer->addChild(child);
        const Vec2 drawn = child->convertToWorldSpace({0, 0});
        EXPECT_NEAR(drawn.x, 512 + (x - 512) * 0.85f, 1e-3f);
        EXPECT_NEAR(drawn.y, 300, 1e-3f);
        // Converting the drawn point back must undo the squeeze, or touches would miss what is
        // seen on screen.
        const Vec2 touch = layer->convertToNodeSpace(drawn);
        EXPECT_NEAR(touch.x, x, 1e-3f);
        EXPECT_NEAR(touch.y, 300, 1e-3f);
    }
}

TEST_F(NodeTest, ConvertsThroughEveryAncestorAndBack) {
    Node* root = Node::create();
    root->setPosition(10, 20);
    Node* middle = Node::create();
    middle->setPosition(100, 0);
    middle->setRotation(90);
    middle->setScale(2);
    Node* leaf = Node::create();
    leaf->setContentSize({10, 10});
    leaf->setAnchorPoint({0.5f, 0.5f});
    leaf->setPosition(5, 0);
    root->addChild(middle);
    middle->addChild(leaf);

    // Leaf centre: 5 along middle's x, which points down after a clockwise quarter turn and
    // is doubled: 10 below middle's origin.
    const Vec2 centre = leaf->convertToWorldSpace({5, 5});
    EXPECT_NEAR(centre.x, 110, 1e-3f);
    EXPECT_NEAR(centre.y, 10, 1e-3f);
    // A round trip must return the same point even when it lies far outside the leaf.
    for (const Vec2 p : {Vec2(0, 0), Vec2(123, -45), Vec2(1024, 768)}) {
        const Vec2 back = leaf->convertToWorldSpace(leaf->convertToNodeSpace(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
}

TEST_F(NodeTest, DrawsChildrenByZWithTiesInInsertionOrderAndNegativesFirst) {
    Probe* parent = Probe::make(log_, "parent");
    parent->addChild(Probe::make(log_, "a"), 1);
    parent->addChild(Probe::make(log_, "b"), -1);
    parent->addChild(Probe::make(log_, "c"), 0);
    parent->addChild(Probe::make(log_, "d"), 1);
    parent->addChild(Probe::make(log_, "e"), -1);
    // Children with negative z come before the parent itself, the others after it. Ties keep the
    // order of adding: b before e at -1, a before d at 1.
    EXPECT_EQ(drawOrder(parent), (std::vector<std::string>{"b", "e", "parent", "c", "a", "d"}));

    // Re-setting a z sends the node behind its z-siblings, as if newly added.
    parent->getChildByName("a")->setLocalZOrder(1);
    // Going from -1 to 5 moves e from before the parent to the very end.
    parent->getChildByName("e")->setLocalZOrder(5);
    EXPECT_EQ(drawOrder(parent), (std::vector<std::string>{"b", "parent", "c", "d", "a", "e"}));
}

TEST_F(NodeTest, GlobalZDrawsAcrossTheWholeTree) {
    Probe* root = Probe::make(log_, "root");
    Probe* branch = Probe::make(log_, "branch");
    Probe* above = Probe::make(log_, "above");
    Probe* below = Probe::make(log_, "below");
    root->addChild(branch);
    root->addChild(Probe::make(log_, "late"), 5);
    branch->addChild(above);
    branch->addChild(below);
    above->addChild(Probe::make(log_, "aboveChild"));
    // Global z outranks tree position: -1 draws before even the root, 100 after everything at the
    // default. Nodes without one keep their tree order, so late, with local z 5, follows branch.
    // aboveChild sets no global z but still draws right after its parent.
    above->setGlobalZOrder(100);
    below->setGlobalZOrder(-1);
    EXPECT_EQ(drawOrder(root),
              (std::vector<std::string>{"below", "root", "branch", "late", "above", "aboveChild"}));
}

TEST_F(NodeTest, InvisibleSubtreesAreSkipped) {
    Probe* parent = Probe::make(log_, "parent");
    Probe* hidden = Probe::make(log_, "hidden");
    hidden->addChild(Probe::make(log_, "inside"));
    // Only the parent of "inside" is hidden; the child's own flag is untouched, yet it must not
    // draw either.
    hidden->setVisible(false);
    parent->addChild(hidden);
    parent->addChild(Probe::make(log_, "shown"));
    EXPECT_EQ(drawOrder(parent), (std::vector<std::string>{"parent", "shown"}));
}

TEST_F(NodeTest, OpacityIsExactAndCascadesOnlyWhereEnabled) {
    Probe* parent = Probe::make(log_, "parent");
    Probe* child = Probe::make(log_, "child");
    Probe* grandchild = Probe::make(log_, "grandchild");
    parent->addChild(child);
    child->addChild(grandchild);
    // The byte must read back unchanged, with no loss from a conversion to float and back.
    parent->setOpacity(254);
    EXPECT_EQ(parent->getOpacity(), 254);
    parent->setOpacity(102);  // 0.4
    child->setOpacity(128);

    // The draw order is parent, child, grandchild, so these are indices 0, 1 and 2 of
    // log_.opacity.
    drawOrder(parent);
    EXPECT_NEAR(log_.opacity[1], 128 / 255.0f, 1e-5f);  // no cascade by default

    // Now the parent's 0.4 multiplies into the child: 0.4 * 128 / 255 is about 0.2.
    parent->setCascadeOpacityEnabled(true);
    drawOrder(parent);
    EXPECT_NEAR(log_.opacity[0], 0.4f, 1e-5f);
    EXPECT_NEAR(log_.opacity[1], 0.4f * 128 / 255.0f, 1e-5f);
    EXPECT_NEAR(log_.opacity[2], 1.0f, 1e-5f);  // the child itself does not cascade
}

TEST_F(NodeTest, ChildrenByNameAndTagAndOwnership) {
    Node* parent = Node::create();
    // The parent is autoreleased too, so without this the drain below would destroy it along with
    // its children.
    parent->retain();
    parent->addChild(Probe::make(log_, "keep"), 0, 7);
    parent->addChild(Probe::make(log_, "drop"));
    Node* detached = Probe::make(log_, "detached");
    parent->addChild(detached);
    AutoreleasePool::drain();  // the parent is now the only owner of its children

    EXPECT_EQ(parent->getChildByTag(7)->getName(), "keep");
    EXPECT_EQ(parent->getChildByName("nobody"), nullptr);
    // The parent holds the last reference, so removal destroys the probe at once.
    parent->removeChildByName("drop", true);
    EXPECT_EQ(log_.deaths, 1);
    EXPECT_EQ(parent->getChildByName("drop"), nullptr);

    // Removal gives up the parent's reference; this one keeps the node alive for the checks until
    // the release() below.
    detached->retain();
    detached->removeFromParent();
    EXPECT_EQ(detached->getParent(), nullptr);
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    detached->release();
    EXPECT_EQ(log_.deaths, 2);

    // The last reference to the parent goes, and "keep" dies with it as the third death after
    // "drop" and "detached".
    parent->release();
    EXPECT_EQ(log_.deaths, 3);
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    Probe* root = Probe::make(log_, "root");
    Probe* child = Probe::make(log_, "child");
    Probe* grandchild = Probe::make(log_, "grandchild");
    child->addChild(grandchild);
    root->addChild(child);
    // Called by hand, as this tree is not in a running scene. Entering the root must reach two
    // levels down.
    root->onEnter();
    EXPECT_TRUE(grandchild->isRunning());

    // Joining a running parent enters at once; leaving it exits.
    Probe* late = Probe::make(log_, "late");
    child->addChild(late);
    EXPECT_TRUE(late->isRunning());
    EXPECT_EQ(late->enters, 1);
    // Held so that its state can be read after it leaves the tree.
    late->retain();
    late->removeFromParent();
    EXPECT_FALSE(late->isRunning());
    EXPECT_EQ(late->exits, 1);
    late->release();

    root->onExit();
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(grandchild->isRunning());
    // Exactly one of each: adding and removing a sibling subtree must not make nodes that are
    // already running enter again.
    EXPECT_EQ(grandchild->enters, 1);
    EXPECT_EQ(grandchild->exits, 1);
}

TEST_F(NodeTest, TypeNameIsTheMostDerivedClassWithoutNamespace) {
    EXPECT_EQ(Node::create()->getTypeName(), "Node");
    EXPECT_EQ(make<LayerLike>()->getTypeName(), "LayerLike");
    EXPECT_EQ(Node::create()->getImageFile(), "");
}

// Timers and actions go through the director's scheduler and action manager.
class NodeInSceneTest : public ::testing::Test {
protected:
    // scene_ is filled by its member initializer when the fixture is constructed, so it exists
    // before SetUp runs.
    void SetUp() override { Director::getInstance()->runWithScene(scene_); }
    void TearDown() override { resetEngineForTests(); }
    // Steps the main loop by a fixed 1/60 s, so 60 frames are one second of game time whatever the
    // real speed.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
    }
    Scene* scene_ = Scene::create();
};

TEST_F(NodeInSceneTest, TimersAndActionsWaitUntilTheNodeEnters) {
    Node* node = Node::create();
    // The node has no parent while the first frames run, so the test itself must keep it alive.
    node->retain();
    int fired = 0;
    node->scheduleOnce([&](float) { ++fired; }, 0.5f, "once");
    node->runAction(DelayTime::create(0.5f));
    // A full second, twice the delay, passes without effect, yet the action already counts as
    // running.
    frames(60);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    scene_->addChild(node);
    // The delay starts counting on entry: 29 frames are about 0.483 s, and the 30th reaches 0.5 s.
    // None of the earlier second is credited.
    frames(29);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    node->release();
}

TEST_F(NodeInSceneTest, RemovalPausesAndCleanupEndsTimersAndActions) {
    Node* kept = Node::create();
    Node* cleaned = Node::create();
    kept->retain();
    cleaned->retain();
    int keptTicks = 0, cleanedTicks = 0;
    for (Node* n : {kept, cleaned}) {
        scene_->addChild(n);
        // Ten seconds is far longer than the 72 frames (1.2 s) of this test, so an action can
        // disappear only through cleanup.
        n->runAction(DelayTime::create(10.0f));
    }
    // Both nodes use the key "tick" without clashing. Six frames make up one 0.1 s interval, hence
    // one tick.
    kept->schedule([&](float) { ++keptTicks; }, 0.1f, "tick");
    cleaned->schedule([&](float) { ++cleanedTicks; }, 0.1f, "tick");
    frames(6);
    EXPECT_EQ(keptTicks, 1);

    // The argument chooses cleanup: false keeps the timer and action but pauses them, true
    // discards them.
    kept->removeFromParent(false);
    cleaned->removeFromParent(true);
    EXPECT_TRUE(kept->isScheduled("tick"));
    EXPECT_FALSE(cleaned->isScheduled("tick"));
    EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
    // One second would bring ten more ticks if the timer were still running.
    frames(60);
    EXPECT_EQ(keptTicks, 1);

    // Re-entering resumes the kept timer, which ticks once more in six frames. The cleaned node
    // gets nothing back and stays at one tick.
    scene_->addChild(kept);
    scene_->addChild(cleaned);
    frames(6);
    EXPECT_EQ(keptTicks, 2);
    EXPECT_EQ(cleanedTicks, 1);
    kept->release();
    cleaned->release();
}

}  // namespace
}  // namespace hearth
