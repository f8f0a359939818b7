#include "game/scenes/production/Phase_2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/app/Globals.h"
#include "game/frame/helper_class.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/input/EventListener.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/testing/Harness.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace phase_2_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

/// One machine's turn: the pour into its hopper and the balls its button makes.
struct Machine {
    const char* name;
    int pourStep;                   // the step that waits for the pour
    Vec2 hopper;                    // the centre of its target rectangle (75 x 75)
    Vec2 bowlHome;                  // where the bowl waits and goes back to
    Vec2 short_;                    // a drop point well short of the hopper
    Vec2 carriedHint;               // the hand while the bowl is carried: x, top y
    Vec2 tipped;                    // the bowl while it pours
    unsigned char mark;             // the bowl's opacity after the pour
    Vec2 pourReward;                // the burst 2 s after the pour
    Vec2 buttonHint;                // the hand after the pour: x, top y
    Sprite* Phase_2::*pour;         // the stream over the hopper
    Sprite* Phase_2::*hopperLevel;  // the dough level
    Sprite* Phase_2::*button;       // its button
    float working;                  // the button stays pressed; the hopper empties after 0.5 s
    float lock;                     // after the button
    double ballEvery;               // seconds between its five balls
    float ballX;                    // where its balls come out
    float travel;                   // from the belt to x 1300
    Vec2 buttonReward;              // the burst after the button
    float buttonRewardAfter;
};

const Machine kMachines[] = {
    {.name = "left",
     .pourStep = 1,
     .hopper = {63.5f, 617.5f},
     .bowlHome = {100, 208},
     .short_ = {300, 300},
     .carriedHint = {172, 675},
     .tipped = {49, 669},
     .mark = 254,
     .pourReward = {207, 586},
     .buttonHint = {375, 470},
     .pour = &Phase_2::pour_left,
     .hopperLevel = &Phase_2::hopper_left,
     .button = &Phase_2::button_left,
     .working = 10.0f,
     .lock = 10.5f,
     .ballEvery = 2.0,
     .ballX = 195,
     .travel = 7.5f,
     .buttonReward = {201, 438},
     .buttonRewardAfter = 10.0f},
    {.name = "right",
     .pourStep = 3,
     .hopper = {619.5f, 620.5f},
     .bowlHome = {900, 208},
     .short_ = {900, 400},
     .carriedHint = {694, 675},
     .tipped = {519, 643},
     .mark = 253,
     .pourReward = {695, 419},
     .buttonHint = {912, 470},
     .pour = &Phase_2::pour_right,
     .hopperLevel = &Phase_2::hopper_right,
     .button = &Phase_2::button_right,
     .working = 8.0f,
     .lock = 8.5f,
     .ballEvery = 1.5,
     .ballX = 700,
     .travel = 4.0f,
     .buttonReward = {693, 418},
     .buttonRewardAfter = 8.0f},
};

class Phase_2Test : public OpenedSceneTest<Phase_2> {
protected:
    /// Past the start-up guard, with the bowl at rest by the left machine.
    void settle() { h.advance(1.2); }

    /// Where a point of the (squeezed) layer is on screen.
    Vec2 onScreen(Vec2 layerPoint) const { return scene->convertToWorldSpace(layerPoint); }

    Vec2 bowlOnScreen() const {
        const hearth::Node* node = h.find("Phase_2_bowlFront.png");
        EXPECT_NE(node, nullptr);
        return node != nullptr ? h.centreOf(node) : Vec2{-100, -100};
    }
    /// Both buttons show the same pictures: the machine's own one.
    Vec2 buttonOnScreen(const Machine& m) const { return h.centreOf(scene->*m.button); }

    /// Presses the bowl, drags it through `path` (layer units), a move a frame, and lets go
    /// at its end. Returns the game time of the move that poured, or a negative number.
    double carryBowl(const std::vector<Vec2>& path, int framesPerLeg = 20) {
        const Vec2 from = bowlOnScreen();
        const int before = scene->step;
        h.press(from);
        h.step();
        return dragOn(before, from, path, framesPerLeg);
    }
    double dragOn(int before, Vec2 from, const std::vector<Vec2>& path, int framesPerLeg = 20) {
        double pouredAt = -1;
        Vec2 a = scene->convertToNodeSpace(from);
        for (const Vec2& b : path) {
            for (int i = 1; i <= framesPerLeg; ++i) {
                h.move(onScreen(
                    a + (b - a) * (static_cast<float>(i) / static_cast<float>(framesPerLeg))));
                if (pouredAt < 0 && scene->step != before)
                    pouredAt = h.time();
                h.step();
            }
            a = b;
        }
        h.release(onScreen(a));
        h.step();
        return pouredAt;
    }

    /// Pours into the machine and presses its button once the lock is over; returns the
    /// time of the button press.
    double pourAndPress(const Machine& m) {
        const double at = carryBowl({m.hopper});
        EXPECT_GE(at, 0) << m.name;
        h.advance(at + 2.0 - h.time());
        const double pressed = h.time();
        h.tap(buttonOnScreen(m));
        return pressed;
    }

    /// Both machines worked, the bowl back for the second in between.
    void playBothMachines() {
        settle();
        const double left = pourAndPress(kMachines[0]);
        h.advance(left + 15.5 - h.time());
        const double right = pourAndPress(kMachines[1]);
        h.advance(right + 9.1 - h.time());  // the celebration heard
        ASSERT_EQ(scene->step, 5);
        ASSERT_TRUE(scene->next_button->isVisible());
    }

    void expectHintAt(Vec2 top) const {
        const Sprite* hand = help_level_2->hint_hand;
        EXPECT_TRUE(hand->isVisible());
        EXPECT_NEAR(hand->getPositionX(), top.x, 0.01);
        EXPECT_LE(hand->getPositionY(), top.y);
        EXPECT_GE(hand->getPositionY(), top.y - 40);
        EXPECT_FLOAT_EQ(hand->getRotation(), 235);
    }
};

/// Each strip is 2048 wide with its anchor on its right end.
bool beltCovers(const Phase_2* scene, float left, float right) {
    float lo[2] = {scene->belt_a->getPositionX() - 2048, scene->belt_b->getPositionX() - 2048};
    float hi[2] = {scene->belt_a->getPositionX(), scene->belt_b->getPositionX()};
    for (int i = 0; i < 2; ++i)
        if (lo[i] <= left && hi[i] >= right)
            return true;
    const int l = hi[0] < hi[1] ? 0 : 1, u = 1 - l;
    return lo[l] <= left && hi[u] >= right && lo[u] <= hi[l];
}

TEST_F(Phase_2Test, BowlSlidesInAndTheBeltRunsForGood) {
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(help_level_2->hint_hand->isVisible()) << "no hint at the start";
    EXPECT_EQ(scene->bowl->getOpacity(), 255);
    EXPECT_FLOAT_EQ(scene->hopper_left->getScaleY(), 0);
    EXPECT_FLOAT_EQ(scene->hopper_right->getScaleY(), 0);
    EXPECT_FLOAT_EQ(scene->belt_back->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(scene->bg->getScaleX(), 1.0f) << "the background is wide enough";
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);

    h.advance(0.25 - h.time());
    EXPECT_NEAR(scene->bowl->getPositionX(), -300, 0.01);
    h.advance(0.5);
    EXPECT_EQ(scene->bowl->getPosition(), Vec2(100, 208));

    // Two units a frame, whatever the frame's length.
    const float a = scene->belt_a->getPositionX(), b = scene->belt_b->getPositionX();
    h.step(10);
    EXPECT_FLOAT_EQ(scene->belt_a->getPositionX(), a + 20);
    EXPECT_FLOAT_EQ(scene->belt_b->getPositionX(), b + 20);

    // A minute of belt: the strips take turns, and the squeezed screen's width (layer x
    // 512 -+ 512 / 0.85) never shows a gap.
    int wraps = 0;
    while (h.time() < 60.0) {
        const float before = scene->belt_a->getPositionX() + scene->belt_b->getPositionX();
        h.step();
        wraps += scene->belt_a->getPositionX() + scene->belt_b->getPositionX() < before;
        ASSERT_TRUE(beltCovers(scene, -91, 1115)) << h.time();
    }
    EXPECT_GE(wraps, 2);
}

TEST_F(Phase_2Test, BothMachinesInOrderWithPoursLocksRewardsAndHints) {
    settle();
    for (const Machine& m : kMachines) {
        SCOPED_TRACE(m.name);
        ASSERT_EQ(scene->step, m.pourStep);
        EXPECT_EQ(scene->bowl->getPosition(), m.bowlHome);

        // Picked up: a tap and the hand at the hopper.
        const Vec2 from = bowlOnScreen();
        double since = h.time();
        h.press(from);
        h.step();
        EXPECT_EQ(h.effectsPlayed(since), std::vector<std::string>{"tap button.mp3"});
        EXPECT_EQ(scene->drag_item, m.pourStep == 1 ? 1 : 2);
        expectHintAt(m.carriedHint);

        // Poured.
        const double at = dragOn(m.pourStep, from, {m.hopper});
        ASSERT_GE(at, 0);
        EXPECT_EQ(scene->step, m.pourStep + 1);
        EXPECT_EQ(scene->drag_item, 0);
        EXPECT_EQ(scene->bowl->getOpacity(), m.mark);
        EXPECT_EQ(scene->bowl->getLocalZOrder(), 1);
        EXPECT_EQ(scene->bowl->getPosition(), m.tipped);
        EXPECT_FLOAT_EQ(scene->bowl->getRotation(), 50);
        Sprite* pour = scene->*m.pour;
        EXPECT_TRUE(pour->isVisible());
        EXPECT_EQ(pour->getLocalZOrder(), 1);
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_level_2->hint_hand->isVisible());

        h.advance(at + 1.0 - h.time());
        EXPECT_NEAR(scene->bowl_dough->getScaleX(), 0.5, 0.02) << "the dough leaves the bowl";
        EXPECT_FALSE(hidden(pour));

        h.advance(at + 2.0 - Harness::kFrame - h.time());
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_level_2->hint_hand->isVisible()) << "the button's hint waits";
        h.step();
        EXPECT_TRUE(listening());
        EXPECT_TRUE(hidden(scene->bowl));
        EXPECT_FLOAT_EQ(scene->bowl->getRotation(), 0);
        EXPECT_TRUE(hidden(pour));
        const auto* cheer = lastEffectOf(kCheers);
        ASSERT_NE(cheer, nullptr);
        EXPECT_NEAR(cheer->time, at + 2.0, 1e-3);
        EXPECT_EQ(help_level_2->burst_particle->getPosition(), m.pourReward);
        expectHintAt(m.buttonHint);
        h.advance(0.35);
        EXPECT_FLOAT_EQ((scene->*m.hopperLevel)->getScaleY(), 1) << "the hopper is full";

        // The button.
        Sprite* button = scene->*m.button;
        const double pressed = h.time();
        h.press(buttonOnScreen(m));
        EXPECT_EQ(scene->step, m.pourStep + 2);
        EXPECT_EQ(button->getImageFile(), "Phase_2_machine_button_up.png");
        EXPECT_FALSE(help_level_2->hint_hand->isVisible());
        EXPECT_EQ(h.effectsPlayed(pressed), std::vector<std::string>{"tap button.mp3"});
        EXPECT_FALSE(listening());
        h.step();
        h.release(buttonOnScreen(m));

        h.advance(pressed + 0.5 + m.working / 2 - h.time());
        EXPECT_NEAR((scene->*m.hopperLevel)->getScaleY(), 0.5, 0.02) << "the hopper empties";
        h.advance(pressed + m.working - Harness::kFrame - h.time());
        EXPECT_EQ(button->getImageFile(), "Phase_2_machine_button_up.png");
        h.step();
        EXPECT_EQ(button->getImageFile(), "Phase_2_machine_button_down.png");
        const auto* reward = lastEffectOf(kCheers);
        ASSERT_NE(reward, nullptr);
        EXPECT_NEAR(reward->time, pressed + m.buttonRewardAfter, 1e-3);
        EXPECT_EQ(help_level_2->burst_particle->getPosition(), m.buttonReward);

        h.advance(pressed + m.lock - Harness::kFrame - h.time());
        EXPECT_FALSE(listening());
        h.step();
        EXPECT_TRUE(listening());
        EXPECT_FLOAT_EQ((scene->*m.hopperLevel)->getScaleY(), 0);
        EXPECT_FALSE(help_level_2->hint_hand->isVisible()) << "no hint until the bowl is touched";

        if (m.pourStep == 1) {
            // Back full from the right, 15 s after the button, in 0.5 s.
            EXPECT_EQ(scene->bowl->getPosition(), Vec2(1300, 208));
            EXPECT_FLOAT_EQ(scene->bowl_dough->getScale(), 1);
            EXPECT_EQ(scene->bowl->getLocalZOrder(), 2);
            h.advance(pressed + 15.0 - Harness::kFrame - h.time());
            EXPECT_EQ(scene->bowl->getPosition(), Vec2(1300, 208));
            h.advance(0.5);
            h.step();
            EXPECT_FALSE(scene->next_button->isVisible());
        }
    }

    // Praise 7.5 s and the celebration and next button 9 s after the right button.
    const double pressed = h.time() - 8.5;
    const auto* vocal = lastEffectOf(kVocals);
    ASSERT_NE(vocal, nullptr);
    EXPECT_NEAR(vocal->time, pressed + 7.5, 1e-3);
    h.advance(pressed + 9.0 - Harness::kFrame - h.time());
    EXPECT_FALSE(scene->next_button->isVisible());
    EXPECT_EQ(lastEffectOf({"cheer.mp3"}), nullptr);
    h.step();
    EXPECT_TRUE(scene->next_button->isVisible());
    const auto* cheer = lastEffectOf({"cheer.mp3"});
    ASSERT_NE(cheer, nullptr);
    EXPECT_NEAR(cheer->time, pressed + 9.0, 1e-3);
    h.advance(0.6);
    ASSERT_TRUE(vocal->stoppedAt.has_value());
    EXPECT_NEAR(*vocal->stoppedAt, vocal->time + 2.0, 2 * Harness::kFrame);
    EXPECT_EQ(scene->step, 5);
}

TEST_F(Phase_2Test, EachMachineDropsFiveBallsOnItsBeatThatRideOffTheBelt) {
    settle();
    double leftPressed = 0;
    for (const Machine& m : kMachines) {
        SCOPED_TRACE(m.name);
        if (m.pourStep == 3)
            h.advance(leftPressed + 15.5 - h.time());  // the bowl back by the right machine
        const int first = scene->ball_count;
        const double pressed = pourAndPress(m);
        leftPressed = pressed;

        // Every ball pops out of its machine; the first one is followed down and away.
        std::vector<double> made;
        double firstMade = -1;
        while (h.time() < pressed + 12.0) {
            const int before = scene->ball_count;
            h.step();
            if (scene->ball_count != before) {
                made.push_back(h.time() - pressed);
                const Sprite* ball = scene->balls[static_cast<std::size_t>(before)];
                ASSERT_NE(ball, nullptr);
                EXPECT_EQ(ball->getImageFile(), "Phase_2_pizza_ball.png");
                EXPECT_NEAR(ball->getPositionX(), m.ballX, 0.01);
                EXPECT_NEAR(ball->getPositionY(), 397, 10);
                EXPECT_LT(ball->getScale(), 0.1f);
                if (firstMade < 0)
                    firstMade = h.time();
            }
            if (firstMade < 0)
                continue;
            const Sprite* ball = scene->balls[static_cast<std::size_t>(first)];
            const double since = h.time() - firstMade;
            const auto when = [&](double t) { return std::abs(since - t) < Harness::kFrame / 2; };
            if (when(0.3)) {
                EXPECT_FLOAT_EQ(ball->getScale(), 1);
            }
            if (when(0.5)) {
                EXPECT_EQ(ball->getPosition(), Vec2(m.ballX, 172));
            }
            if (when(0.5 + m.travel - Harness::kFrame)) {
                EXPECT_LT(ball->getPositionX(), 1300);
            }
            if (when(0.5 + m.travel)) {
                EXPECT_EQ(ball->getPosition(), Vec2(1300, 172));
            }
        }
        ASSERT_EQ(made.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_NEAR(made[i], 0.5 + static_cast<double>(i) * m.ballEvery, Harness::kFrame / 2)
                << i;
        EXPECT_EQ(scene->ball_count, first + 5);
    }
    EXPECT_EQ(scene->ball_count, 11);
    for (std::size_t i = 1; i <= 10; ++i)
        EXPECT_EQ(scene->balls[i]->getParent(), scene) << "balls are kept: " << i;
}

TEST_F(Phase_2Test, BowlDroppedShortGoesBackAndLeavesTheHintRunning) {
    settle();
    for (const Machine& m : kMachines) {
        SCOPED_TRACE(m.name);
        if (m.pourStep == 3) {
            h.tap(buttonOnScreen(kMachines[0]));
            h.advance(15.6);
        }
        EXPECT_LT(carryBowl({m.short_}), 0);
        EXPECT_EQ(scene->step, m.pourStep);
        EXPECT_EQ(scene->drag_item, 0);
        EXPECT_EQ(scene->bowl->getPosition(), m.bowlHome);
        expectHintAt(m.carriedHint);
        EXPECT_TRUE(listening());

        const double at = carryBowl({m.hopper});
        ASSERT_GE(at, 0);
        h.advance(at + 2.0 - h.time());
    }
}

TEST_F(Phase_2Test, PourNeedsTheBowlToReachItsHopperRectangle) {
    settle();
    const hearth::Rect box = scene->bowl->getBoundingBox();
    const float halfW = box.size.width / 2, halfH = box.size.height / 2;
    struct Stop {
        Vec2 via, at;
        bool pours;
    };
    // Left hopper 26..101 x 580..655, reached from the right or from below.
    const Stop left[] = {
        {{400, 208}, {101 + halfW + 1, 617}, false},     // one unit right of it
        {{63, 208}, {63, 580 - halfH - 1}, false},       // one unit below it
        {{400, 617}, {101 + halfW - 0.25f, 617}, true},  // just over the edge
    };
    for (const Stop& stop : left) {
        SCOPED_TRACE(stop.at.x);
        const double at = carryBowl({stop.via, stop.at});
        EXPECT_EQ(at >= 0, stop.pours);
        EXPECT_EQ(scene->step, stop.pours ? 2 : 1);
        if (!stop.pours) {
            EXPECT_EQ(scene->bowl->getPosition(), Vec2(100, 208));
        }
    }
    h.advance(2.0);
    h.tap(buttonOnScreen(kMachines[0]));
    h.advance(15.6);

    // Right hopper 582..657 x 583..658; the left one no longer counts.
    const Stop right[] = {
        {{63, 617}, {63, 617}, false},                   // the left hopper
        {{300, 400}, {582 - halfW - 1, 620}, false},     // one unit left of it
        {{620, 400}, {620, 583 - halfH + 0.25f}, true},  // just over the edge
    };
    for (const Stop& stop : right) {
        SCOPED_TRACE(stop.at.x);
        const double at = carryBowl({stop.via, stop.at});
        EXPECT_EQ(at >= 0, stop.pours);
        EXPECT_EQ(scene->step, stop.pours ? 4 : 3);
        if (!stop.pours) {
            EXPECT_EQ(scene->bowl->getPosition(), Vec2(900, 208));
        }
    }
}

TEST_F(Phase_2Test, TouchesOutOfTurnDuringTheGuardOrALockDoNothing) {
    // The guard: the bowl is in place after 0.75 s but cannot be taken before 1.2 s.
    h.advance(1.0);
    EXPECT_LT(carryBowl({kMachines[0].hopper}), 0);
    EXPECT_EQ(scene->drag_item, 0);
    EXPECT_EQ(scene->bowl->getPosition(), Vec2(100, 208));
    EXPECT_FALSE(help_level_2->hint_hand->isVisible());
    settle();

    const auto buttonsDoNothing = [&](int step) {
        const double since = h.time();
        for (const Machine& m : kMachines)
            h.tap(buttonOnScreen(m));
        h.tap(h.centreOf(scene->next_button));  // hidden
        EXPECT_TRUE(h.effectsPlayed(since).empty());
        EXPECT_EQ(scene->step, step);
        if (step == 1) {
            EXPECT_EQ(scene->button_left->getImageFile(), "Phase_2_machine_button_down.png");
        }
        EXPECT_EQ(scene->button_right->getImageFile(), "Phase_2_machine_button_down.png");
    };
    buttonsDoNothing(1);
    h.advance(1.0);
    EXPECT_EQ(scene->ball_count, 1);

    // A touch in the bowl's box is the bowl's, even when the bowl has nothing to do.
    const double at = carryBowl({kMachines[0].hopper});
    ASSERT_GE(at, 0);
    h.advance(at + 2.1 - h.time());  // the lock over, the pour's reward heard
    scene->bowl->setPosition(scene->button_left->getPosition());
    const double since = h.time();
    h.tap(buttonOnScreen(kMachines[0]));
    EXPECT_TRUE(h.effectsPlayed(since).empty());
    EXPECT_EQ(scene->step, 2);
    EXPECT_EQ(scene->drag_item, 0);

    // Step 3: the bowl is off screen, the left button done, the right one not yet filled;
    // during the lock nothing is heard at all.
    scene->bowl->setPosition(Vec2(9500, 9500));
    h.tap(buttonOnScreen(kMachines[0]));
    ASSERT_EQ(scene->step, 3);
    h.advance(2.0);
    buttonsDoNothing(3);
    h.advance(9.0);
    buttonsDoNothing(3);
    EXPECT_EQ(scene->ball_count, 6) << "the left machine's five";
    h.advance(5.0);
    EXPECT_EQ(scene->bowl->getPosition(), Vec2(900, 208));

    // The right pour's lock: its button waits 2 s.
    const double poured = carryBowl({kMachines[1].hopper});
    ASSERT_GE(poured, 0);
    const double locked = h.time();
    h.tap(buttonOnScreen(kMachines[1]));
    EXPECT_EQ(scene->step, 4);
    EXPECT_TRUE(h.effectsPlayed(locked).empty());
    EXPECT_EQ(scene->button_right->getImageFile(), "Phase_2_machine_button_down.png");
}

TEST_F(Phase_2Test, WholeSceneForAMinuteLogsNoWarning) {
    playBothMachines();
    h.advance(59.0 - h.time());
    EXPECT_EQ(h.sceneName(), "Phase_2");
    h.tapImage("Level_next_btn.png");
    expectQuietMinute(h);
}

}  // namespace phase_2_test
