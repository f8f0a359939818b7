/*
 * Runs the oven scene in a test harness and holds it to a timetable, from the first pizza rolling
 * in to the next button that follows the fourth. The fixture builds the scene; its playBake()
 * turns the knob once and walks the clock forward, looking at each event around the moment it is
 * due. Times inside a bake are offsets from the turn, so its checks have to stay in ascending
 * order. The knob answers only after the 4.5 s start-up guard and between locks, which is why the
 * tests settle first and wait out a lock before the next turn.
 */
#include "game/scenes/production/Phase_7.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/frame/helper_class.h"
#include "hearth/input/EventListener.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "tests/game/scenes/SceneTestSupport.h"
#include "tests/game/scenes/front/FrontSceneFixture.h"

namespace phase_7_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

constexpr double kFrame = Harness::kFrame;
constexpr int kPizza = 2;
const std::string kRaw = "Level_main_pizza_2.png";
const std::string kBaked = "Level_main_pizza_2_backed.png";
// The three stops share y = 165, so a pizza moves along x alone: 491, then 930, then 1300.
constexpr Vec2 kInOven{491, 165};
constexpr Vec2 kOutOfOven{930, 165};
constexpr Vec2 kOffScreen{1300, 165};

class Phase_7Test : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        // Has to be set before createScene(), because the raw and baked images expected below
        // carry this same 2 in their names.
        which_pizza = kPizza;
        h.run(Phase_7::createScene());
        scene = h.layer<Phase_7>();
        // A fatal failure in SetUp() makes GoogleTest skip the test body, so the tests can use
        // scene without checking it again.
        ASSERT_NE(scene, nullptr);
    }

    /// Past the start-up guard, with the first pizza in the oven.
    void settle() { advanceTo(4.5); }

    // Looks the knob up by its image and taps its centre as it appears on screen, so the touch
    // takes the same route as a player's and also depends on the scene drawing the knob.
    void turnKnob() { h.tap(h.centreOf(h.find("Phase_7_owen_button.png"))); }

    // The leading :: is needed: without it the name would find this member instead of the free
    // function. A call also lets game time pass. Several checks rely on that, reading the state of
    // one frame before a deadline, calling this, and then expecting the state at the deadline.
    bool beltRuns() { return ::beltRuns(h, *scene); }
    bool listening() const { return scene->touch_listener->isEnabled(); }
    // Slots are used from 1 to 4, matching pizza_count. The result changes as soon as the count
    // goes up, so keep the pointer if you need to follow one pizza for longer.
    Sprite* pizza() const { return scene->pizzas[scene->pizza_count]; }

    /// The hand is visible and slides between (709, 300) and (709, 260), over the knob.
    void expectHintAtKnob() const { expectHandSlidingAt(*help_level_7, {709, 300}); }

    /// Turns the knob now and follows everything it sets going until touches return
    /// (11.5 s, or 8 s after the fourth pizza). Returns the game time of the turn.
    double playBake() {
        const double t0 = h.time();
        const int count = scene->pizza_count;
        const bool last = count == 4;
        const bool shownBefore = scene->next_button->isVisible();
        const std::size_t vocalsBefore = playedAt(kVocals).size();
        // Taken before the turn because pizza() names the next pizza from 6.5 s on, while this one
        // is still checked at 8.5 s.
        Sprite* baked = pizza();
        Sprite* puffs[3] = {scene->smoke_puffs[0], scene->smoke_puffs[1], scene->smoke_puffs[2]};
        const Vec2 from = baked->getPosition();

        turnKnob();
        EXPECT_EQ(h.effectsPlayed(t0), std::vector<std::string>{"tap button.mp3"});
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_level_7->hint_hand->isVisible());
        EXPECT_EQ(baked->getImageFile(), kBaked);
        EXPECT_EQ(scene->oven_light->getImageFile(), "Phase_7_owen_button_green.png");
        EXPECT_NE(help_level_7->burst_particle, nullptr);
        // EXPECT does not stop the function, and ASSERT cannot be used here because it needs a
        // void return type. Pointers and lists are therefore tested before they are used.
        if (help_level_7->burst_particle != nullptr) {
            EXPECT_EQ(help_level_7->burst_particle->getPosition(), Vec2(518, 247));
        }

        // The knob turns to 50 and back to -50 after 2.75 s; the pizza waits in the oven.
        advanceTo(t0 + 0.25 + kFrame);
        // A swing of 100 degrees, from -50 to 50, in a quarter of a second. The extra frame lets
        // the movement finish before the exact comparison.
        EXPECT_FLOAT_EQ(scene->oven_knob->getRotation(), 50);
        EXPECT_FALSE(beltRuns());
        advanceTo(t0 + 2.75 + kFrame);
        // The list covers the whole game so far, earlier bakes included, so only its last entry
        // belongs to this turn.
        const std::vector<double> cheers = playedAt(kCheers);
        EXPECT_FALSE(cheers.empty());
        if (!cheers.empty()) {
            EXPECT_NEAR(cheers.back(), t0 + 2.75, 1e-3);
        }
        // One frame before the 3 s mark nothing may have moved yet. The beltRuns() call that ends
        // this group carries the game over the mark, so the red lamp can be expected right after
        // it.
        advanceTo(t0 + 3.0 - kFrame);
        EXPECT_EQ(baked->getPosition(), from);
        EXPECT_EQ(scene->oven_light->getImageFile(), "Phase_7_owen_button_green.png");
        EXPECT_FALSE(beltRuns());

        // At 3 s the lamp goes red, the belt starts and the pizza rolls out.
        EXPECT_EQ(scene->oven_light->getImageFile(), "Phase_7_owen_button_red.png");
        EXPECT_TRUE(beltRuns());
        // The knob is still short of -50 one frame before 3.25 s and exactly there at 3.25 s, the
        // same frame in which the steam appears.
        advanceTo(t0 + 3.25 - kFrame);
        EXPECT_GT(scene->oven_knob->getRotation(), -50);
        for (Sprite* puff : puffs)
            EXPECT_FALSE(puff->isVisible());
        h.step();
        EXPECT_FLOAT_EQ(scene->oven_knob->getRotation(), -50);
        for (Sprite* puff : puffs) {
            EXPECT_TRUE(puff->isVisible());
            EXPECT_EQ(puff->getParent(), baked) << "the steam rides with its pizza";
        }
        advanceTo(t0 + 4.5 + kFrame);
        EXPECT_EQ(baked->getPosition(), kOutOfOven);
        advanceTo(t0 + 5.5 - kFrame);
        EXPECT_EQ(baked->getPosition(), kOutOfOven);
        // The pizza covers 491 to 930 between 3 s and 4.5 s, then rests until 5.5 s. Two frames
        // later it must have left 930, which shows that the rest has ended.
        h.step(2);
        EXPECT_GT(baked->getPositionX(), kOutOfOven.x) << "and on after a second";

        if (!last) {
            // The next pizza comes at 6.5 s and is in the oven at 11 s.
            advanceTo(t0 + 6.5 - kFrame);
            EXPECT_EQ(scene->pizza_count, count);
            h.step();
            EXPECT_EQ(scene->pizza_count, count + 1);
            EXPECT_EQ(pizza()->getImageFile(), kRaw);
            EXPECT_EQ(pizza()->getTag(), count + 1);
            EXPECT_EQ(pizza()->getPosition(), Vec2(-300, 165));
            // The new pizza stands at -300 for half a second, then needs 4 s to reach 491 at 11 s,
            // the same ride as the opening one from 0.5 s to 4.5 s.
            advanceTo(t0 + 7.0 - kFrame);
            EXPECT_EQ(pizza()->getPosition(), Vec2(-300, 165));
            // 8 s is the moment by which the last pizza would have brought both the voice and the
            // button, so looking here proves that an earlier pizza brings neither.
            advanceTo(t0 + 8.0);
            EXPECT_EQ(vocalsBefore, playedAt(kVocals).size());
            EXPECT_FALSE(scene->next_button->isVisible());
        } else {
            // The praise at 7 s, the sparkle and the next button at 8 s.
            advanceTo(t0 + 8.0 - kFrame);
            // Compared with the state before the turn, not with false, so the check also holds
            // when the button is already out.
            EXPECT_EQ(scene->next_button->isVisible(), shownBefore);
            EXPECT_FALSE(listening());
            const std::vector<double> vocals = playedAt(kVocals);
            EXPECT_EQ(vocals.size(), vocalsBefore + 1);
            if (!vocals.empty()) {
                EXPECT_NEAR(vocals.back(), t0 + 7.0, 1e-3);
            }
            h.step();
            EXPECT_TRUE(scene->next_button->isVisible());
            EXPECT_TRUE(listening());
            EXPECT_NEAR(playedAt({"cheer.mp3"}).back(), t0 + 8.0, 1e-3);
            EXPECT_FALSE(help_level_7->hint_hand->isVisible());
            EXPECT_EQ(scene->pizza_count, 4) << "no fifth pizza";
            return t0;
        }
        advanceTo(t0 + 8.5 + kFrame);
        EXPECT_EQ(baked->getPosition(), kOffScreen);
        advanceTo(t0 + 11.0 + kFrame);
        EXPECT_EQ(pizza()->getPosition(), kInOven);
        // The pizza has been in place since 11 s, but touches and the hand wait for another half
        // second.
        advanceTo(t0 + 11.5 - kFrame);
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_level_7->hint_hand->isVisible());
        h.step();
        EXPECT_TRUE(listening());
        EXPECT_FALSE(beltRuns());
        expectHintAtKnob();
        return t0;
    }

    /// The four pizzas baked, without looking; touches are back.
    void bakeAll() {
        for (int n = 1; n <= 4; ++n) {
            turnKnob();
            // The wait must match the lock, or the next turn would be ignored: three times 11.5 s
            // and once 8 s, 42.5 s in all.
            h.advance(n < 4 ? 11.5 : 8.0);
        }
    }

    Phase_7* scene = nullptr;
};

TEST_F(Phase_7Test, OpensWithTheFirstPizzaRidingIntoTheOven) {
    EXPECT_TRUE(h.logContains("LEvel Screen1"));
    EXPECT_EQ(scene->pizza_count, 1);
    EXPECT_EQ(pizza()->getImageFile(), kRaw);
    EXPECT_EQ(pizza()->getTag(), 1);
    EXPECT_EQ(pizza()->getPosition(), Vec2(-300, 165));
    const Vec2 puffs[3] = {{68, 203}, {146, 180}, {232, 203}};
    for (int i = 0; i < 3; ++i) {
        Sprite* puff = scene->smoke_puffs[i];
        EXPECT_EQ(puff->getParent(), pizza());
        EXPECT_EQ(puff->getPosition(), puffs[i]);
        EXPECT_FALSE(puff->isVisible());
    }
    // The oven is drawn above the pizzas.
    for (Sprite* part : {scene->oven, scene->oven_knob, scene->oven_light, scene->oven_needle})
        EXPECT_EQ(part->getLocalZOrder(), 2);
    EXPECT_EQ(pizza()->getLocalZOrder(), 0);
    EXPECT_FLOAT_EQ(scene->oven_knob->getRotation(), -50);
    EXPECT_EQ(scene->oven_light->getImageFile(), "Phase_7_owen_button_red.png");
    EXPECT_EQ(scene->belt_a->getPosition(), Vec2(1115, 158));
    EXPECT_EQ(scene->belt_b->getPosition(), Vec2(-930, 158));
    EXPECT_EQ(scene->roller_back->getPosition(), Vec2(516, 71));
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(scene->roller_back->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(scene->bg->getScaleX(), 1.2f);
    EXPECT_FALSE(scene->next_button->isVisible());
    EXPECT_FALSE(isFullAdDisplay);

    advanceTo(0.5);
    EXPECT_EQ(pizza()->getPosition(), Vec2(-300, 165));
    EXPECT_TRUE(beltRuns());

    // The steam animates already, unseen.
    std::set<std::string> frames;
    // The set drops repeats, so it ends up equal to the expected three names only if each was
    // shown at least once and no other image was.
    for (int i = 0; i < 40; ++i) {
        h.step();
        frames.insert(scene->smoke_puffs[1]->getImageFile());
    }
    EXPECT_EQ(frames, (std::set<std::string>{"Phase_7_smoke_ani_1.png", "Phase_7_smoke_ani_2.png",
                                             "Phase_7_smoke_ani_3.png"}));

    EXPECT_GT(pizza()->getPositionX(), -300);
    advanceTo(4.5 - kFrame);
    EXPECT_FALSE(help_level_7->hint_hand->isVisible());
    h.step();
    EXPECT_EQ(pizza()->getPosition(), kInOven);
    EXPECT_FALSE(beltRuns());
    expectHintAtKnob();
    EXPECT_FALSE(isFullAdDisplay) << "no ad check in the oven";
}

TEST_F(Phase_7Test, FourPizzasAreBakedOneAtATimeAndTheLastBringsTheNextButton) {
    settle();
    // Indexed like the scene's pizzas, so slot 0 stays empty. The pointers are kept to confirm at
    // the end that no later bake changed an earlier pizza.
    Sprite* baked[5] = {};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(scene->pizza_count, n);
        ASSERT_EQ(pizza()->getPosition(), kInOven);
        baked[n] = pizza();
        playBake();
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(baked[n]->getImageFile(), kBaked);

    // The belt stops 11.5 s after the last turn too, and the last pizza leaves the screen.
    const double t0 = h.time() - 8.0;
    advanceTo(t0 + 11.5 - kFrame);
    // The first call starts one frame before 11.5 s and still sees movement; the second looks from
    // 11.5 s on and must see none.
    EXPECT_TRUE(beltRuns());
    EXPECT_FALSE(beltRuns());
    EXPECT_EQ(baked[4]->getPosition(), kOffScreen);
    h.advance(20);
    EXPECT_EQ(scene->pizza_count, 4);
    EXPECT_FALSE(beltRuns());
}

TEST_F(Phase_7Test, TheKnobStaysLiveAfterTheLastPizzaAndBakesItAgain) {
    settle();
    for (int n = 1; n <= 3; ++n)
        playBake();
    playBake();
    ASSERT_TRUE(scene->next_button->isVisible());
    Sprite* last = pizza();
    ASSERT_GT(last->getPositionX(), kOutOfOven.x) << "on its way off the screen";

    // The fourth pizza rides back to the oven's mouth and off again; the last-pizza
    // branch plays once more.
    const double t0 = h.time();
    // playBake() does not fit this turn: it expects a resting pizza and a still belt, but the
    // pizza is rolling until 8.5 s after the previous turn and the belt runs until 11.5 s.
    turnKnob();
    EXPECT_EQ(last->getImageFile(), kBaked);
    EXPECT_FALSE(listening());
    advanceTo(t0 + 4.5 + kFrame);
    EXPECT_EQ(last->getPosition(), kOutOfOven);
    advanceTo(t0 + 8.0 + kFrame);
    EXPECT_TRUE(listening());
    // Two in total, one for each time the last-pizza branch ran; the first three bakes add none.
    EXPECT_EQ(playedAt(kVocals).size(), 2u);
    EXPECT_EQ(playedAt({"cheer.mp3"}).size(), 2u);
    EXPECT_EQ(scene->pizza_count, 4);
    advanceTo(t0 + 8.5 + kFrame);
    EXPECT_EQ(last->getPosition(), kOffScreen);
}

TEST_F(Phase_7Test, TouchesDuringTheGuardOrALockDoNothing) {
    const auto nothingHappens = [&] {
        // Only sounds from here on count, so the lambda can be called again after a turn that did
        // play some.
        const double since = h.time();
        const std::string image = pizza()->getImageFile();
        turnKnob();
        h.tap(h.centreOf(scene->next_button));  // hidden
        h.tap({300, 600});                      // nothing there
        h.step();
        EXPECT_TRUE(h.effectsPlayed(since).empty());
        EXPECT_EQ(pizza()->getImageFile(), image);
        EXPECT_FLOAT_EQ(scene->oven_knob->getRotation(), -50);
        EXPECT_EQ(scene->oven_light->getImageFile(), "Phase_7_owen_button_red.png");
    };

    h.step();
    nothingHappens();  // the start-up guard, the pizza still on its way
    advanceTo(4.5 - 2 * kFrame);
    nothingHappens();
    EXPECT_EQ(pizza()->getImageFile(), kRaw);

    advanceTo(4.5);
    const double t0 = h.time();
    turnKnob();
    // The second pizza reached the oven at 11 s, yet the lock lasts until 11.5 s. A touch that got
    // through now would turn it from raw to baked.
    advanceTo(t0 + 11.0);
    ASSERT_EQ(scene->pizza_count, 2);
    nothingHappens();  // the lock; the second pizza stays raw
    EXPECT_EQ(pizza()->getImageFile(), kRaw);
}

TEST_F(Phase_7Test, TheKnobIsTurnedAnywhereInItsBox) {
    settle();
    // Read once for the whole table, since the knob is back at -50 after each bake and its box is
    // then the same.
    const hearth::Rect box = scene->oven_knob->getBoundingBox();
    struct Hit {
        Vec2 at;  // layer units
        bool turns;
    };
    const Hit hits[] = {
        {{box.getMidX(), box.getMidY()}, true},
        // Its corners count though they lie outside the turned knob itself.
        {{box.getMinX() + 0.5f, box.getMinY() + 0.5f}, true},
        {{box.getMaxX() - 0.5f, box.getMaxY() - 0.5f}, true},
        {{box.getMinX() - 1.5f, box.getMidY()}, false},
        {{box.getMaxX() + 1.5f, box.getMidY()}, false},
        {{box.getMidX(), box.getMaxY() + 1.5f}, false},
        {{box.getMidX(), box.getMinY() - 1.5f}, false},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(testing::Message() << hit.at.x << ", " << hit.at.y);
        // The table is in layer units and the layer is scaled, so points are converted before the
        // tap. At the x scale of 0.85, a miss by 1.5 units is about 1.3 on screen.
        h.tap(scene->convertToWorldSpace(hit.at));
        EXPECT_EQ(!listening(), hit.turns);
        EXPECT_EQ(scene->oven_light->getImageFile() == "Phase_7_owen_button_green.png", hit.turns);
        if (hit.turns) {
            // The three hits bake pizzas 1 to 3, so each lock is the long one, and the misses that
            // follow are tried with the fourth pizza waiting.
            h.advance(11.5);
            ASSERT_TRUE(listening());
        }
    }
}

TEST_F(Phase_7Test, WholeSceneForAMinuteLogsNoWarning) {
    settle();
    bakeAll();
    // A fifth turn sends the last-pizza branch through a second time before the scene is left by
    // its next button.
    turnKnob();
    h.advance(8.0);
    h.tapImage("Level_next_btn.png");
    expectQuietMinute(h);
}

}  // namespace phase_7_test
