/*
 * Drives the boxing scene through a test harness: a box with a pizza in it rides in, a tap closes
 * it, and it rides away while the next one comes, four times over. The fixture's playClose() taps
 * the current box and follows the timetable until touches return, comparing with counts taken
 * before the tap so that it also works on a repeated tap. Boxes and pizzas are paired by index,
 * and pizza_count selects the current pair. Taps count only after the 4.5 s start-up guard and
 * outside the lock that each closing starts.
 */
#include "game/scenes/production/Phase_8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/frame/helper_class.h"
#include "hearth/input/EventListener.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "tests/game/scenes/SceneTestSupport.h"
#include "tests/game/scenes/front/FrontSceneFixture.h"

namespace phase_8_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

constexpr double kFrame = Harness::kFrame;
constexpr int kPizza = 3;
const std::string kPizzaImage = "Phase_8_Pizza_3.png";
const std::string kOpen = "Phase_8_pizza_ani_1.png";
const std::string kClosed = "Phase_8_pizza_ani_3.png";
// All three stops lie at y = 251; only x changes on the ride from -300 through 491 to 1300.
constexpr Vec2 kStart{-300, 251};
constexpr Vec2 kInFront{491, 251};
constexpr Vec2 kOffScreen{1300, 251};

class Phase_8Test : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        // Chosen before the scene is created; the 3 matches the pizza image expected in each box.
        which_pizza = kPizza;
        h.run(Phase_8::createScene());
        scene = h.layer<Phase_8>();
        // If this fails, GoogleTest does not run the test body, so scene is never used while null.
        ASSERT_NE(scene, nullptr);
    }

    /// Past the start-up guard, with the first box in front of the player.
    void settle() { advanceTo(4.5); }

    void tapBox() { tapNode(box()); }

    // The call itself uses up game time, so a check placed after it sees a later frame than one
    // placed before it.
    bool beltRuns() { return ::beltRuns(h, *scene); }
    bool listening() const { return scene->touch_listener->isEnabled(); }
    // Counted from 1, like the pizza below. After a closing it names the next box as soon as
    // pizza_count rises, 3 s after the tap.
    Sprite* box() const { return scene->boxes[scene->pizza_count]; }
    Sprite* pizza() const { return scene->pizzas[scene->pizza_count]; }

    /// The hand is visible and slides between (512, 300) and (512, 260), over the box.
    void expectHintAtBox() const { expectHandSlidingAt(*help_level_8, {512, 300}); }

    /// The box `count` is open with its pizza inside, at `at`.
    void expectOpenBox(int count, Vec2 at) const {
        Sprite* b = scene->boxes[count];
        Sprite* p = scene->pizzas[count];
        EXPECT_EQ(b->getImageFile(), kOpen);
        EXPECT_EQ(b->getTag(), count);
        EXPECT_EQ(b->getPosition(), at);
        EXPECT_EQ(p->getImageFile(), kPizzaImage);
        EXPECT_EQ(p->getParent(), b);
        // The pizza is a child of the box, so this place is relative to the box and holds wherever
        // the box is on its ride.
        EXPECT_EQ(p->getPosition(), Vec2(138, 78));
    }

    /// Taps the current box now and follows everything it sets going until touches return
    /// (7.5 s, or 3 s after the fourth box).
    void playClose() {
        // The ASSERTs below end only this function, not the test that called it; they are allowed
        // because it returns nothing.
        const double t0 = h.time();
        const int count = scene->pizza_count;
        const bool last = count == 4;
        const bool shownBefore = scene->next_button->isVisible();
        const std::size_t vocalsBefore = playedAt(kVocals).size();
        const std::size_t fullBefore = playedAt({"cheer.mp3"}).size();
        Sprite* closed = box();
        Sprite* boxed = pizza();

        // Worked out before the press, because the box starts to roll at once and the release
        // should be at the point that was pressed.
        const Vec2 at = h.centreOf(closed);
        // No frame passes between the press and the checks after it, so they prove that the box
        // reacts to the touch going down, not to its release.
        h.press(at);
        EXPECT_TRUE(h.effectsPlayed(t0).empty()) << "no tap sound on the box";
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_level_8->hint_hand->isVisible());
        EXPECT_EQ(closed->getImageFile(), kClosed);
        // Closing takes the pizza out of view by position, to somewhere from 9000 up to but not
        // including 10000 on both axes. Only the range is checked, not an exact point.
        EXPECT_GE(boxed->getPositionX(), 9000);
        EXPECT_LT(boxed->getPositionX(), 10000);
        EXPECT_GE(boxed->getPositionY(), 9000);
        EXPECT_LT(boxed->getPositionY(), 10000);
        ASSERT_NE(help_level_8->burst_particle, nullptr);
        // A fixed point, not the box's own position: it stays the same when the fourth box is
        // tapped again further to the right.
        EXPECT_EQ(help_level_8->burst_particle->getPosition(), Vec2(512, 251));

        // The burst comes on the next frame, its cheer the only sound; box and belt are on
        // their way at once.
        h.step();
        h.release(at);
        const std::vector<std::string> played = h.effectsPlayed(t0);
        ASSERT_EQ(played.size(), 1u);
        // Either of two cheers may be played, so both are accepted, while the size check above
        // rules out a second sound.
        EXPECT_TRUE(played[0] == kCheers[0] || played[0] == kCheers[1]) << played[0];
        EXPECT_NEAR(playedAt(kCheers).back(), t0 + kFrame, 1e-3);
        // Holds for a repeated tap as well, since that box is already to the right of 491 when it
        // is tapped.
        EXPECT_GT(closed->getPositionX(), kInFront.x);
        EXPECT_FLOAT_EQ(closed->getPositionY(), 251);
        EXPECT_TRUE(beltRuns());

        if (last) {
            // The praise at 2 s, the sparkle and the next button at 3 s; the belt runs on.
            advanceTo(t0 + 3.0 - kFrame);
            // On a repeated closing the button is out already, so the earlier state is compared
            // instead of expecting it hidden.
            EXPECT_EQ(scene->next_button->isVisible(), shownBefore);
            EXPECT_FALSE(listening());
            const std::vector<double> vocals = playedAt(kVocals);
            ASSERT_EQ(vocals.size(), vocalsBefore + 1);
            EXPECT_NEAR(vocals.back(), t0 + 2.0, 1e-3);
            h.step();
            EXPECT_TRUE(scene->next_button->isVisible());
            EXPECT_TRUE(listening());
            const std::vector<double> full = playedAt({"cheer.mp3"});
            // One more than before the tap, so the first closing expects 1 and a repeat expects 2.
            ASSERT_EQ(full.size(), fullBefore + 1);
            EXPECT_NEAR(full.back(), t0 + 3.0, 1e-3);
            EXPECT_FALSE(help_level_8->hint_hand->isVisible());
            EXPECT_TRUE(beltRuns());
            EXPECT_EQ(scene->pizza_count, 4) << "no fifth box";
            return;
        }

        // The next box comes at 3 s, moves at 3.5 s and is in front of the player at 7.5 s.
        advanceTo(t0 + 3.0 - kFrame);
        EXPECT_EQ(scene->pizza_count, count);
        h.step();
        ASSERT_EQ(scene->pizza_count, count + 1);
        expectOpenBox(count + 1, kStart);
        advanceTo(t0 + 3.5 - kFrame);
        EXPECT_EQ(box()->getPosition(), kStart);
        // The closed box needs 5 s to reach 1300, so for a while it and the next box, which sets
        // off at 3.5 s, are both on the belt.
        advanceTo(t0 + 5.0 + kFrame);
        EXPECT_EQ(closed->getPosition(), kOffScreen);
        advanceTo(t0 + 7.5 - kFrame);
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_level_8->hint_hand->isVisible());
        // Starts one frame before 7.5 s and still finds the belt moving. The time the call takes
        // brings the game to 7.5 s, where the box has arrived, touches are back and the belt
        // stands.
        EXPECT_TRUE(beltRuns());
        EXPECT_EQ(box()->getPosition(), kInFront);
        EXPECT_TRUE(listening());
        EXPECT_FALSE(beltRuns());
        expectHintAtBox();
        EXPECT_EQ(playedAt(kVocals).size(), vocalsBefore);
        EXPECT_FALSE(scene->next_button->isVisible());
    }

    /// The four boxes closed, without looking; touches are back.
    void closeAll() {
        for (int n = 1; n <= 4; ++n) {
            tapBox();
            // Each wait covers that box's lock, 25.5 s in total; a shorter one would make the next
            // tap go unanswered.
            h.advance(n < 4 ? 7.5 : 3.0);
        }
    }

    Phase_8* scene = nullptr;
};

TEST_F(Phase_8Test, OpensWithTheFirstBoxRidingIn) {
    EXPECT_TRUE(h.logContains("LEvel Screen1"));
    EXPECT_EQ(scene->pizza_count, 1);
    expectOpenBox(1, kStart);
    // The lookup by image leads to the first box, which ties the open picture on screen to slot 1
    // of the array.
    EXPECT_EQ(h.find(kOpen), scene->boxes[1]);
    EXPECT_EQ(h.find("Phase_7_bg.png"), scene->bg);
    EXPECT_EQ(scene->belt_a->getPosition(), Vec2(1115, 158));
    EXPECT_EQ(scene->belt_b->getPosition(), Vec2(-930, 158));
    EXPECT_EQ(scene->belt_a->getAnchorPoint(), Vec2(1, 0.5f));
    EXPECT_EQ(scene->roller_back->getPosition(), Vec2(516, 71));
    const float wheels[4] = {136, 438, 720, 1011};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(scene->roller_wheels[i]->getPosition(), Vec2(wheels[i], 48));
    EXPECT_EQ(scene->next_button->getPosition(), Vec2(1015, 699));
    EXPECT_FALSE(scene->next_button->isVisible());
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(scene->bg->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(scene->roller_back->getScaleX(), 1.2f);

    advanceTo(0.5);
    EXPECT_EQ(scene->boxes[1]->getPosition(), kStart);
    EXPECT_TRUE(beltRuns());
    advanceTo(4.5 - kFrame);
    EXPECT_FALSE(help_level_8->hint_hand->isVisible());
    // Again the call bridges the last frame of the guard: the belt still runs when it starts, and
    // the box is in place when it ends.
    EXPECT_TRUE(beltRuns());
    EXPECT_EQ(scene->boxes[1]->getPosition(), kInFront);
    EXPECT_FALSE(beltRuns());
    expectHintAtBox();
    EXPECT_FALSE(isFullAdDisplay) << "no ad check when boxing";
}

TEST_F(Phase_8Test, FourBoxesAreClosedOneAtATimeAndTheLastBringsTheNextButton) {
    settle();
    // Slot 0 is unused, so the index equals the box number. The pointers are needed because box()
    // moves on during playClose().
    Sprite* closed[5] = {};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(scene->pizza_count, n);
        ASSERT_EQ(box()->getPosition(), kInFront);
        closed[n] = box();
        playClose();
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(closed[n]->getImageFile(), kClosed);

    // The last box leaves the screen and the belt never stops.
    h.advance(2.0 + kFrame);
    EXPECT_EQ(closed[4]->getPosition(), kOffScreen);
    h.advance(20);
    EXPECT_TRUE(beltRuns());
    EXPECT_EQ(scene->pizza_count, 4);
}

TEST_F(Phase_8Test, TheLastBoxStaysLiveAndClosingItAgainRepeatsThePraise) {
    settle();
    for (int n = 1; n <= 4; ++n)
        playClose();
    ASSERT_TRUE(scene->next_button->isVisible());
    Sprite* last = box();
    // At 3 s of its 5 s ride the box is past 491 but not yet gone.
    ASSERT_GT(last->getPositionX(), kInFront.x) << "on its way off the screen";

    // Tapped where it rides now, it closes once more: sparkle and voice again.
    playClose();
    EXPECT_EQ(playedAt(kVocals).size(), 2u);
    EXPECT_EQ(playedAt({"cheer.mp3"}).size(), 2u);
    EXPECT_EQ(box(), last);
}

TEST_F(Phase_8Test, TouchesDuringTheGuardOrALockDoNothing) {
    const auto nothingHappens = [&] {
        const double since = h.time();
        // Taken relative to the box, so it stays the same while the box rides; a closing would
        // throw it out to 9000 or more.
        const Vec2 at = pizza()->getPosition();
        tapBox();
        tapNode(scene->next_button);  // hidden
        h.tap({300, 600});            // nothing there
        h.step();
        EXPECT_TRUE(h.effectsPlayed(since).empty());
        EXPECT_EQ(box()->getImageFile(), kOpen);
        EXPECT_EQ(pizza()->getPosition(), at);
    };

    h.step();
    nothingHappens();  // the start-up guard, the box still on its way
    advanceTo(4.5 - 2 * kFrame);
    nothingHappens();

    settle();
    tapBox();
    // The tap came at 4.5 s and locks touches until 12 s. At 11.5 s the second box exists and is
    // still riding in, so a touch on it must have no effect.
    advanceTo(4.5 + 7.0);
    ASSERT_EQ(scene->pizza_count, 2);
    nothingHappens();  // the lock; the second box stays open
    EXPECT_FALSE(listening());
}

TEST_F(Phase_8Test, TheBoxIsTappedAnywhereInItsBox) {
    settle();
    struct Hit {
        // A point of the box's bounding box (0 = min, 1 = max on each axis), moved by `off`.
        float fx, fy;
        Vec2 off;  // layer units
        bool closes;
    };
    // The hits lie half a unit inside the corners and the misses 1.5 units outside the edges. With
    // the three hits first, boxes 1 to 3 are used up and the misses are tried on the open fourth
    // box.
    const Hit hits[] = {
        {0.5f, 0.5f, {0, 0}, true},   {0, 0, {0.5f, 0.5f}, true},  {1, 1, {-0.5f, -0.5f}, true},
        {0, 0.5f, {-1.5f, 0}, false}, {1, 0.5f, {1.5f, 0}, false}, {0.5f, 1, {0, 1.5f}, false},
        {0.5f, 0, {0, -1.5f}, false},
    };
    for (const Hit& hit : hits) {
        // Read afresh for each row, because after a hit box() is a different sprite.
        const hearth::Rect r = box()->getBoundingBox();
        // For example, fx = 1 with an offset of -0.5 gives min + width - 0.5, just inside the
        // right edge.
        const Vec2 at(r.getMinX() + hit.fx * r.size.width + hit.off.x,
                      r.getMinY() + hit.fy * r.size.height + hit.off.y);
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        h.tap(scene->convertToWorldSpace(at));
        EXPECT_EQ(!listening(), hit.closes);
        EXPECT_EQ(box()->getImageFile() == kClosed, hit.closes);
        if (hit.closes) {
            h.advance(7.5);
            ASSERT_TRUE(listening());
        }
    }
}

TEST_F(Phase_8Test, WholeSceneForAMinuteLogsNoWarning) {
    settle();
    closeAll();
    // The fourth box is closed a second time, so the repeated praise is part of the run; its 3 s
    // lock has to pass before the next button can be tapped.
    tapBox();
    h.advance(3.0);
    h.tapImage("Level_next_btn.png");
    expectQuietMinute(h);
}

}  // namespace phase_8_test
