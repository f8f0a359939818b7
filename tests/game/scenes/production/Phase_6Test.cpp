#include "game/scenes/production/Phase_6.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "game/frame/helper_class.h"
#include "hearth/input/EventListener.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "tests/game/scenes/SceneTestSupport.h"
#include "tests/game/scenes/front/FrontSceneFixture.h"

namespace phase_6_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

constexpr double kFrame = Harness::kFrame;
constexpr int kPizza = 3;

std::string part(int n) {
    char file[40];
    std::snprintf(file, sizeof file, "Pizza_%d_part_%d.png", kPizza, n);
    return file;
}

/// One press of a dispenser button: what it drops, where the base goes, and when the
/// player may go on.
struct Press {
    bool left;
    int firstPart;
    Vec2 home;         // the dropper's
    Vec2 plateTo;      // the base rolls here from 3.5 s on, arriving 1.5 s later
    double lock;       // seconds until touches return
    double beltStops;  // seconds after the press; negative: it keeps running
    Vec2 hintTop;      // the hand comes back here when the lock ends
};

const Press kLeft{true, 1, {185, 400}, {703, 156}, 5.0, 5.0, {912, 470}};
const Press kRight{false, 3, {700, 400}, {1300, 156}, 7.75, 7.75, {375, 470}};
const Press kLastRight{false, 3, {700, 400}, {1300, 156}, 5.0, -1, {}};

class Phase_6Test : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        which_pizza = kPizza;
        h.run(Phase_6::createScene());
        scene = h.layer<Phase_6>();
        ASSERT_NE(scene, nullptr);
    }

    /// Past the start-up guard, with the first base under the left dispenser.
    void settle() { advanceTo(3.5); }

    /// The two buttons as found on screen: the left one is drawn first.
    Vec2 buttonOnScreen(bool left) const {
        const std::vector<hearth::Node*> buttons = h.findAll("Phase_2_machine_button_down.png");
        EXPECT_EQ(buttons.size(), 2u);
        if (buttons.size() != 2)
            return {-100, -100};
        EXPECT_EQ(buttons[0], scene->button_left);
        return h.centreOf(buttons[left ? 0 : 1]);
    }
    void pressButton(bool left) {
        const Vec2 at = buttonOnScreen(left);
        h.press(at);
        h.step();
        h.release(at);
    }
    /// Both buttons for each of the four bases, each after the previous lock.
    void topAll() {
        for (int base = 1; base <= 4; ++base) {
            pressButton(true);
            h.advance(5.0);
            pressButton(false);
            h.advance(base < 4 ? 7.75 : 5.0);
        }
    }

    bool beltRuns() { return ::beltRuns(h, *scene); }
    bool listening() const { return scene->touch_listener->isEnabled(); }
    Sprite* plate() const { return scene->plates[scene->pizza_count]; }
    Sprite* dropper(bool left) const { return left ? scene->dropper_left : scene->dropper_right; }

    /// The hand is visible and slides between `top` and 40 below it, pointing down-left.
    void expectHintAt(Vec2 top) const { expectHandSlidingAt(*help_phase_6, top); }

    /// Presses the button of `p` now and follows everything it sets going until touches
    /// return.
    /// Returns the game time of the press.
    double playPress(const Press& p) {
        const bool beltBefore = beltRuns();
        const bool shownBefore = scene->next_button->isVisible();
        const double t0 = h.time();
        const int count = scene->pizza_count;
        Sprite* base = plate();
        const Vec2 target = base->getPosition();
        Sprite* button = p.left ? scene->button_left : scene->button_right;
        Sprite* drop = dropper(p.left);
        Sprite* first = scene->plate_parts[p.firstPart - 1];
        Sprite* second = scene->plate_parts[p.firstPart];
        const bool firstBefore = first->isVisible();
        const bool secondBefore = second->isVisible();
        const std::size_t heard = h.audio().effects().size();

        h.press(buttonOnScreen(p.left));
        EXPECT_EQ(h.audio().effects().size(), heard + 1);
        EXPECT_EQ(h.audio().effects().back().file, "tap button.mp3");
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_phase_6->hint_hand->isVisible());
        EXPECT_EQ(button->getImageFile(), "Phase_2_machine_button_up.png");
        EXPECT_NE(help_phase_6->burst_particle, nullptr);
        if (help_phase_6->burst_particle != nullptr) {
            EXPECT_EQ(help_phase_6->burst_particle->getPosition(), target);
        }
        // A frame before landing the dropper is within one frame's travel of the base.
        const float nearLanding = (target - p.home).length() / 30 + 1;

        // First flight: grows on its way to the base and is gone home when it lands.
        advanceTo(t0 + 1.0 - kFrame);
        EXPECT_LT((drop->getPosition() - target).length(), nearLanding);
        EXPECT_NEAR(drop->getScale(), 1.0, 0.05);
        EXPECT_EQ(drop->getImageFile(), part(p.firstPart));
        EXPECT_EQ(first->isVisible(), firstBefore);
        h.step();
        EXPECT_EQ(drop->getPosition(), p.home);
        EXPECT_FLOAT_EQ(drop->getScale(), 0);
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(second->isVisible(), secondBefore);

        // Second flight with the pair's other part, to the same point.
        advanceTo(t0 + 2.0 + kFrame);
        EXPECT_EQ(drop->getImageFile(), part(p.firstPart + 1));
        EXPECT_EQ(drop->getPosition(), p.home);
        advanceTo(t0 + 3.0 - kFrame);
        EXPECT_LT((drop->getPosition() - target).length(), nearLanding);
        EXPECT_EQ(second->isVisible(), secondBefore);
        EXPECT_EQ(beltRuns(), beltBefore);
        EXPECT_TRUE(second->isVisible());
        EXPECT_EQ(drop->getPosition(), p.home);
        EXPECT_FLOAT_EQ(drop->getScale(), 0);
        EXPECT_EQ(drop->getImageFile(), part(p.firstPart));
        const std::vector<double> cheers = playedAt(kCheers);
        EXPECT_FALSE(cheers.empty());
        if (!cheers.empty()) {
            EXPECT_NEAR(cheers.back(), t0 + 3.0, 1e-3);
        }

        // The button comes up and the base rolls on with the belt.
        advanceTo(t0 + 3.5 - kFrame);
        EXPECT_EQ(button->getImageFile(), "Phase_2_machine_button_up.png");
        EXPECT_EQ(base->getPosition(), target);
        h.step();
        EXPECT_EQ(button->getImageFile(), "Phase_2_machine_button_down.png");
        EXPECT_TRUE(beltRuns());
        if (!p.left && count < 4) {
            advanceTo(t0 + 4.0);
            EXPECT_EQ(scene->pizza_count, count + 1);
            EXPECT_EQ(plate()->getTag(), count + 1);
        }
        advanceTo(t0 + 5.0 - kFrame);
        EXPECT_EQ(scene->next_button->isVisible(), shownBefore);
        EXPECT_FALSE(listening());
        h.step();
        EXPECT_EQ(base->getPosition(), p.plateTo);
        EXPECT_EQ(scene->next_button->isVisible(), shownBefore || (!p.left && count == 4));

        if (p.lock > 5.0) {
            EXPECT_FALSE(listening());
            EXPECT_EQ(scene->pizza_count, count + 1);
            advanceTo(t0 + p.lock - kFrame);
            EXPECT_FALSE(listening());
            h.step();
        }
        EXPECT_TRUE(listening());
        if (p.beltStops > 0) {
            EXPECT_FALSE(beltRuns());
            expectHintAt(p.hintTop);
        } else {
            EXPECT_TRUE(beltRuns());
        }
        return t0;
    }

    Phase_6* scene = nullptr;
};

TEST_F(Phase_6Test, OpensWithTheBeltBringingTheFirstBaseAndAnAdRequest) {
    EXPECT_TRUE(h.logContains("LEvel Screen1"));
    EXPECT_EQ(scene->pizza_count, 1);
    EXPECT_EQ(plate()->getPosition(), Vec2(-300, 154));
    for (int n = 1; n <= 4; ++n) {
        Sprite* p = scene->plate_parts[n - 1];
        EXPECT_EQ(p->getParent(), plate());
        EXPECT_EQ(p->getImageFile(), part(n));
        EXPECT_EQ(p->getPosition(), Vec2(120, 51));
        EXPECT_FALSE(p->isVisible());
    }
    for (bool left : {true, false}) {
        EXPECT_FLOAT_EQ(dropper(left)->getScale(), 0);
        EXPECT_EQ(dropper(left)->getLocalZOrder(), 1);
    }
    EXPECT_EQ(scene->dropper_left->getImageFile(), part(1));
    EXPECT_EQ(scene->dropper_right->getImageFile(), part(3));
    for (Sprite* veg : scene->hopper_vegetables) {
        EXPECT_FLOAT_EQ(veg->getScale(), 0.75f);
        const std::string& file = veg->getImageFile();
        EXPECT_EQ(file.rfind("Phase_6_machine_vegis_", 0), 0u) << file;
        EXPECT_FALSE(file.empty());
    }
    EXPECT_EQ(scene->machine_top->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(scene->roller_back->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(scene->bg->getScaleX(), 1.0f);
    EXPECT_FALSE(scene->next_button->isVisible());

    // The review flag is cleared at once; the bridge is asked 0.7 s in.
    EXPECT_FALSE(isReviewRunning);
    advanceTo(0.7 - kFrame);
    EXPECT_FALSE(isFullAdDisplay);
    h.step();
    EXPECT_TRUE(isFullAdDisplay);

    EXPECT_TRUE(beltRuns());
    advanceTo(3.5 - kFrame);
    EXPECT_FALSE(help_phase_6->hint_hand->isVisible());
    h.step();
    EXPECT_EQ(plate()->getPosition(), Vec2(184, 154));
    EXPECT_FALSE(beltRuns());
    expectHintAt({375, 470});
}

TEST_F(Phase_6Test, FourBasesGetTheirToppingsAndTheLastBringsTheNextButton) {
    settle();
    for (int base = 1; base <= 4; ++base) {
        SCOPED_TRACE(base);
        ASSERT_EQ(scene->pizza_count, base);
        ASSERT_EQ(plate()->getPosition(), Vec2(184, 154));
        Sprite* done = plate();
        playPress(kLeft);
        const double t0 = playPress(base < 4 ? kRight : kLastRight);
        for (Sprite* p : scene->plate_parts)
            EXPECT_EQ(p->getParent(), base < 4 ? plate() : done);
        for (std::size_t n = 0; n < 4; ++n)
            EXPECT_TRUE(done->getChildren()[n]->isVisible()) << "topping " << n + 1;
        if (base < 4) {
            EXPECT_EQ(plate()->getPosition(), Vec2(184, 154)) << "the next base is in place";
            EXPECT_TRUE(playedAt(kVocals).empty());
        } else {
            EXPECT_TRUE(scene->next_button->isVisible());
            const std::vector<double> vocals = playedAt(kVocals);
            ASSERT_EQ(vocals.size(), 1u);
            EXPECT_NEAR(vocals[0], t0 + 4.0, 1e-3);
            const std::vector<double> cheer = playedAt({"cheer.mp3"});
            ASSERT_EQ(cheer.size(), 1u);
            EXPECT_NEAR(cheer[0], t0 + 5.0, 1e-3);
            EXPECT_FALSE(help_phase_6->hint_hand->isVisible());
        }
    }
    EXPECT_EQ(scene->pizza_count, 4);
    h.advance(20);
    EXPECT_EQ(scene->pizza_count, 4) << "no fifth base";
    EXPECT_TRUE(beltRuns());
}

TEST_F(Phase_6Test, ButtonsWorkInAnyOrderAndAfterTheLastBase) {
    settle();
    // The right button first: parts 3 and 4 on the base still under the left dispenser.
    playPress({false, 3, {700, 400}, {1300, 156}, 7.75, 7.75, {375, 470}});
    EXPECT_EQ(scene->pizza_count, 2);
    // The left one twice: the same pair again on the base wherever it stands.
    playPress(kLeft);
    playPress({true, 1, {185, 400}, {703, 156}, 5.0, 5.0, {912, 470}});
    playPress(kRight);
    playPress(kLeft);
    playPress(kRight);
    playPress(kLeft);
    playPress(kLastRight);
    ASSERT_TRUE(scene->next_button->isVisible());

    // Once touches are back both buttons still work: the left dropper flies off screen to the
    // last base, which rolls back under the right dispenser; the right one plays the
    // last-base branch again.
    ASSERT_EQ(plate()->getPosition(), Vec2(1300, 156));
    playPress(kLeft);
    const double t0 = playPress(kLastRight);
    EXPECT_EQ(playedAt(kVocals).size(), 2u);
    EXPECT_NEAR(playedAt({"cheer.mp3"}).back(), t0 + 5.0, 1e-3);
    EXPECT_EQ(scene->pizza_count, 4);
}

TEST_F(Phase_6Test, TouchesDuringTheGuardALockOrTheReviewFlagDoNothing) {
    const auto nothingHappens = [&] {
        const double since = h.time();
        pressButton(true);
        pressButton(false);
        h.tap(h.centreOf(scene->next_button));  // hidden
        h.tap({600, 700});                      // nothing there
        h.step();
        EXPECT_TRUE(h.effectsPlayed(since).empty());
        EXPECT_EQ(scene->button_left->getImageFile(), "Phase_2_machine_button_down.png");
        EXPECT_EQ(scene->button_right->getImageFile(), "Phase_2_machine_button_down.png");
        EXPECT_FLOAT_EQ(scene->dropper_left->getScale(), 0);
        EXPECT_FLOAT_EQ(scene->dropper_right->getScale(), 0);
    };

    advanceTo(3.5 - 2 * kFrame);
    nothingHappens();  // the start-up guard
    EXPECT_EQ(plate()->getPosition(), Vec2(184, 154));

    isReviewRunning = true;
    nothingHappens();
    EXPECT_TRUE(listening());
    isReviewRunning = false;

    const double t0 = h.time();
    pressButton(true);
    advanceTo(t0 + 4.0);
    nothingHappens();  // the lock
    EXPECT_FALSE(scene->plate_parts[2]->isVisible());
}

TEST_F(Phase_6Test, AButtonIsHitAnywhereInItsBox) {
    settle();
    const hearth::Rect box = scene->button_left->getBoundingBox();
    struct Hit {
        Vec2 at;  // layer units
        bool presses;
    };
    const Hit hits[] = {
        {{box.getMinX(), box.getMidY()}, true},  // the edges count
        {{box.getMaxX(), box.getMaxY()}, true},      {{box.getMinX() - 1, box.getMidY()}, false},
        {{box.getMidX(), box.getMaxY() + 1}, false}, {{box.getMidX(), box.getMinY() - 1}, false},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(testing::Message() << hit.at.x << ", " << hit.at.y);
        h.tap(scene->convertToWorldSpace(hit.at));
        EXPECT_EQ(!listening(), hit.presses);
        EXPECT_EQ(scene->button_left->getImageFile() == "Phase_2_machine_button_up.png",
                  hit.presses);
        if (hit.presses) {
            h.advance(5.0);
            ASSERT_TRUE(listening());
        }
    }
}

TEST_F(Phase_6Test, WholeSceneForAMinuteLogsNoWarning) {
    settle();
    topAll();
    pressButton(true);
    h.advance(5.0);
    pressButton(false);
    h.advance(5.0);
    h.tapImage("Level_next_btn.png");
    expectQuietMinute(h);
}

}  // namespace phase_6_test
