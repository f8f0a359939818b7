#include "game/scenes/production/Phase_3.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/app/Transitions.h"
#include "game/frame/helper_class.h"
#include "hearth/input/EventListener.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "tests/game/scenes/SceneTestSupport.h"
#include "tests/game/scenes/front/FrontSceneFixture.h"

namespace phase_3_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

constexpr double kFrame = Harness::kFrame;
/// Where each ball waits for its first pull.
constexpr Vec2 kWaiting{295, 161};

class Phase_3Test : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        isReviewRunning = true;  // left over from a popup in an earlier scene
        h.run(Phase_3::createScene());
        scene = h.layer<Phase_3>();
        ASSERT_NE(scene, nullptr);
    }

    /// Past the start-up guard, with the first ball waiting in front of the press.
    void settle() { advanceTo(4.0); }

    /// The handle as the player sees it, wherever it has turned to.
    Vec2 handleOnScreen() const {
        const hearth::Node* handle = h.find("Phase_3_machine_handle.png");
        EXPECT_EQ(handle, scene->press_handle);
        return handle != nullptr ? h.centreOf(handle) : Vec2{-100, -100};
    }
    void pull() { h.tap(handleOnScreen()); }
    /// Both pulls for each of the four balls, each after the previous lock.
    void pressAll() {
        for (int ball = 1; ball <= 4; ++ball) {
            pull();
            h.advance(1.0);
            pull();
            h.advance(ball < 4 ? 4.5 : 3.0);
        }
    }

    bool beltRuns() { return ::beltRuns(h, *scene); }
    bool listening() const { return scene->touch_listener->isEnabled(); }
    int handleState() const { return scene->press_handle->getOpacity(); }
    std::string light() const { return scene->press_light->getImageFile(); }

    /// The hand is visible and slides between `top` and 40 below it, pointing down-left.
    void expectHintAt(Vec2 top) const { expectHandSlidingAt(*help_phase_3, top); }

    /// The handle shows `angle` (degrees, modulo 360), within the turn of a frame or so.
    void expectTurnedTo(float angle) const {
        EXPECT_NEAR(std::remainder(scene->press_handle->getRotation() - angle, 360.0f), 0, 4)
            << scene->press_handle->getRotation();
    }

    /// The first pull on the waiting ball and all it sets going, until touches return.
    void playFirstPull() {
        const int n = scene->ball_index;
        Sprite* ball = scene->balls[static_cast<std::size_t>(n)];
        ASSERT_EQ(ball->getPosition(), kWaiting);
        ASSERT_EQ(handleState(), 255);
        const float from = scene->press_handle->getRotation();
        const double t0 = h.time();
        const std::size_t heard = h.audio().effects().size();

        pull();
        ASSERT_EQ(h.audio().effects().size(), heard + 1);
        EXPECT_EQ(h.audio().effects().back().file, "tap button.mp3");
        EXPECT_EQ(handleState(), 254);
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_phase_3->hint_hand->isVisible());
        ASSERT_NE(help_phase_3->burst_particle, nullptr);
        EXPECT_EQ(help_phase_3->burst_particle->getPosition(), scene->press_body->getPosition());
        EXPECT_TRUE(beltRuns());

        // The handle turns half a turn forwards; the light goes green half way through.
        advanceTo(t0 + 0.25);
        expectTurnedTo(from + 90);
        advanceTo(t0 + 0.5 - kFrame);
        EXPECT_EQ(light(), "Phase_3_machine_red_light.png");
        h.step();
        EXPECT_EQ(light(), "Phase_3_machine_green_light.png");
        expectTurnedTo(180);
        EXPECT_NEAR(playedAt(kCheers).back(), t0 + 0.2, 1e-3);

        // The ball rolls into the press and is gone; the belt stops with it.
        advanceTo(t0 + 1.0 - kFrame);
        EXPECT_FALSE(hidden(ball));
        EXPECT_NEAR(ball->getPositionX(), 510, 10);
        EXPECT_FLOAT_EQ(ball->getPositionY(), 161);
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_phase_3->hint_hand->isVisible());
        h.step();
        EXPECT_TRUE(hidden(ball));
        EXPECT_TRUE(listening());
        EXPECT_FALSE(beltRuns());
        expectHintAt({502, 400});
        EXPECT_EQ(scene->balls[static_cast<std::size_t>(n)], ball) << "no new ball yet";
    }

    /// The second pull: the pressed plate rides off; the next ball comes, or after the fourth
    /// the next button. Ends when touches return.
    void playSecondPull() {
        const int n = scene->ball_index;
        const int pressed = scene->press_count;
        const bool last = pressed == 3;
        Sprite* plate = scene->plates[static_cast<std::size_t>(n)];
        const float from = scene->press_handle->getRotation();
        const double t0 = h.time();
        const std::size_t heardVocals = playedAt(kVocals).size();

        pull();
        EXPECT_EQ(scene->press_count, pressed + 1);
        EXPECT_EQ(handleState(), last ? 250 : 255);
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_phase_3->hint_hand->isVisible());
        EXPECT_EQ(help_phase_3->burst_particle->getPosition(), scene->press_body->getPosition());
        EXPECT_TRUE(beltRuns());

        advanceTo(t0 + 0.25);
        expectTurnedTo(from + 90);
        EXPECT_EQ(light(), "Phase_3_machine_green_light.png");
        advanceTo(t0 + 0.5);
        EXPECT_EQ(light(), "Phase_3_machine_red_light.png");
        expectTurnedTo(0);
        EXPECT_NEAR(playedAt(kCheers).back(), t0 + 0.2, 1e-3);

        if (last) {
            playLastPullEnd(t0, plate);
            return;
        }
        // The next ball and its plate appear half a second in.
        EXPECT_EQ(scene->ball_index, n + 1);
        Sprite* next = scene->balls[static_cast<std::size_t>(n) + 1];
        EXPECT_EQ(scene->plates[static_cast<std::size_t>(n) + 1]->getPosition(), Vec2(510, 158));
        EXPECT_LT(next->getPositionX(), -280);
        EXPECT_FLOAT_EQ(next->getPositionY(), 161);

        advanceTo(t0 + 3.0 - kFrame);
        EXPECT_LT(plate->getPositionX(), 1300);
        h.step();
        EXPECT_EQ(plate->getPosition(), Vec2(1300, 161));
        // Touches and the hint come back at 4.3 s, a little before the ball stops at 4.5 s.
        advanceTo(t0 + 4.3 - kFrame);
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_phase_3->hint_hand->isVisible());
        h.step();
        EXPECT_TRUE(listening());
        expectHintAt({502, 320});
        advanceTo(t0 + 4.5 - kFrame);
        EXPECT_TRUE(beltRuns());
        EXPECT_EQ(next->getPosition(), kWaiting);
        EXPECT_FALSE(beltRuns());
        EXPECT_EQ(playedAt(kVocals).size(), heardVocals);
    }

    /// After the fourth second pull at `t0`: the next button, the praise and the celebration.
    void playLastPullEnd(double t0, const Sprite* plate) {
        EXPECT_FALSE(listening());
        advanceTo(t0 + 2.0 - kFrame);
        EXPECT_FALSE(scene->next_button->isVisible());
        h.step();
        EXPECT_TRUE(scene->next_button->isVisible());
        advanceTo(t0 + 3.0 - kFrame);
        EXPECT_LT(plate->getPositionX(), 1300);
        EXPECT_TRUE(playedAt(kVocals).empty());
        EXPECT_TRUE(playedAt({"cheer.mp3"}).empty());
        EXPECT_FALSE(listening());
        EXPECT_TRUE(beltRuns());
        EXPECT_TRUE(listening());
        EXPECT_EQ(plate->getPosition(), Vec2(1300, 161));
        EXPECT_EQ(scene->ball_index, 4) << "no fifth ball";
        const std::vector<double> vocals = playedAt(kVocals);
        ASSERT_EQ(vocals.size(), 1u);
        EXPECT_NEAR(vocals[0], t0 + 3.0, 1e-3);
        const std::vector<double> cheer = playedAt({"cheer.mp3"});
        ASSERT_EQ(cheer.size(), 1u);
        EXPECT_NEAR(cheer[0], t0 + 3.0, 1e-3);
        EXPECT_FALSE(beltRuns());
        EXPECT_FALSE(help_phase_3->hint_hand->isVisible());
    }

    Phase_3* scene = nullptr;
};

TEST_F(Phase_3Test, OpensWithTheBeltBringingTheFirstBallAndAnAdRequest) {
    EXPECT_TRUE(h.logContains("LEvel Screen1"));
    EXPECT_FALSE(isReviewRunning) << "entering the scene clears the flag";
    EXPECT_EQ(scene->ball_index, 1);
    EXPECT_EQ(scene->press_count, 0);
    EXPECT_EQ(scene->balls[static_cast<std::size_t>(1)]->getPosition(), Vec2(-300, 161));
    EXPECT_EQ(scene->plates[static_cast<std::size_t>(1)]->getPosition(), Vec2(510, 158));
    EXPECT_EQ(scene->plates[static_cast<std::size_t>(1)]->getImageFile(),
              "Phase_3_dough_plate.png");
    for (Sprite* s : {scene->press_body, scene->press_light, scene->press_handle})
        EXPECT_EQ(s->getLocalZOrder(), 2);
    EXPECT_EQ(scene->press_handle->getAnchorPoint(), Vec2(0.5f, 0.95f));
    EXPECT_EQ(handleState(), 255);
    EXPECT_EQ(light(), "Phase_3_machine_red_light.png");
    EXPECT_EQ(scene->belt_a->getAnchorPoint(), Vec2(1.0f, 0.5f));
    EXPECT_EQ(scene->rollers[3]->getPosition(), Vec2(1011, 58));
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(scene->bg->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(scene->belt_back->getScaleX(), 1.2f);
    EXPECT_FALSE(scene->next_button->isVisible());

    // The bridge is asked for a full-screen ad 0.7 s in.
    advanceTo(0.7 - kFrame);
    EXPECT_FALSE(isFullAdDisplay);
    h.step();
    EXPECT_TRUE(isFullAdDisplay);

    // The belt carries the ball in and stops with it; then the hand points at the handle.
    EXPECT_TRUE(beltRuns());
    advanceTo(4.0 - kFrame);
    EXPECT_FALSE(help_phase_3->hint_hand->isVisible());
    EXPECT_LT(scene->balls[static_cast<std::size_t>(1)]->getPositionX(), 295);
    EXPECT_TRUE(beltRuns());
    EXPECT_EQ(scene->balls[static_cast<std::size_t>(1)]->getPosition(), kWaiting);
    EXPECT_FALSE(beltRuns());
    expectHintAt({502, 320});
}

TEST_F(Phase_3Test, FourBallsArePressedWithTwoPullsEachThenTheNextButtonShows) {
    settle();
    for (int ball = 1; ball <= 4; ++ball) {
        SCOPED_TRACE(ball);
        ASSERT_EQ(scene->ball_index, ball);
        playFirstPull();
        playSecondPull();
    }
    EXPECT_EQ(scene->press_count, 4);
    EXPECT_EQ(handleState(), 250);

    // Finished: the handle no longer reacts, only the next button does.
    const double since = h.time();
    pull();
    h.step();
    EXPECT_TRUE(h.effectsPlayed(since).empty());
    EXPECT_TRUE(listening());
    EXPECT_EQ(handleState(), 250);
    EXPECT_EQ(scene->press_count, 4);
    h.advance(20);
    EXPECT_EQ(scene->ball_index, 4);
}

TEST_F(Phase_3Test, TouchesDuringTheGuardALockOrTheRatePopupDoNothing) {
    const auto nothingHappens = [&] {
        const double since = h.time();
        const int state = handleState();
        pull();
        h.tap(h.centreOf(scene->next_button));  // hidden
        h.tap({800, 600});                      // nothing there
        h.step();
        EXPECT_TRUE(h.effectsPlayed(since).empty());
        EXPECT_EQ(handleState(), state);
    };

    advanceTo(4.0 - 2 * kFrame);
    nothingHappens();  // the start-up guard
    EXPECT_TRUE(listening());

    isReviewRunning = true;
    nothingHappens();
    EXPECT_TRUE(listening());
    isReviewRunning = false;

    // The first pull locks for 1 s, the second for 4.3 s.
    double t0 = h.time();
    pull();
    ASSERT_EQ(handleState(), 254);
    advanceTo(t0 + 1.0 - 2 * kFrame);
    nothingHappens();
    h.step();
    t0 = h.time();
    pull();
    ASSERT_EQ(handleState(), 255);
    advanceTo(t0 + 4.3 - 2 * kFrame);
    nothingHappens();
    EXPECT_EQ(scene->press_count, 1);
    h.step();
    pull();
    EXPECT_EQ(handleState(), 254) << "the lock is over";
}

TEST_F(Phase_3Test, TheRatePopupOpenedByTheAdRequestBlocksThePress) {
    CommanBridge::getInstance()->fullAdCounter = 10;  // the bridge's turn for the popup
    advanceTo(0.7);
    ASSERT_NE(h.scene()->getChildByName("RatePopup"), nullptr);
    EXPECT_TRUE(isReviewRunning);
    settle();
    pull();
    h.step();
    EXPECT_EQ(handleState(), 255);
    EXPECT_EQ(scene->balls[static_cast<std::size_t>(1)]->getPosition(), kWaiting);
}

TEST_F(Phase_3Test, TheHandleIsHitAnywhereInItsBox) {
    settle();
    const hearth::Rect box = scene->press_handle->getBoundingBox();
    struct Hit {
        Vec2 at;  // layer units
        bool pulls;
    };
    const Hit hits[] = {
        {{box.getMinX(), box.getMidY()}, true},  // the edges count
        {{box.getMaxX(), box.getMaxY()}, true},      {{box.getMinX() - 1, box.getMidY()}, false},
        {{box.getMaxX() + 1, box.getMidY()}, false}, {{box.getMidX(), box.getMaxY() + 1}, false},
        {{box.getMidX(), box.getMinY() - 1}, false},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(testing::Message() << hit.at.x << ", " << hit.at.y);
        h.tap(scene->convertToWorldSpace(hit.at));
        EXPECT_EQ(handleState(), hit.pulls ? 254 : 255);
        if (hit.pulls) {
            // Back to a first pull: the second one, then the next ball's arrival.
            h.advance(1.0);
            pull();
            h.advance(4.5);
            ASSERT_EQ(handleState(), 255);
            ASSERT_EQ(scene->balls[static_cast<std::size_t>(scene->ball_index)]->getPosition(),
                      kWaiting);
        }
    }
}

TEST_F(Phase_3Test, BackKeySlidesToThePizzaSelectionAndAComebackAsksForAnAdAgain) {
    settle();  // the overlay handles the key too by now
    expectBackKeyLeadsTo(h, "Phase_3", "LevelScreen");
    h.advance(1.0);

    const int asked = CommanBridge::getInstance()->fullAdCounter;
    isReviewRunning = true;
    replaceWithSlide(Phase_3::createScene());
    h.step();
    EXPECT_FALSE(isReviewRunning);
    h.advance(0.7);
    EXPECT_EQ(CommanBridge::getInstance()->fullAdCounter, asked + 1);
}

TEST_F(Phase_3Test, WholeSceneForAMinuteLogsNoWarning) {
    settle();
    h.drag({800, 500}, {300, 300}, 0.5);  // nothing to drag here
    pressAll();
    pull();
    h.tapImage("Level_next_btn.png");
    expectQuietMinute(h, "Phase_4");
}

}  // namespace phase_3_test
