#include "game/scenes/production/Phase_5.h"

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

namespace phase_5_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

constexpr double kFrame = Harness::kFrame;

constexpr const char* kChilliLever = "Phasse_5_machine_handel_1.png";
constexpr const char* kMayoLever = "Phasse_5_machine_handel_2.png";

/// One pull of a lever and everything it sets going, in seconds after the pull.
struct Pull {
    bool chilli;
    Vec2 burstAt;      // the reward particles, bursting 2.75 s in
    Vec2 plateTo;      // the base rolls here from 2.75 s on, arriving 1.5 s later
    double lock;       // until touches return
    double beltStops;  // negative: the belt keeps running
    Vec2 hintTop;      // the hand appears here when the lock ends (not after the last base)
    bool last;         // the last base: celebration, praise and the next button
};

const Pull kChilli{true, {212, 487}, {742, 156}, 4.5, 4.5, {890, 520}, false};
const Pull kMayo{false, {746, 448}, {1300, 156}, 6.0, 6.0, {360, 520}, false};
const Pull kLastMayo{false, {746, 448}, {1300, 156}, 3.0, -1, {}, true};

class Phase_5Test : public FrontSceneTest {
protected:
    void SetUp() override {
        FrontSceneTest::SetUp();
        which_pizza = 2;  // the toppings scene after this one needs a chosen pizza
        h.run(Phase_5::createScene());
        scene = h.layer<Phase_5>();
        ASSERT_NE(scene, nullptr);
    }

    /// Past the start-up guard, with the first base under the chilli head.
    void settle() { advanceTo(3.5); }

    bool beltRuns() { return ::beltRuns(h, *scene); }
    bool listening() const { return scene->touch_listener->isEnabled(); }
    Sprite* plate() const { return scene->plates[scene->pizza_count]; }
    void pullLever(bool chilli) { h.tapImage(chilli ? kChilliLever : kMayoLever); }

    /// The hand is visible and slides between `top` and 40 below it, pointing down-left.
    void expectHintAt(Vec2 top) const { expectHandSlidingAt(*help_level_5, top); }

    /// Pulls the lever of `p` now and follows what it sets going until touches return.
    /// Returns the game time of the pull.
    double playPull(const Pull& p) {
        const bool beltBefore = beltRuns();
        const double t0 = h.time();
        const int count = scene->pizza_count;
        const int stepBefore = scene->step;
        Sprite* base = plate();
        const Vec2 from = base->getPosition();
        Sprite* lever = p.chilli ? scene->chilli_handle : scene->mayo_handle;
        Sprite* spout = p.chilli ? scene->chilli_spout : scene->mayo_spout;
        Sprite* sauce = p.chilli ? scene->chilli_layer : scene->mayo_layer;
        const std::string frame1 =
            p.chilli ? "Phasse_5_chilli_ani_machine_1.png" : "Phasse_5_mayonise_machine_ani_1.png";
        const std::string frame2 =
            p.chilli ? "Phasse_5_chilli_ani_machine_2.png" : "Phasse_5_mayonise_machine_ani_2.png";
        // Poured once already when the levers replay on the last plate.
        const float sauceBefore = sauce->getScale();
        const std::size_t vocalsBefore = playedAt(kVocals).size();
        const std::size_t fullBefore = playedAt({"cheer.mp3"}).size();

        pullLever(p.chilli);
        EXPECT_EQ(scene->step, stepBefore == 1 ? 2 : 1);
        EXPECT_EQ(h.effectsPlayed(t0), std::vector<std::string>{"tap button.mp3"});
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_level_5->hint_hand->isVisible());
        EXPECT_NE(help_level_5->burst_particle, nullptr);
        if (help_level_5->burst_particle != nullptr) {
            EXPECT_EQ(help_level_5->burst_particle->getPosition(), p.burstAt);
        }

        // The lever goes down in a quarter second while the head starts pouring.
        advanceTo(t0 + 0.25 - kFrame);
        EXPECT_FALSE(spout->isVisible());
        EXPECT_FLOAT_EQ(sauce->getScale(), sauceBefore);
        advanceTo(t0 + 0.3);
        EXPECT_FLOAT_EQ(lever->getRotation(), 90);
        EXPECT_TRUE(spout->isVisible());
        EXPECT_EQ(spout->getImageFile(), frame1);
        advanceTo(t0 + 0.55);
        EXPECT_EQ(spout->getImageFile(), frame2);
        if (sauceBefore == 0) {
            advanceTo(t0 + 1.5);
            EXPECT_GT(sauce->getScale(), 0.3f);
            EXPECT_LT(sauce->getScale(), 0.7f);
        }
        // Five rounds of two frames, 0.22 s each.
        advanceTo(t0 + 2.4);
        EXPECT_TRUE(spout->isVisible());
        advanceTo(t0 + 2.5);
        EXPECT_FALSE(spout->isVisible());

        // At 2.75 s the sauce has spread, the reward bursts and the base rolls on the belt.
        advanceTo(t0 + 2.75 - kFrame);
        EXPECT_EQ(base->getPosition(), from);
        EXPECT_EQ(beltRuns(), beltBefore);
        EXPECT_FLOAT_EQ(sauce->getScale(), 1);
        const std::vector<double> cheers = playedAt(kCheers);
        EXPECT_FALSE(cheers.empty());
        if (!cheers.empty()) {
            EXPECT_NEAR(cheers.back(), t0 + 2.75, 1e-3);
        }
        EXPECT_TRUE(beltRuns());
        EXPECT_NE(base->getPosition(), from);
        if (!p.chilli && !p.last) {
            EXPECT_EQ(scene->pizza_count, count + 1) << "the next base starts with the belt";
            EXPECT_EQ(plate()->getTag(), count + 1);
            EXPECT_EQ(plate()->getPosition(), Vec2(-300, 179));
        } else {
            EXPECT_EQ(scene->pizza_count, count);
        }
        advanceTo(t0 + 3.0 + kFrame);
        EXPECT_FLOAT_EQ(lever->getRotation(), 0) << "back up a quarter second after 2.75 s";
        advanceTo(t0 + 4.25);
        EXPECT_EQ(base->getPosition(), p.plateTo);

        if (p.last) {
            EXPECT_EQ(playedAt(kVocals).size(), vocalsBefore + 1);
            EXPECT_NEAR(playedAt(kVocals).back(), t0 + 2.0, 1e-3);
            EXPECT_EQ(playedAt({"cheer.mp3"}).size(), fullBefore + 1);
            EXPECT_NEAR(playedAt({"cheer.mp3"}).back(), t0 + 3.0, 1e-3);
            EXPECT_TRUE(scene->next_button->isVisible());
            EXPECT_TRUE(listening());
            EXPECT_TRUE(beltRuns()) << "the belt never stops after the last base";
            EXPECT_FALSE(help_level_5->hint_hand->isVisible());
            return t0;
        }
        EXPECT_EQ(playedAt(kVocals).size(), vocalsBefore);

        advanceTo(t0 + p.lock - kFrame);
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_level_5->hint_hand->isVisible());
        h.step();
        EXPECT_TRUE(listening());
        EXPECT_EQ(beltRuns(), p.beltStops < 0);
        expectHintAt(p.hintTop);
        return t0;
    }

    /// The four bases, both levers each, leaving the next button shown.
    void sauceAll() {
        for (int base = 1; base <= 4; ++base) {
            pullLever(true);
            h.advance(4.5);
            pullLever(false);
            h.advance(base < 4 ? 6.0 : 3.0);
        }
    }

    Phase_5* scene = nullptr;
};

TEST_F(Phase_5Test, OpensWithTheBeltBringingTheFirstBase) {
    EXPECT_TRUE(h.logContains("LEvel Screen1"));
    EXPECT_EQ(scene->step, 1);
    EXPECT_EQ(scene->pizza_count, 1);
    EXPECT_EQ(plate()->getPosition(), Vec2(-300, 179));
    EXPECT_EQ(plate()->getTag(), 1);
    for (Sprite* sauce : {scene->chilli_layer, scene->mayo_layer}) {
        EXPECT_EQ(sauce->getParent(), plate());
        EXPECT_EQ(sauce->getPosition(), Vec2(130, 64));
        EXPECT_FLOAT_EQ(sauce->getScale(), 0);
    }
    EXPECT_EQ(scene->chilli_layer->getImageFile(), "Phasse_5_chilli_ani_4.png");
    EXPECT_EQ(scene->mayo_layer->getImageFile(), "Phasse_5_mayonise_ani_4.png");
    for (Sprite* spout : {scene->chilli_spout, scene->mayo_spout}) {
        EXPECT_FALSE(spout->isVisible());
        EXPECT_EQ(spout->getLocalZOrder(), 2);
    }
    for (Sprite* lever : {scene->chilli_handle, scene->mayo_handle})
        EXPECT_EQ(lever->getAnchorPoint(), Vec2(0.05f, 0.5f));
    EXPECT_EQ(h.find(kChilliLever), scene->chilli_handle);
    EXPECT_EQ(h.find(kMayoLever), scene->mayo_handle);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(scene->roller_back->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(scene->bg->getScaleX(), 1.0f);
    EXPECT_FALSE(scene->next_button->isVisible());
    EXPECT_FALSE(isFullAdDisplay);

    // Two units a frame while the base rides in.
    const float a = scene->belt_a->getPositionX();
    h.step();
    EXPECT_FLOAT_EQ(scene->belt_a->getPositionX(), a + 2);
    advanceTo(3.5 - kFrame);
    EXPECT_FALSE(help_level_5->hint_hand->isVisible());
    h.step();
    EXPECT_EQ(plate()->getPosition(), Vec2(207, 156));
    EXPECT_FALSE(beltRuns());
    expectHintAt({360, 520});
    EXPECT_FALSE(isFullAdDisplay) << "no ad request in this scene";
}

TEST_F(Phase_5Test, FourBasesGetBothSaucesAndTheLastBringsTheNextButton) {
    settle();
    for (int base = 1; base <= 4; ++base) {
        SCOPED_TRACE(base);
        ASSERT_EQ(scene->pizza_count, base);
        Sprite* done = plate();
        playPull(kChilli);
        playPull(base < 4 ? kMayo : kLastMayo);
        EXPECT_FLOAT_EQ(done->getChildren()[0]->getScale(), 1) << "chilli";
        EXPECT_FLOAT_EQ(done->getChildren()[1]->getScale(), 1) << "mayonnaise";
        if (base < 4) {
            EXPECT_TRUE(playedAt(kVocals).empty());
            advanceTo(h.time() + 0.25);
            EXPECT_EQ(plate()->getPosition(), Vec2(207, 156)) << "the next base is in place";
        }
    }
    EXPECT_EQ(scene->step, 1);
    h.advance(20);
    EXPECT_EQ(scene->pizza_count, 4) << "no fifth base";
    EXPECT_EQ(playedAt(kVocals).size(), 1u);
    EXPECT_TRUE(beltRuns());
}

TEST_F(Phase_5Test, AfterTheLastBaseTheLeversReplayOnTheFourthPlate) {
    settle();
    sauceAll();
    ASSERT_TRUE(scene->next_button->isVisible());
    h.advance(1.25);
    ASSERT_EQ(plate()->getPosition(), Vec2(1300, 156));

    // The chilli lever brings the fourth plate back from off screen under the mayonnaise head.
    // It also stops the belt again at 4.5 s, until the mayonnaise lever starts it for good.
    playPull(kChilli);
    const double t0 = playPull(kLastMayo);
    EXPECT_EQ(playedAt(kVocals).size(), 2u);
    EXPECT_NEAR(playedAt({"cheer.mp3"}).back(), t0 + 3.0, 1e-3);
    EXPECT_EQ(scene->pizza_count, 4);
}

TEST_F(Phase_5Test, TouchesOutOfTurnDuringTheGuardOrALockDoNothing) {
    const auto nothingHappens = [&] {
        const double since = h.time();
        const int step = scene->step;
        pullLever(true);
        pullLever(false);
        h.tap(h.centreOf(scene->next_button));  // hidden
        h.tap({600, 700});                      // nothing there
        h.step();
        EXPECT_TRUE(h.effectsPlayed(since).empty());
        EXPECT_EQ(scene->step, step);
        EXPECT_FALSE(scene->chilli_spout->isVisible());
        EXPECT_FALSE(scene->mayo_spout->isVisible());
    };

    advanceTo(3.5 - 2 * kFrame);
    nothingHappens();  // the start-up guard
    EXPECT_TRUE(listening());

    // Step 1: the mayonnaise lever is dead.
    const double since = h.time();
    pullLever(false);
    h.step();
    EXPECT_TRUE(h.effectsPlayed(since).empty());
    EXPECT_FLOAT_EQ(scene->mayo_handle->getRotation(), 0);
    EXPECT_EQ(scene->step, 1);

    pullLever(true);
    advanceTo(h.time() + 4.0);
    nothingHappens();  // the lock
    h.advance(0.5);
    ASSERT_TRUE(listening());

    // Step 2: the chilli lever is dead, and so is the hidden next button.
    const double later = h.time();
    pullLever(true);
    h.tap(h.centreOf(scene->next_button));
    h.step();
    EXPECT_TRUE(h.effectsPlayed(later).empty());
    EXPECT_TRUE(listening());
    EXPECT_EQ(scene->step, 2);
    EXPECT_EQ(plate()->getPosition(), Vec2(742, 156));
}

TEST_F(Phase_5Test, ALeverIsHitAnywhereInItsBox) {
    settle();
    struct Hit {
        bool chilli;
        float dx, dy;  // from the box's corner
        bool pulls;
    };
    // Each lever's misses come while it is its turn, then the hit that passes the turn on.
    const Hit hits[] = {
        {true, -1, 0.1f, false},  {true, 0.1f, -1, false},  {true, 0.1f, 0.1f, true},
        {false, 1, -0.1f, false}, {false, -0.1f, 1, false}, {false, -0.1f, -0.1f, true},
    };
    for (const Hit& hit : hits) {
        Sprite* lever = hit.chilli ? scene->chilli_handle : scene->mayo_handle;
        const hearth::Rect box = lever->getBoundingBox();
        // The chilli lever is tried at its lower left corner, the mayonnaise one at its upper
        // right, each just inside and just outside.
        const Vec2 at = hit.chilli ? Vec2(box.getMinX() + hit.dx, box.getMinY() + hit.dy)
                                   : Vec2(box.getMaxX() + hit.dx, box.getMaxY() + hit.dy);
        SCOPED_TRACE(testing::Message()
                     << (hit.chilli ? "chilli " : "mayo ") << at.x << ", " << at.y);
        const int step = scene->step;
        h.tap(scene->convertToWorldSpace(at));
        EXPECT_EQ(scene->step != step, hit.pulls);
        if (hit.pulls) {
            h.advance(hit.chilli ? 4.5 : 6.0);
            ASSERT_TRUE(listening());
        }
    }
}

TEST_F(Phase_5Test, TheBeltStripsLeapfrogOneAtATime) {
    struct Frame {
        float a, b;            // before the frame
        float aAfter, bAfter;  // after it
    };
    const Frame frames[] = {
        {3198, 1150, 1152 - 2048, 1152},  // a reaches 3200 and goes behind b
        {1000, 3198, 1002, 1002 - 2048},  // b reaches 3200 and goes behind a
        {3199, 3199, 3201 - 2048, 3201},  // both past: only a goes back this frame
        {1153, 3201, 1155, 1155 - 2048},  // and b the frame after
    };
    for (const Frame& f : frames) {
        SCOPED_TRACE(testing::Message() << f.a << ", " << f.b);
        scene->belt_a->setPositionX(f.a);
        scene->belt_b->setPositionX(f.b);
        scene->update(1.0f);  // the frame time plays no part
        EXPECT_FLOAT_EQ(scene->belt_a->getPositionX(), f.aAfter);
        EXPECT_FLOAT_EQ(scene->belt_b->getPositionX(), f.bAfter);
    }
}

TEST_F(Phase_5Test, WholeSceneForAMinuteLogsNoWarning) {
    settle();
    sauceAll();
    pullLever(true);
    h.advance(4.5);
    pullLever(false);
    h.advance(3.0);
    h.tapImage("Level_next_btn.png");
    expectQuietMinute(h, "Phase_6");
}

}  // namespace phase_5_test
