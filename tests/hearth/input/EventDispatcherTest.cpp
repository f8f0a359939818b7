/*
 * Feeds raw touches and keys to the director's event dispatcher and checks which listeners hear
 * them, in what order and with what data. Listeners are tied to nodes, so the state of the scene
 * tree at the moment of the event decides both order and eligibility. Most tests attach recording
 * listeners that append a line to a shared log, send events through one-finger helpers, then
 * compare the whole log, so that a missing, extra or misplaced call shows up.
 */
#include "hearth/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hearth/base/RefPtr.h"
#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/Touch.h"
#include "hearth/scene/Scene.h"

namespace hearth {
namespace {

// Joins the touch ids with commas and no spaces, such as "1,2", so a log line shows which touches
// came in the same call.
std::string ids(const std::vector<Touch*>& touches) {
    std::string s;
    for (const Touch* t : touches)
        s += (s.empty() ? "" : ",") + std::to_string(t->getID());
    return s;
}

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = Scene::create();
        scene_->setName("scene");
        // Running the scene makes it enter at once, which its nodes' listeners need in order to
        // receive anything. The director then keeps the scene alive, and scene_ is a plain pointer
        // to it.
        Director::getInstance()->runWithScene(scene_);
    }
    void TearDown() override { resetEngineForTests(); }

    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }

    Node* addNode(Node* parent, const std::string& name, int z = 0) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }

    // Logs "<node> <phase> <ids>" for every call.
    EventListenerTouchAllAtOnce* recordTouches(Node* node) {
        auto* l = EventListenerTouchAllAtOnce::create();
        // The name is copied into the callbacks, so logging does not touch the node and renaming
        // it later would not change the log.
        const std::string name = node->getName();
        // Builds one handler per phase: the outer lambda fixes the phase word and returns the
        // callback. Keeping `phase` as a pointer is fine because the arguments are string
        // literals.
        auto log = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& t, Event*) {
                log_.push_back(name + " " + phase + " " + ids(t));
            };
        };
        l->onTouchesBegan = log("began");
        l->onTouchesMoved = log("moved");
        l->onTouchesEnded = log("ended");
        l->onTouchesCancelled = log("cancelled");
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    EventListenerKeyboard* recordKeys(Node* node) {
        auto* l = EventListenerKeyboard::create();
        const std::string name = node->getName();
        l->onKeyPressed = [this, name](KeyCode k, Event*) {
            // The key is logged as its numeric value, so the expected strings read "pressed 15"
            // for Menu and "released 6" for Back.
            log_.push_back(name + " pressed " + std::to_string(toInt(k)));
        };
        l->onKeyReleased = [this, name](KeyCode k, Event*) {
            log_.push_back(name + " released " + std::to_string(toInt(k)));
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    // These send a single finger. The default position is for tests in which only the id matters.
    void began(int id, Vec2 view = {10, 10}) { dispatcher().touchesBegan({id}, {view}); }
    void moved(int id, Vec2 view = {10, 10}) { dispatcher().touchesMoved({id}, {view}); }
    void ended(int id, Vec2 view = {10, 10}) { dispatcher().touchesEnded({id}, {view}); }

    Scene* scene_ = nullptr;
    std::vector<std::string> log_;
};

// Scene children a (z 0), b (z 1), e (z 0, after a); a has c (z -1) and f (z 0).
// Draw order: scene, c, a, f, e, b; delivery is the reverse.
TEST_F(EventDispatcherTest, TouchesAndKeysReachTopmostNodeFirst) {
    Node* a = addNode(scene_, "a");
    Node* b = addNode(scene_, "b", 1);
    Node* e = addNode(scene_, "e");
    Node* c = addNode(a, "c", -1);
    Node* f = addNode(a, "f");
    // This node has listeners but is not in the tree, so it must be missing from every expected
    // log. The RefPtr keeps it alive, as it has no parent to do so.
    RefPtr<Node> detached = Node::create();
    detached->setName("detached");
    // Listeners are added in draw order, so the first expectation alone could also be met by
    // calling the latest registration first. The reorder and the global z below rule that out.
    for (Node* n : std::vector<Node*>{scene_, c, a, f, e, b, detached.get()}) {
        recordTouches(n);
        recordKeys(n);
    }

    began(1);
    EXPECT_EQ(log_, (std::vector<std::string>{"b began 1", "e began 1", "f began 1", "a began 1",
                                              "c began 1", "scene began 1"}));
    log_.clear();
    dispatcher().keyReleased(KeyCode::Back);
    EXPECT_EQ(log_, (std::vector<std::string>{"b released 6", "e released 6", "f released 6",
                                              "a released 6", "c released 6", "scene released 6"}));

    // The order is taken from the tree at each event.
    scene_->reorderChild(a, 2);
    log_.clear();
    dispatcher().keyPressed(KeyCode::Menu);
    // With z 2, a now lies above b (z 1) and takes its children along: f, a and c come first, then
    // b, e and the scene.
    EXPECT_EQ(log_, (std::vector<std::string>{"f pressed 15", "a pressed 15", "c pressed 15",
                                              "b pressed 15", "e pressed 15", "scene pressed 15"}));

    // A global z lifts a subtree above the whole tree, as it is drawn.
    c->setGlobalZOrder(1.0f);
    log_.clear();
    dispatcher().keyPressed(KeyCode::Menu);
    EXPECT_EQ(log_.front(), "c pressed 15");
    // Still six calls: raising c changes its place in the order and does not deliver the key to it
    // twice.
    EXPECT_EQ(log_.size(), 6u);
}

TEST_F(EventDispatcherTest, TouchBeganWhileDisabledIsLostButItsMovesAndEndArrive) {
    EventListenerTouchAllAtOnce* l = recordTouches(scene_);
    // Only the listener is disabled. The dispatcher goes on tracking finger 1, which is why its
    // later move and end can still be delivered.
    l->setEnabled(false);
    began(1);
    moved(1);
    EXPECT_TRUE(log_.empty());

    l->setEnabled(true);
    moved(1);
    began(2);
    ended(1);
    ended(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"scene moved 1", "scene began 2", "scene ended 1",
                                              "scene ended 2"}));
}

TEST_F(EventDispatcherTest, OneByOneListenerClaimsAndSwallowsItsTouches) {
    for (bool swallow : {true, false}) {
        SCOPED_TRACE(swallow ? "swallowing" : "not swallowing");
        // Each pass starts with an empty log and a fresh node and claimer.
        log_.clear();
        Node* top = addNode(scene_, "top", 1);
        recordTouches(scene_);
        auto* claimer = EventListenerTouchOneByOne::create();
        claimer->setSwallowTouches(swallow);
        // Claims touches on the left half of the screen only.
        claimer->onTouchBegan = [this](Touch* t, Event*) {
            log_.push_back("claimer began " + std::to_string(t->getID()));
            // The return value is the claim. At x = 100 touch 1 is claimed; at x = 900 touch 2 is
            // refused, so the claimer gets no move or end for it.
            return t->getLocationInView().x < 512;
        };
        claimer->onTouchMoved = [this](Touch* t, Event*) {
            log_.push_back("claimer moved " + std::to_string(t->getID()));
        };
        claimer->onTouchEnded = [this](Touch* t, Event*) {
            log_.push_back("claimer ended " + std::to_string(t->getID()));
        };
        dispatcher().addEventListenerWithSceneGraphPriority(claimer, top);

        // Both fingers arrive in one call. The claimer is asked about each in turn, then the
        // scene's listener gets what is left in a single call: "2" when swallowing, "1,2" when
        // not.
        dispatcher().touchesBegan({1, 2}, {{100, 100}, {900, 100}});
        dispatcher().touchesMoved({1, 2}, {{110, 100}, {910, 100}});
        dispatcher().touchesEnded({1, 2}, {{120, 100}, {920, 100}});
        const std::string unclaimed = swallow ? "2" : "1,2";
        EXPECT_EQ(log_, (std::vector<std::string>{"claimer began 1", "claimer began 2",
                                                  "scene began " + unclaimed, "claimer moved 1",
                                                  "scene moved " + unclaimed, "claimer ended 1",
                                                  "scene ended " + unclaimed}));
        // Without this the scene's recorder from the first pass would log again in the second.
        // Detaching `top` takes the claimer out of play too.
        dispatcher().removeEventListenersForTarget(scene_);
        top->removeFromParent();
    }
}

TEST_F(EventDispatcherTest, ListenersAddedOrRemovedDuringDelivery) {
    Node* top = addNode(scene_, "top", 1);
    Node* middle = addNode(scene_, "middle");
    // Its node lies below `top`, so it would be called after the changer. Being removed in the
    // meantime must cancel that call within the same event.
    EventListenerTouchAllAtOnce* doomed = recordTouches(middle);
    auto* changer = EventListenerTouchAllAtOnce::create();
    changer->onTouchesBegan = [&](const std::vector<Touch*>&, Event*) {
        log_.push_back("changer");
        dispatcher().removeEventListener(doomed);
        dispatcher().removeEventListener(changer);  // itself, mid-call
        // Added while a touch is being delivered, this listener must wait for the next event: it
        // misses touch 1 and hears touch 2.
        recordTouches(scene_);
    };
    dispatcher().addEventListenerWithSceneGraphPriority(changer, top);

    began(1);
    EXPECT_EQ(log_, std::vector<std::string>{"changer"});
    began(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"changer", "scene began 2"}));
    // Only the recorder added during delivery is left; both removals really took effect and were
    // not just skipped for one event.
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

TEST_F(EventDispatcherTest, ListenersOfNodesOutsideTheRunningSceneGetNothing) {
    Node* child = addNode(scene_, "child");
    // Removing the child drops its parent's reference, so this one keeps the node and the
    // listeners tied to it usable.
    RefPtr<Node> kept = child;
    recordTouches(child);
    recordKeys(child);
    child->removeFromParent();  // alive but no longer running
    began(1);
    dispatcher().keyReleased(KeyCode::Back);
    EXPECT_TRUE(log_.empty());

    // No listener is registered again here: registrations outlast a removal from the scene and
    // work again once the node is back.
    scene_->addChild(child);
    began(2);
    EXPECT_EQ(log_, std::vector<std::string>{"child began 2"});
}

TEST_F(EventDispatcherTest, TouchKeepsOneObjectPerFingerWithViewAndGlLocations) {
    std::vector<Touch*> seen;
    std::vector<Vec2> gl, previousGl, view;
    auto* l = EventListenerTouchAllAtOnce::create();
    auto record = [&](const std::vector<Touch*>& t, Event*) {
        // The pointers are compared after delivery, while the positions are copied during each
        // call, because the same Touch object is updated in place.
        seen.push_back(t.back());
        gl.push_back(t.back()->getLocation());
        previousGl.push_back(t.back()->getPreviousLocation());
        view.push_back(t.back()->getLocationInView());
    };
    l->onTouchesBegan = record;
    l->onTouchesMoved = record;
    dispatcher().addEventListenerWithSceneGraphPriority(l, scene_);

    began(7, {100, 200});
    moved(7, {110, 190});
    ASSERT_EQ(seen.size(), 2u);
    // The same object serves both phases, so game code can recognise a finger by its pointer while
    // it is down.
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0]->getID(), 7);
    EXPECT_EQ(view[1], Vec2(110, 190));
    // GL locations measure y from the bottom of the 768-high design area: 768 - 200 = 568, then
    // 768 - 190 = 578. The previous location at the move is the one from the start of the touch.
    EXPECT_EQ(gl[0], Vec2(100, 568));
    EXPECT_EQ(gl[1], Vec2(110, 578));
    EXPECT_EQ(previousGl[1], Vec2(100, 568));
}

TEST_F(EventDispatcherTest, DisabledDispatcherDeliversNothing) {
    recordTouches(scene_);
    recordKeys(scene_);
    // The touch start and the key release sent while disabled are dropped, not queued: they do not
    // show up after re-enabling.
    dispatcher().setEnabled(false);
    began(1);
    dispatcher().keyReleased(KeyCode::Back);
    dispatcher().setEnabled(true);
    ended(1);  // the finger was still tracked
    EXPECT_EQ(log_, std::vector<std::string>{"scene ended 1"});
}

}  // namespace
}  // namespace hearth
