#include "game/scenes/production/Phase_4.h"

#include <gtest/gtest.h>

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

namespace phase_4_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

/// The centre of the drop rectangle (650, 90, 80 x 75), in the layer's design units.
constexpr Vec2 kBelt{690, 127.5f};
/// Well away from the belt, reached from the stack without the plate touching the rectangle.
constexpr Vec2 kShort{880, 600};

class Phase_4Test : public OpenedSceneTest<Phase_4> {
protected:
    /// Past the start-up guard, with the first base in front of the machine.
    void settle() { h.advance(4.0); }

    /// Where a point of the (squeezed) layer is on screen.
    Vec2 onScreen(Vec2 layerPoint) const { return scene->convertToWorldSpace(layerPoint); }
    Vec2 plateOnScreen(int i) const { return h.centreOf(scene->plates[i]); }

    /// Presses at `from` (on screen), drags through `path` (layer units), a move a frame, and
    /// lets go at its end. Returns the game time of the move that dropped the plate, or a
    /// negative number when none did.
    double carry(Vec2 from, const std::vector<Vec2>& path, int framesPerLeg = 20) {
        h.press(from);
        h.step();
        const bool carrying = scene->drag_plate != 0;
        double droppedAt = -1;
        Vec2 a = scene->convertToNodeSpace(from);
        for (const Vec2& b : path) {
            for (int i = 1; i <= framesPerLeg; ++i) {
                h.move(onScreen(
                    a + (b - a) * (static_cast<float>(i) / static_cast<float>(framesPerLeg))));
                if (carrying && droppedAt < 0 && scene->drag_plate == 0)
                    droppedAt = h.time();
                h.step();
            }
            a = b;
        }
        h.release(onScreen(a));
        h.step();
        return droppedAt;
    }

    /// The top plate of the stack onto the belt, then on until touches come back.
    void plateOne() {
        const int top = 5 - scene->pizza_count;
        const double at = carry(plateOnScreen(top), {kBelt});
        ASSERT_GE(at, 0);
        h.advance(at + (scene->pizza_count == 4 ? 4.0 : 8.5) - h.time());
    }

    const Sprite* hand() const { return help_phase_4->hint_hand; }

    /// The hand is out and slides along x between `top` and 40 units lower.
    void expectHintAt(float x, float top) const { expectHandSlidingAt(*help_phase_4, {x, top}); }
};

TEST_F(Phase_4Test, LaysOutTheBeltTheStackAndTheFirstBase) {
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(scene->bg->getScaleX(), 1.0f) << "the background keeps its own scale";
    for (const Sprite* strip : {scene->machine_back, scene->belt_left, scene->belt_right})
        EXPECT_FLOAT_EQ(strip->getScaleX(), 1.2f);
    EXPECT_EQ(scene->belt_left->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(scene->belt_right->getAnchorPoint(), Vec2(0, 0.5f));
    const float stack[] = {377, 389, 403, 415};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(scene->plates[i]->getPosition(), Vec2(882, stack[i - 1]));
        EXPECT_EQ(scene->plates[i]->getLocalZOrder(), 1);
    }
    EXPECT_EQ(scene->machine->getLocalZOrder(), 3);
    EXPECT_EQ(scene->pizza_count, 1);
    EXPECT_EQ(scene->pizzas[1]->getLocalZOrder(), 2);
    EXPECT_EQ(scene->belt_left->getImageFile(), "Phase_4_machine_ani_1.png");
    EXPECT_FALSE(scene->next_button->isVisible());
    EXPECT_FALSE(hand()->isVisible());

    // The base waits half a second, then rolls in for 3 s; the left belt runs 3.52 s.
    h.advance(0.45);
    EXPECT_EQ(scene->pizzas[1]->getPosition(), Vec2(-300, 179));
    h.advance(0.1);
    EXPECT_GT(scene->pizzas[1]->getPositionX(), -300);
    h.advance(3.0);
    EXPECT_EQ(scene->pizzas[1]->getPosition(), Vec2(476, 172));
    EXPECT_EQ(scene->belt_left->getImageFile(), "Phase_4_machine_ani_4.png");
    EXPECT_EQ(scene->belt_left->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(hand()->isVisible());
    h.advance(0.45);
    expectHintAt(880, 480);
}

TEST_F(Phase_4Test, FourPlatesInOrderEachCarryingItsBaseOff) {
    settle();
    double at = 0;
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(scene->pizza_count, n);
        Sprite* base = scene->pizzas[n];
        EXPECT_EQ(base->getPosition(), Vec2(476, 172));
        const int top = 5 - n;
        Sprite* plate = scene->plates[top];
        const Vec2 from = plateOnScreen(top);

        const double pressedAt = h.time();
        h.press(from);
        EXPECT_EQ(scene->drag_plate, top);
        // Every plate under the finger answers: the top plate's centre lies on 3, 3, 2, 1.
        const std::size_t hits[] = {0, 3, 3, 2, 1};
        EXPECT_EQ(h.effectsPlayed(pressedAt), std::vector<std::string>(hits[n], "tap button.mp3"));
        h.step();
        expectHintAt(733, 180);  // at once, pointing at the belt under the base

        h.move(onScreen({800, 300}));
        EXPECT_NEAR(plate->getPositionX(), 800, 1e-3);
        EXPECT_NEAR(plate->getPositionY(), 300, 1e-3);
        EXPECT_EQ(plate->getLocalZOrder(), 10);
        h.step();
        h.move(onScreen(kBelt));
        at = h.time();
        EXPECT_EQ(scene->drag_plate, 0);
        EXPECT_EQ(plate->getPosition(), Vec2(742, 130));
        EXPECT_EQ(plate->getLocalZOrder(), 1);
        EXPECT_FALSE(listening());
        EXPECT_FALSE(hand()->isVisible());
        ASSERT_NE(help_phase_4->burst_particle, nullptr);
        EXPECT_EQ(help_phase_4->burst_particle->getPosition(), Vec2(742, 130));
        h.step();
        h.release(onScreen(kBelt));  // lost under the lock: the plate stays

        h.advance(at + 0.2 - h.time());
        const auto* cheer = lastEffectOf(kCheers);
        ASSERT_NE(cheer, nullptr);
        EXPECT_NEAR(cheer->time, at + 0.1, 1e-3);

        // Slides onto the plate tipping to 35 degrees and back, then both ride off together.
        h.advance(at + 1.5 - h.time());
        EXPECT_NEAR(base->getRotation(), 35, 1.0);
        EXPECT_GT(base->getPositionX(), 476);
        h.advance(at + 2.6 - h.time());
        EXPECT_FLOAT_EQ(base->getRotation(), 0);
        EXPECT_EQ(base->getPosition(), Vec2(742, 136));
        EXPECT_EQ(plate->getPosition(), Vec2(742, 130));
        EXPECT_EQ(scene->belt_right->getNumberOfRunningActions(), 1u);
        h.advance(at + 3.1 - h.time());
        EXPECT_EQ(scene->belt_right->getImageFile(), "Phase_4_machine_ani_1.png");
        EXPECT_GT(base->getPositionX(), 742);
        EXPECT_GT(plate->getPositionX(), 742);
        h.advance(at + 5.1 - h.time());
        EXPECT_EQ(scene->pizza_count, n < 4 ? n + 1 : 4) << "the next base comes 5 s after";
        if (n < 4) {
            EXPECT_EQ(scene->pizzas[n + 1]->getPosition(), Vec2(-300, 179));
            EXPECT_EQ(scene->belt_left->getImageFile(), "Phase_4_machine_ani_1.png");
        }
        h.advance(at + 6.1 - h.time());
        EXPECT_EQ(base->getPosition(), Vec2(1300, 136));
        EXPECT_EQ(plate->getPosition(), Vec2(1300, 130));

        if (n < 4) {
            h.advance(at + 8.5 - Harness::kFrame - h.time());
            EXPECT_FALSE(listening());
            EXPECT_FALSE(hand()->isVisible());
            h.step();
            EXPECT_TRUE(listening());
            expectHintAt(880, 480);
            h.advance(0.1);
            EXPECT_EQ(scene->pizzas[n + 1]->getPosition(), Vec2(476, 172));
            EXPECT_FALSE(scene->next_button->isVisible());
        }
    }

    // After the last plate: praise at 3 s, the celebration and the next button at 4 s.
    const auto* vocal = lastEffectOf(kVocals);
    ASSERT_NE(vocal, nullptr);
    EXPECT_NEAR(vocal->time, at + 3.0, 1e-3);
    const auto* full = lastEffectOf({"cheer.mp3"});
    ASSERT_NE(full, nullptr);
    EXPECT_NEAR(full->time, at + 4.0, 1e-3);
    EXPECT_TRUE(listening());
    EXPECT_TRUE(scene->next_button->isVisible());
    EXPECT_EQ(scene->pizza_count, 4);
    h.advance(at + 8.6 - h.time());
    expectHintAt(880, 480);  // still at where the stack was
    h.advance(10.0);
    EXPECT_EQ(scene->pizza_count, 4) << "no fifth base";
}

TEST_F(Phase_4Test, LastPlateShowsTheNextButtonAfterFourSeconds) {
    settle();
    for (int n = 1; n <= 3; ++n)
        plateOne();
    const double at = carry(plateOnScreen(1), {kBelt});
    ASSERT_GE(at, 0);
    h.advance(at + 4.0 - Harness::kFrame - h.time());
    EXPECT_FALSE(scene->next_button->isVisible());
    EXPECT_FALSE(listening());
    h.step();
    EXPECT_TRUE(scene->next_button->isVisible());
    EXPECT_TRUE(listening());
}

TEST_F(Phase_4Test, TheHighestPlateUnderTheFingerIsTakenAndEveryHitSounds) {
    struct Case {
        float y;        // on the stack's centre line, layer units
        int platesHit;  // boxes 56 high: 1 at 349..405, 2 361..417, 3 375..431, 4 387..443
    };
    const Case cases[] = {{440, 1}, {425, 2}, {410, 3}, {400, 4}, {380, 3}};
    settle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const double since = h.time();
        h.press(onScreen({882, c.y}));
        h.step();
        EXPECT_EQ(scene->drag_plate, c.y < 387 ? 3 : 4);
        h.move(onScreen({882, c.y - 1}));
        h.step();
        EXPECT_EQ(
            h.effectsPlayed(since),
            std::vector<std::string>(static_cast<std::size_t>(c.platesHit), "tap button.mp3"));
        h.release(onScreen({882, c.y}));
        h.step();
        EXPECT_EQ(scene->drag_plate, 0);
        // Let go where it was taken: back just above the stack, over the others.
        const int taken = c.y < 387 ? 3 : 4;
        EXPECT_EQ(scene->plates[taken]->getPosition(), Vec2(879, 425));
        EXPECT_EQ(scene->plates[taken]->getLocalZOrder(), 10);
        scene->plates[taken]->setPosition({882, taken == 3 ? 403.0f : 415.0f});
    }
}

TEST_F(Phase_4Test, PlateDroppedShortSitsOverTheStackAndCanBeTakenAgain) {
    settle();
    EXPECT_LT(carry(plateOnScreen(4), {kShort}), 0);
    EXPECT_EQ(scene->drag_plate, 0);
    EXPECT_EQ(scene->plates[4]->getPosition(), Vec2(879, 425));
    EXPECT_EQ(scene->plates[4]->getLocalZOrder(), 10);
    EXPECT_TRUE(listening());
    expectHintAt(733, 180);  // still pointing at the belt
    EXPECT_EQ(scene->pizzas[1]->getPosition(), Vec2(476, 172));

    EXPECT_GE(carry(plateOnScreen(4), {kBelt}), 0);
    EXPECT_EQ(scene->plates[4]->getPosition(), Vec2(742, 130));
}

TEST_F(Phase_4Test, DropNeedsThePlatesBoxToReachTheRectangle) {
    settle();
    const hearth::Rect box = scene->plates[4]->getBoundingBox();
    const float halfW = box.size.width / 2, halfH = box.size.height / 2;
    struct Stop {
        Vec2 via, at;
        bool drops;
    };
    // Round the rectangle (650..730 x 90..165) so that only the last point can touch it.
    const Stop stops[] = {
        {{1000, 300}, {730 + halfW + 1, 127}, false},  // one unit right of it
        {{690, 600}, {690, 165 + halfH + 1}, false},   // one unit above it
        {{690, 600}, {690, 165 + halfH}, true},        // the edges count
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.at.x);
        const double at = carry(plateOnScreen(4), {{1000, 600}, stop.via, stop.at});
        EXPECT_EQ(at >= 0, stop.drops);
        EXPECT_EQ(scene->plates[4]->getPosition(), stop.drops ? Vec2(742, 130) : Vec2(879, 425));
    }
}

TEST_F(Phase_4Test, TouchesDuringTheGuardOrALockOrOnTheHiddenButtonDoNothing) {
    const auto nothingHappens = [&] {
        const double since = h.time();
        EXPECT_LT(carry(plateOnScreen(5 - scene->pizza_count), {kBelt}), 0);
        h.tap(h.centreOf(scene->next_button));
        EXPECT_EQ(scene->drag_plate, 0);
        EXPECT_TRUE(h.effectsPlayed(since).empty());
    };

    // The first base is in place after 3.5 s but no plate can be taken before 4 s.
    h.advance(3.5);
    nothingHappens();
    EXPECT_EQ(scene->plates[4]->getPosition(), Vec2(882, 415));
    h.advance(4.05 - h.time());

    // The lock after a drop lasts until the next base has arrived.
    const double at = carry(plateOnScreen(4), {kBelt});
    ASSERT_GE(at, 0);
    h.advance(at + 5.5 - h.time());
    nothingHappens();
    EXPECT_EQ(scene->plates[3]->getPosition(), Vec2(882, 403));
    EXPECT_EQ(scene->pizza_count, 2);

    // Once touches are back, the hidden next button still does nothing.
    h.advance(at + 8.6 - h.time());
    const double since = h.time();
    h.tap(h.centreOf(scene->next_button));
    h.advance(1.0);
    EXPECT_TRUE(h.effectsPlayed(since).empty());
    EXPECT_TRUE(listening());
    EXPECT_EQ(h.sceneName(), "Phase_4");
}

TEST_F(Phase_4Test, WholeSceneForAMinuteLogsNoWarning) {
    settle();
    EXPECT_LT(carry(plateOnScreen(4), {kShort}), 0);
    for (int n = 1; n <= 4; ++n)
        plateOne();
    expectQuietMinute(h, "Phase_4");
}

}  // namespace phase_4_test
