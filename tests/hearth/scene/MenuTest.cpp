/*
 * Drives a menu with synthetic touches and reads the outcome from one log, written by the item
 * callbacks and by a touch listener on the scene. A touch that lands on a usable item is claimed
 * by the menu and the scene logs nothing; any other touch passes on and the scene logs its begin
 * and end. Comparing the whole log therefore shows both whether an item fired and whether the
 * touch leaked through.
 */
#include "hearth/scene/Menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "hearth/base/FileUtils.h"
#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/scene/MenuItem.h"
#include "hearth/scene/Scene.h"
#include "hearth/scene/Sprite.h"

namespace hearth {
namespace {

// A scene with a layer holding a menu with one 40 x 20 item centred at (200, 300), and an
// all-at-once listener on the scene standing for the game's touch handlers.
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Needed before the first item is made, since items name their images without a folder and
        // take their size from them.
        FileUtils::getInstance()->addSearchPath(HEARTH_TEST_DATA);
        scene_ = Scene::create();
        layer_ = Layer::create();
        scene_->addChild(layer_);
        item_ = addItem("item", {200, 300});
        menu_ = Menu::create(item_);
        layer_->addChild(menu_);
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) {
            log_.push_back("scene began");
        };
        l->onTouchesEnded = [this](const std::vector<Touch*>&, Event*) {
            log_.push_back("scene ended");
        };
        dispatcher().addEventListenerWithSceneGraphPriority(l, scene_);
        Director::getInstance()->runWithScene(scene_);
    }
    void TearDown() override { resetEngineForTests(); }

    EventDispatcher& dispatcher() { return *Director::getInstance()->getEventDispatcher(); }
    MenuItemImage* addItem(const std::string& name, Vec2 at) {
        // The callback copies the name, because it runs after this call has returned and the
        // caller's string may be gone.
        auto* item =
            MenuItemImage::create("image_40x20.png", "image_8x8.png", [this, name](Ref* sender) {
                log_.push_back(name + " activated");
                senders_.push_back(sender);
            });
        // Relative to the menu, which sits at (0, 0) in the fixture, so it also reads as a design
        // position.
        item->setPosition(at);
        return item;
    }
    // Points in design GL coordinates, like the game thinks of them.
    void press(Vec2 p) { dispatcher().touchesBegan({1}, {{p.x, 768 - p.y}}); }
    void move(Vec2 p) { dispatcher().touchesMoved({1}, {{p.x, 768 - p.y}}); }
    void release(Vec2 p) { dispatcher().touchesEnded({1}, {{p.x, 768 - p.y}}); }
    void tap(Vec2 p) {
        press(p);
        release(p);
    }

    // These pointers own nothing; the nodes live as long as the scene tree holds them.
    Scene* scene_ = nullptr;
    Layer* layer_ = nullptr;
    Menu* menu_ = nullptr;
    MenuItemImage* item_ = nullptr;
    std::vector<std::string> log_;
    std::vector<Ref*> senders_;
};

TEST_F(MenuTest, TapOnAnItemActivatesItAndIsSwallowedElsewhereReachesTheScene) {
    // The item covers x 180 to 220 and y 290 to 310, so this is one unit inside its upper right
    // corner.
    tap({219, 309});  // inside, near the corner
    EXPECT_EQ(log_, std::vector<std::string>{"item activated"});
    EXPECT_EQ(senders_, std::vector<Ref*>{item_});

    log_.clear();
    tap({600, 300});
    EXPECT_EQ(log_, (std::vector<std::string>{"scene began", "scene ended"}));
}

TEST_F(MenuTest, SelectedImageShowsWhilePressedAndMovingOffCancelsTheTap) {
    Node* normal = item_->getNormalImage();
    Node* selected = item_->getSelectedImage();
    EXPECT_EQ(item_->getContentSize(), Size(40, 20));
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());

    press({200, 300});
    EXPECT_TRUE(item_->isSelected());
    EXPECT_FALSE(normal->isVisible());
    EXPECT_TRUE(selected->isVisible());

    move({400, 300});  // off the item: unselected, the touch stays the menu's
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(selected->isVisible());
    release({400, 300});
    // Empty means two things: the item did not fire, and the scene was not told about the release
    // of a touch the menu had claimed.
    EXPECT_TRUE(log_.empty());

    press({200, 300});
    move({400, 300});
    // No move event brings the finger back, so the item is still unselected at this moment. The
    // place of the release decides, and (205, 300) is inside.
    release({205, 300});  // back on it when the finger lifts
    EXPECT_EQ(log_, std::vector<std::string>{"item activated"});
    EXPECT_FALSE(item_->isSelected());
}

TEST_F(MenuTest, OnlyVisibleEnabledItemsOfAVisibleMenuTakeTouches) {
    struct Case {
        const char* name;
        std::function<void()> change;
        Vec2 tapAt;
        bool activates;
    };
    // The item is 40 wide around x = 200, so 180 is just on it and 179 is off. At scale 2 it spans
    // 160 to 240 and takes 239; at scale 0 it has no area to hit. Moving the menu by -100 carries
    // the item to x = 100.
    const Case cases[] = {
        {"plain", [] {}, {200, 300}, true},
        {"left edge", [] {}, {180, 300}, true},
        {"just outside", [] {}, {179, 300}, false},
        {"disabled item", [this] { item_->setEnabled(false); }, {200, 300}, false},
        {"hidden item", [this] { item_->setVisible(false); }, {200, 300}, false},
        {"hidden menu", [this] { menu_->setVisible(false); }, {200, 300}, false},
        {"hidden ancestor", [this] { layer_->setVisible(false); }, {200, 300}, false},
        {"scaled item", [this] { item_->setScale(2); }, {239, 300}, true},
        {"scale 0 item", [this] { item_->setScale(0); }, {200, 300}, false},
        {"moved menu", [this] { menu_->setPosition(-100, 0); }, {100, 300}, true},
    };
    // The cases share one fixture, so each change is undone at the end of its turn. A new case
    // that alters something else needs its own reset there, or it would affect the cases after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        log_.clear();
        tap(c.tapAt);
        const std::vector<std::string> expected =
            c.activates ? std::vector<std::string>{"item activated"}
                        : std::vector<std::string>{"scene began", "scene ended"};
        EXPECT_EQ(log_, expected);
        // Back to the fixture's state.
        item_->setEnabled(true);
        item_->setVisible(true);
        item_->setScale(1);
        menu_->setVisible(true);
        menu_->setPosition(0, 0);
        layer_->setVisible(true);
    }
}

TEST_F(MenuTest, TopmostOverlappingItemWins) {
    // This item covers x 190 to 230, so 205 lies on both. At equal z order the one added later is
    // on top.
    MenuItemImage* over = addItem("over", {210, 300});
    menu_->addChild(over);
    tap({205, 300});
    EXPECT_EQ(log_, std::vector<std::string>{"over activated"});
    log_.clear();
    // Puts it behind the first item, so the same tap must now choose the other one.
    over->setLocalZOrder(-1);
    tap({205, 300});
    EXPECT_EQ(log_, std::vector<std::string>{"item activated"});
}

TEST_F(MenuTest, SetNormalImageSwapsTheImageAndTheSizeFollows) {
    item_->getNormalImage()->setOpacity(150);
    item_->setNormalImage("image_8x8.png");
    EXPECT_EQ(item_->getNormalImage()->getImageFile(), "image_8x8.png");
    // The opacity was set on the old image and has to carry over to the new one.
    EXPECT_EQ(item_->getNormalImage()->getOpacity(), 150);
    EXPECT_EQ(item_->getContentSize(), Size(8, 8));
    // The item stays centred at (200, 300), so at 8 x 8 it covers x 196 to 204, where it used to
    // reach 220.
    tap({210, 300});  // inside the old image, outside the new one
    EXPECT_EQ(log_, (std::vector<std::string>{"scene began", "scene ended"}));
}

TEST_F(MenuTest, AnItemMayRemoveItsWholeSceneFromItsCallback) {
    // The callback runs while the menu is still handling the release, and takes away the layer
    // that holds the menu and the item. Both have to stay usable until that handling returns.
    item_->setCallback([this](Ref*) {
        log_.push_back("leaving");
        Director::getInstance()->replaceScene(Scene::create());
        layer_->removeFromParent();
    });
    tap({200, 300});
    // Runs one frame after the removal, so trouble that shows up only on the next frame fails the
    // test too.
    Director::getInstance()->mainLoop(1.0f / 60);
    EXPECT_EQ(log_, std::vector<std::string>{"leaving"});
}

}  // namespace
}  // namespace hearth
