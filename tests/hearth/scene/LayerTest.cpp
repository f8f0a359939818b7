/*
 * Checks the geometry of layers and how their keyboard switch works with the dispatcher. Touches
 * go in with y counted from the top and are read back in the layer's own space; key handlers
 * append to a shared log, so the order of delivery is checked too. The cases change the global
 * director and dispatcher, which is why the teardown resets the engine.
 */
#include "hearth/scene/Layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/director/GLView.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/Touch.h"
#include "hearth/scene/Scene.h"

namespace hearth {
namespace {

class LayerTest : public ::testing::Test {
protected:
    void TearDown() override { resetEngineForTests(); }
    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
};

TEST_F(LayerTest, LayersAndScenesCoverTheDesignAreaFromTheirLowerLeftCorner) {
    for (Node* n : std::vector<Node*>{Layer::create(), Scene::create()}) {
        EXPECT_EQ(n->getContentSize(), Size(1024, 768));
        // The central anchor does not shift the box. For a node placed by its anchor, position (0,
        // 0) would put the corner at (-512, -384); here the position names the lower-left corner.
        EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));
        EXPECT_EQ(n->getBoundingBox(), Rect(0, 0, 1024, 768));
        n->setPosition(10, 20);
        EXPECT_EQ(n->getBoundingBox(), Rect(10, 20, 1024, 768));
    }
    // No view was set until now, so the sizes above are the default. A layer created after this
    // takes the view's design size.
    GLView* view = GLView::create("test");
    view->setDesignResolutionSize(800, 600, ResolutionPolicy::EXACT_FIT);
    Director::getInstance()->setOpenGLView(view);
    EXPECT_EQ(Layer::create()->getContentSize(), Size(800, 600));
}

// The scene's horizontal squeeze: drawn about the centre, touches converted back exactly.
TEST_F(LayerTest, SqueezedLayerDrawsAboutItsCentreAndTouchesMapBackToDesignX) {
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    layer->setScaleX(0.85f);
    Director::getInstance()->runWithScene(scene);
    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchAllAtOnce::create();
    listener->onTouchesBegan = [&](const std::vector<Touch*>& t, Event*) {
        seen.push_back(layer->convertToNodeSpace(t.back()->getLocation()));
    };
    dispatcher().addEventListenerWithSceneGraphPriority(listener, layer);

    for (float x : {0.0f, 100.0f, 512.0f, 700.0f, 1024.0f}) {
        SCOPED_TRACE(x);
        const Vec2 world = layer->convertToWorldSpace({x, 300});
        // The centre 512 stays put and the rest moves towards it: x = 100 is drawn at 512 - 412 *
        // 0.85 = 161.8, and a touch there must read as 100 again.
        EXPECT_NEAR(world.x, 512 + (x - 512) * 0.85f, 1e-3);
        EXPECT_NEAR(world.y, 300, 1e-3);
        seen.clear();
        dispatcher().touchesBegan({1}, {{world.x, 768 - world.y}});
        // Ends the touch so that id 1 can begin afresh for the next x.
        dispatcher().touchesEnded({1}, {{world.x, 768 - world.y}});
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_NEAR(seen[0].x, x, 1e-3);
        EXPECT_NEAR(seen[0].y, 300, 1e-3);
    }
}

// A layer whose key handler logs, like the game's overlay and scene layers.
class KeyLayer : public Layer {
public:
    static KeyLayer* create(std::vector<std::string>& log, const std::string& name) {
        auto* l = new KeyLayer(log, name);
        l->init();
        l->autorelease();
        return l;
    }
    void onKeyReleased(KeyCode key, Event*) override {
        log_.push_back(name_ + " " + std::to_string(toInt(key)));
        if (key == KeyCode::Back && disableOnBack)
            setKeyboardEnabled(false);
    }
    // When set, Back switches this layer's keyboard off from inside its own handler, while the key
    // is still being delivered.
    bool disableOnBack = false;

private:
    KeyLayer(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    // A reference to the caller's log, which therefore has to outlive key delivery to this layer.
    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(LayerTest, KeyboardSwitchReplacesTheRecordedListenerAndOffRemovesIt) {
    std::vector<std::string> log;
    Scene* scene = Scene::create();
    KeyLayer* below = KeyLayer::create(log, "below");
    KeyLayer* overlay = KeyLayer::create(log, "overlay");
    scene->addChild(below);
    // As a child with a high z order the overlay lies in front, so it hears each key before the
    // layer below.
    below->addChild(overlay, 1001);
    below->setKeyboardEnabled(true);
    Director::getInstance()->runWithScene(scene);

    // The overlay's own listener, recorded as the one the switch replaces.
    auto* own = EventListenerKeyboard::create();
    own->onKeyReleased = [&](KeyCode, Event*) { log.push_back("own listener"); };
    dispatcher().addEventListenerWithSceneGraphPriority(own, overlay);
    // From here the layer counts as enabled although its own handler is not connected: the key
    // logs "own listener" and no "overlay 15".
    overlay->recordKeyboardListener(own);
    EXPECT_TRUE(overlay->isKeyboardEnabled());
    dispatcher().keyReleased(KeyCode::Menu);
    EXPECT_EQ(log, (std::vector<std::string>{"own listener", "below 15"}));

    // The layer is already enabled, yet this call must still do its work: it drops the recorded
    // listener and connects onKeyReleased. Returning early would leave the old one in place. The
    // count of 2 is the overlay plus the layer below.
    overlay->setKeyboardEnabled(true);
    EXPECT_FALSE(own->isRegistered());
    EXPECT_EQ(dispatcher().getListenerCount(), 2u);

    // Switching off inside its own delivery: the layer below still gets that key.
    overlay->disableOnBack = true;
    log.clear();
    dispatcher().keyReleased(KeyCode::Back);
    dispatcher().keyReleased(KeyCode::Back);
    // The first Back reaches both layers and turns the overlay off; the second finds only the
    // layer below. Two keys thus make three entries.
    EXPECT_EQ(log, (std::vector<std::string>{"overlay 6", "below 6", "below 6"}));
    EXPECT_FALSE(overlay->isKeyboardEnabled());
    EXPECT_EQ(dispatcher().getListenerCount(), 1u);
}

}  // namespace
}  // namespace hearth
