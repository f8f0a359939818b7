#include "game/scenes/delivery/Last_scean.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/app/Globals.h"
#include "game/bridge/SettingPanel.h"
#include "game/frame/helper_class.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/input/EventListener.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/testing/Harness.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace last_scean_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

/// Empty street and sky, away from both girls, the overlay and the next button, in every step.
constexpr Vec2 kNowhere{800, 500};
/// Inside the scooter girl's box (screen x 99 to 399, y 63 to 393) but below the box of the
/// girl on foot standing at her first stop (screen x 228 to 412, y 176 to 560).
constexpr Vec2 kScooterOnly{150, 100};

/// The hand after a turn: it slides at `x` between `top` and `bottom` (street units), shown
/// `delay` seconds after the tap. Absent when `top` is 0.
struct Hint {
    float x = 0, top = 0, bottom = 0, delay = 0;
};

/// One tap of the round trip and what it must set going.
struct Turn {
    int step;
    const char* touched;  // the picture tapped, as it is shown at that moment
    float ride;           // how far the street scrolls (0: no ride)
    Vec2 stop;            // where the girl gets off (bike taps only)
    int customer;         // who gets the pizza (0: nobody)
    Hint hint;
};

// clang-format off
const Turn kTurns[] = {
    {.step = 1, .touched = "Last_scean_Main_Girl_1.png", .ride = 1200, .stop = {}, .customer = 0, .hint = {1412, 477, 427, 7.0f}},
    {.step = 2, .touched = "MS_bike_girl.png", .ride = 0, .stop = {1520, 368}, .customer = 0, .hint = {1531, 658, 628, 0.0f}},
    {.step = 3, .touched = "Last_scean_Main_Girl_2.png", .ride = 0, .stop = {}, .customer = 1, .hint = {1531, 658, 628, 0.5f}},
    {.step = 4, .touched = "Last_scean_Main_Girl_1.png", .ride = 900, .stop = {}, .customer = 0, .hint = {}},
    {.step = 5, .touched = "MS_bike_girl.png", .ride = 0, .stop = {2608, 364}, .customer = 0, .hint = {}},
    {.step = 6, .touched = "Last_scean_Main_Girl_2.png", .ride = 0, .stop = {}, .customer = 2, .hint = {}},
    {.step = 7, .touched = "Last_scean_Main_Girl_1.png", .ride = 1100, .stop = {}, .customer = 0, .hint = {}},
    {.step = 8, .touched = "MS_bike_girl.png", .ride = 0, .stop = {3724, 373}, .customer = 0, .hint = {}},
    {.step = 9, .touched = "Last_scean_Main_Girl_2.png", .ride = 0, .stop = {}, .customer = 3, .hint = {}},
    {.step = 10, .touched = "Last_scean_Main_Girl_1.png", .ride = 1100, .stop = {}, .customer = 0, .hint = {}},
    {.step = 11, .touched = "MS_bike_girl.png", .ride = 0, .stop = {4809, 374}, .customer = 0, .hint = {}},
    {.step = 12, .touched = "Last_scean_Main_Girl_2.png", .ride = 0, .stop = {}, .customer = 4, .hint = {}},
    {.step = 13, .touched = "Last_scean_Main_Girl_1.png", .ride = 750, .stop = {}, .customer = 0, .hint = {}},
};
// clang-format on

std::string customerImage(int n, const char* form) {
    char file[40];
    std::snprintf(file, sizeof file, "Last_scean_char_%d_%s.png", n, form);
    return file;
}

class Last_sceanTest : public OpenedSceneTest<Last_scean> {
protected:
    const Sprite* hand() const { return help_last->hint_hand; }

    /// Taps the visible picture `image` at its centre.
    void tapImage(const char* image) {
        const hearth::Node* node = h.find(image);
        ASSERT_NE(node, nullptr) << image;
        h.tap(h.centreOf(node));
    }

    /// Plays the turns from the current step up to and including `last`, each after the
    /// previous lock.
    void playThrough(int last) {
        for (const Turn& t : kTurns) {
            if (t.step < scene->step)
                continue;
            if (t.step > last)
                break;
            ASSERT_EQ(scene->step, t.step);
            tapImage(t.touched);
            if (t.ride > 0)
                h.advance(7.0);
        }
        ASSERT_EQ(scene->step, last + 1);
    }
};

TEST_F(Last_sceanTest, StreetAndScooterAreLaidOutUnsqueezedWithTheHelperInTheStreet) {
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(h.logContains("LEvel Screen1"));
    EXPECT_EQ(scene->step, 1);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 1.0f) << "the ride keeps the full width";
    EXPECT_EQ(scene->settings_panel->getPosition(), Vec2(-330, 210));
    EXPECT_EQ(scene->settings_panel->getLocalZOrder(), 1001);

    // The helper lives in the street layer, so its hints and bursts scroll with it.
    EXPECT_EQ(help_last->getParent(), scene->street_layer);
    EXPECT_EQ(help_last->getLocalZOrder(), 101);
    EXPECT_EQ(scene->street_layer->getParent(), scene);
    EXPECT_EQ(scene->street_layer->getPosition(), Vec2(0, 0));
    EXPECT_EQ(scene->bike_layer->getParent(), scene);
    EXPECT_EQ(scene->bike_layer->getPosition(), Vec2(-500, -75));
    const auto& children = scene->getChildren();
    EXPECT_GT(std::find(children.begin(), children.end(), scene->bike_layer),
              std::find(children.begin(), children.end(), scene->street_layer))
        << "the scooter draws over the street";

    struct Placed {
        Sprite* sprite;
        const hearth::Node* parent;
        const char* image;
        Vec2 at;
        float scale;
        bool visible;
    };
    const hearth::Node* street = scene->street_layer;
    const hearth::Node* bike = scene->bike_layer;
    const Placed placed[] = {
        {scene->bg_1, street, "Last_scean_bg_1.png", {1024, 384}, 1, true},
        {scene->bg_2, street, "Last_scean_bg_2.png", {3072, 384}, 1, true},
        {scene->bg_3, street, "Last_scean_bg_3.png", {5120, 384}, 1, true},
        {scene->next_button, scene, "Level_next_btn.png", {950, 699}, 1, false},
        {scene->right_tyre, bike, "MS_bike_tyre.png", {925, 136}, 1, true},
        {scene->left_tyre, bike, "MS_bike_tyre.png", {663, 136}, 1, true},
        {scene->bike_body, bike, "MS_bike_main.png", {770, 255}, 1, true},
        {scene->bike_girl, bike, "MS_bike_girl.png", {749, 303}, 1, false},
        {scene->customers[1], street, "Last_scean_char_1_down.png", {1395, 324}, 1, true},
        {scene->customers[2], street, "Last_scean_char_2_down.png", {2466, 312}, 1, true},
        {scene->customers[3], street, "Last_scean_char_3_down.png", {3604, 324}, 1, true},
        {scene->customers[4], street, "Last_scean_char_4_down.png", {4675, 324}, 1, true},
        {scene->main_girl, street, "Last_scean_Main_Girl_1.png", {234, 297}, 0.8f, true},
    };
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.image);
        ASSERT_NE(p.sprite, nullptr);
        EXPECT_EQ(p.sprite->getParent(), p.parent);
        EXPECT_EQ(p.sprite->getImageFile(), p.image);
        EXPECT_EQ(p.sprite->getPosition(), p.at);
        EXPECT_EQ(p.sprite->isVisible(), p.visible);
        if (p.sprite != scene->next_button) {  // it pulses
            EXPECT_FLOAT_EQ(p.sprite->getScaleX(), p.scale);
            EXPECT_FLOAT_EQ(p.sprite->getScaleY(), p.scale);
        }
    }
    EXPECT_EQ(scene->next_button->getLocalZOrder(), 10);
    EXPECT_GT(scene->next_button->getNumberOfRunningActions(), 0u) << "pulsing while hidden";

    // The hand over the girl on foot, shown after half a second.
    EXPECT_FALSE(hand()->isVisible());
    h.advance(0.5);
    EXPECT_TRUE(hand()->isVisible());
    EXPECT_NEAR(hand()->getPositionX(), 241, 0.01);
    EXPECT_GE(hand()->getPositionY(), 526 - 0.01);
    EXPECT_LE(hand()->getPositionY(), 566 + 0.01);
    EXPECT_FLOAT_EQ(hand()->getRotation(), 235);
}

TEST_F(Last_sceanTest, FourDeliveriesInOrderWithRidesStopsHandOversHintsAndLocks) {
    float street_x = 0;
    int rides = 0;
    for (const Turn& t : kTurns) {
        SCOPED_TRACE(t.step);
        ASSERT_EQ(scene->step, t.step);
        const double at = h.time();
        const hearth::ParticleSystem* burst_before = help_last->burst_particle;
        const Vec2 girl_before = scene->main_girl->getPosition();
        tapImage(t.touched);
        EXPECT_EQ(scene->step, t.step + 1);

        // Only the girl on foot answers with the tap sound; a burst follows on the same frame.
        const bool on_foot = std::string(t.touched) != "MS_bike_girl.png";
        const std::vector<std::string> played = h.effectsPlayed(at);
        if (on_foot) {
            ASSERT_FALSE(played.empty());
            EXPECT_EQ(played.front(), "tap button.mp3");
        }
        if (t.ride > 0 || t.customer > 0) {
            ASSERT_NE(help_last->burst_particle, burst_before);
            const Vec2 burst_at =
                t.customer > 0 ? scene->customers[t.customer]->getPosition() : girl_before;
            EXPECT_EQ(help_last->burst_particle->getPosition(), burst_at);
            EXPECT_EQ(played.size(), 2u) << "tap sound and the burst's cheer";
        } else {
            EXPECT_EQ(help_last->burst_particle, burst_before);
            EXPECT_EQ(played.size(), 0u);
        }

        if (t.ride > 0) {
            ++rides;
            street_x -= t.ride;
            EXPECT_TRUE(scene->bike_girl->isVisible());
            EXPECT_FALSE(scene->main_girl->isVisible());
            h.advance(at + 7.0 - Harness::kFrame - h.time());
            EXPECT_FALSE(listening()) << "locked for the whole ride";
            EXPECT_GT(scene->street_layer->getPositionX(), street_x);
            h.step();
            EXPECT_TRUE(listening());
            EXPECT_NEAR(scene->street_layer->getPositionX(), street_x, 0.01);
            EXPECT_EQ(scene->street_layer->getPositionY(), 0);
            // Three turns of 2.3 s each: the wheels have stopped by now.
            for (const Sprite* tyre : {scene->right_tyre, scene->left_tyre}) {
                EXPECT_NEAR(tyre->getRotation(), 1080.0f * static_cast<float>(rides), 0.1);
                EXPECT_EQ(tyre->getNumberOfRunningActions(), 0u);
            }
        } else {
            EXPECT_TRUE(listening()) << "no lock off the scooter";
        }
        if (t.hint.top != 0) {
            if (h.time() < at + t.hint.delay - Harness::kFrame) {
                EXPECT_FALSE(hand()->isVisible());
                h.advance(at + t.hint.delay - Harness::kFrame - h.time());
                EXPECT_FALSE(hand()->isVisible());
            }
            h.advance(at + t.hint.delay + Harness::kFrame - h.time());
            EXPECT_TRUE(hand()->isVisible());
            EXPECT_NEAR(hand()->getPositionX(), t.hint.x, 0.01);
            EXPECT_GE(hand()->getPositionY(), t.hint.bottom - 0.01);
            EXPECT_LE(hand()->getPositionY(), t.hint.top + 0.01);
            EXPECT_FLOAT_EQ(hand()->getRotation(), 235);
        }

        if (t.stop != Vec2{}) {
            EXPECT_FALSE(scene->bike_girl->isVisible());
            EXPECT_TRUE(scene->main_girl->isVisible());
            EXPECT_EQ(scene->main_girl->getImageFile(), "Last_scean_Main_Girl_2.png");
            EXPECT_EQ(scene->main_girl->getPosition(), t.stop);
            // A little to the right of the customer she is about to serve, on screen.
            const float customer_x = scene->customers[t.step / 3 + 1]->getPositionX();
            EXPECT_GT(t.stop.x, customer_x);
            EXPECT_LT(t.stop.x + street_x, 1024);
        }
        if (t.customer > 0) {
            EXPECT_EQ(scene->customers[t.customer]->getImageFile(),
                      customerImage(t.customer, "Up"));
            EXPECT_EQ(scene->main_girl->getImageFile(), "Last_scean_Main_Girl_1.png");
            for (int n = t.customer + 1; n <= 4; ++n)
                EXPECT_EQ(scene->customers[n]->getImageFile(), customerImage(n, "down"));
        }
        if (t.step >= 4) {
            EXPECT_FALSE(hand()->isVisible()) << "no hints from the second ride on";
        }
        EXPECT_EQ(scene->next_button->isVisible(), t.step == 13) << "only after the last ride";
    }
    EXPECT_EQ(scene->step, 14);
    EXPECT_NEAR(scene->street_layer->getPositionX(), -5050, 0.01);
}

TEST_F(Last_sceanTest, LastRideBringsTheVoiceAtFiveAndAHalfAndTheNextButtonAtSeven) {
    playThrough(12);
    const double at = h.time();
    tapImage("Last_scean_Main_Girl_1.png");
    ASSERT_EQ(scene->step, 14);

    h.advance(at + 7.0 - Harness::kFrame - h.time());
    EXPECT_FALSE(scene->next_button->isVisible());
    EXPECT_FALSE(listening());
    h.step();
    EXPECT_TRUE(scene->next_button->isVisible());
    EXPECT_TRUE(listening()) << "the button and the touches come back together";

    std::vector<const hearth::AudioEffectRecord*> vocals;
    for (const auto& e : h.audio().effects())
        for (const auto& f : kVocals)
            if (e.file == f)
                vocals.push_back(&e);
    ASSERT_EQ(vocals.size(), 1u);
    EXPECT_NEAR(vocals[0]->time, at + 5.5, 1e-3);
    h.advance(1.0);
    ASSERT_TRUE(vocals[0]->stoppedAt.has_value());
    EXPECT_NEAR(*vocals[0]->stoppedAt, at + 7.5, 2 * Harness::kFrame);
}

TEST_F(Last_sceanTest, TouchesOutOfTurnOrUnderTheRideLockDoNothing) {
    // A tap on nothing, on the hidden next button, or on the scooter while the girl walks.
    const auto nothingHappens = [&](int step) {
        SCOPED_TRACE(step);
        const double since = h.time();
        const Vec2 girl = scene->main_girl->getPosition();
        const float street_x = scene->street_layer->getPositionX();
        for (const Vec2 p : {kNowhere, scene->next_button->getPosition(), kScooterOnly,
                             Vec2(425, 61) /* the front wheel */})
            h.tap(p);
        EXPECT_EQ(scene->step, step);
        EXPECT_TRUE(h.effectsPlayed(since).empty());
        EXPECT_TRUE(listening());
        EXPECT_EQ(scene->main_girl->getPosition(), girl);
        EXPECT_EQ(scene->street_layer->getPositionX(), street_x);
        EXPECT_FALSE(scene->bike_girl->isVisible());
        EXPECT_FALSE(scene->next_button->isVisible());
    };

    // No start-up guard: the girl is ready at once, but only she is.
    const Vec2 girl = h.centreOf(scene->main_girl);
    h.tap(kNowhere);
    EXPECT_EQ(scene->step, 1);
    h.tap(girl);
    ASSERT_EQ(scene->step, 2);

    // During the ride the scooter girl is shown but locked away, and so is everything else.
    h.advance(3.0);
    const double since = h.time();
    h.tap(h.centreOf(scene->bike_girl));
    h.tap(kNowhere);
    EXPECT_EQ(scene->step, 2);
    EXPECT_TRUE(h.effectsPlayed(since).empty());
    h.advance(4.0);
    ASSERT_TRUE(listening());

    // Off the scooter, the wheel and the empty street still do nothing.
    tapImage("MS_bike_girl.png");
    nothingHappens(3);
    playThrough(3);
    nothingHappens(4);
}

TEST_F(Last_sceanTest, OnlyTheLastTouchOfSeveralCounts) {
    const Vec2 girl = h.centreOf(scene->main_girl);
    h.pressMany({0, 1}, {girl, kNowhere});
    h.step();
    h.releaseMany({0, 1}, {girl, kNowhere});
    h.step();
    EXPECT_EQ(scene->step, 1);

    h.pressMany({0, 1}, {kNowhere, girl});
    h.step();
    EXPECT_EQ(scene->step, 2);
}

TEST_F(Last_sceanTest, BackKeySlidesToThePizzaSelectionEvenMidRide) {
    expectOtherKeyOnlyLogs(h, "Last_scean");

    // Mid-ride, with the touches locked and the overlay's own back key armed.
    h.tap(h.centreOf(scene->main_girl));
    h.advance(3.0);
    ASSERT_FALSE(listening());
    expectBackKeySlidesTo(h, "LevelScreen");
    expectSlideEndsIn(h, "LevelScreen");
}

TEST_F(Last_sceanTest, WholeSceneForAMinuteLogsNoWarning) {
    playThrough(13);
    tapImage("Level_next_btn.png");
    expectQuietMinute(h, "Scooter_wash");
}

}  // namespace last_scean_test
