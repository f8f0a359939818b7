#include "game/scenes/production/Phase_1.h"

#include <gtest/gtest.h>

#include <algorithm>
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

namespace phase_1_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

/// The centre of the drop rectangle (569, 303, 50 x 50), in the layer's design units.
constexpr Vec2 kBowl{594, 328};
/// Well short of the bowl, reached from every ingredient without crossing the rectangle.
constexpr Vec2 kShort{800, 600};

/// One ingredient's turn: what is picked up, and what a good drop sets going.
struct Drop {
    const char* image;          // picked up by touching this picture
    Sprite* Phase_1::*carried;  // the sprite that follows the finger
    Vec2 home;                  // where it is when dropped short
    float lock;                 // seconds
    float cheerAfter;           // the reward burst's delay
    Sprite* Phase_1::*poured;   // shown over the bowl half a second after the drop
    float tilt;                 // of the carried bag or bottle while it pours
    float carriedHintTop;       // the hand points into the bowl between this and 40 lower
    bool hintsNext;             // the hand moves on to the next thing to touch
    Vec2 hintTop, hintBottom;
    const char* slidesIn;   // the ingredient that enters for the next step
    const char* bowlShows;  // what the bowl holds once this one is in
    float landsAfter;       // seconds after the drop
};

const Drop kDrops[] = {
    {.image = "Phase_1_flour_bag.png",
     .carried = &Phase_1::flour_bag,
     .home = {1000, 353},
     .lock = 2.75f,
     .cheerAfter = 2.75f,
     .poured = &Phase_1::flour_pour,
     .tilt = -35,
     .carriedHintTop = 340,
     .hintsNext = true,
     .hintTop = {872, 380},
     .hintBottom = {872, 340},
     .slidesIn = nullptr,
     .bowlShows = "Phase_1_bowl_fill_1.png",
     .landsAfter = 2.25f},
    {.image = "Phase_1_egg_tray.png",
     .carried = &Phase_1::dragged_egg,
     .home = {},
     .lock = 1.5f,
     .cheerAfter = 1.25f,
     .poured = &Phase_1::egg_crack,
     .tilt = 0,
     .carriedHintTop = 340,
     .hintsNext = true,
     .hintTop = {855, 550},
     .hintBottom = {855, 510},
     .slidesIn = nullptr,
     .bowlShows = "Phase_1_bowl_fill_2.png",
     .landsAfter = 1.25f},
    {.image = "Phase_1_cheese.png",
     .carried = &Phase_1::cheese,
     .home = {862, 458},
     .lock = 1.25f,
     .cheerAfter = 0.5f,
     .poured = &Phase_1::cheese,
     .tilt = 0,
     .carriedHintTop = 380,
     .hintsNext = false,
     .hintTop = {},
     .hintBottom = {},
     .slidesIn = "Pase_1_sugar_bag.png",
     .bowlShows = "Phase_1_bowl_fill_3.png",
     .landsAfter = 0.5f},
    {.image = "Pase_1_sugar_bag.png",
     .carried = &Phase_1::sugar_bag,
     .home = {1000, 353},
     .lock = 3.5f,
     .cheerAfter = 2.75f,
     .poured = &Phase_1::sugar_pour,
     .tilt = -55,
     .carriedHintTop = 380,
     .hintsNext = false,
     .hintTop = {},
     .hintBottom = {},
     .slidesIn = "Pase_1_salt_bag.png",
     .bowlShows = "Phase_1_bowl_fill_4.png",
     .landsAfter = 2.25f},
    {.image = "Pase_1_salt_bag.png",
     .carried = &Phase_1::salt_bag,
     .home = {1000, 353},
     .lock = 3.5f,
     .cheerAfter = 2.75f,
     .poured = &Phase_1::salt_pour,
     .tilt = -55,
     .carriedHintTop = 380,
     .hintsNext = false,
     .hintTop = {},
     .hintBottom = {},
     .slidesIn = "phase_1_milk_bottle_1.png",
     .bowlShows = "Phase_1_bowl_fill_5.png",
     .landsAfter = 2.25f},
    {.image = "phase_1_milk_bottle_1.png",
     .carried = &Phase_1::milk_bottle,
     .home = {1000, 353},
     .lock = 2.0f,
     .cheerAfter = 2.0f,
     .poured = &Phase_1::milk_pour,
     .tilt = -55,
     .carriedHintTop = 380,
     .hintsNext = true,
     .hintTop = {358, 300},
     .hintBottom = {358, 250},
     .slidesIn = nullptr,
     .bowlShows = "Phase_1_bowl_fill_6.png",
     .landsAfter = 1.45f},
};

class Phase_1Test : public OpenedSceneTest<Phase_1> {
protected:
    /// Past the start-up guard, with the flour bag at rest.
    void settle() { h.advance(1.5); }

    /// Where a point of the (squeezed) layer is on screen.
    Vec2 onScreen(Vec2 layerPoint) const { return scene->convertToWorldSpace(layerPoint); }

    Vec2 imageAt(const char* image) const {
        const hearth::Node* node = h.find(image);
        EXPECT_NE(node, nullptr) << image;
        return node != nullptr ? h.centreOf(node) : Vec2{-100, -100};
    }

    /// Presses at `from` (on screen), drags through `path` (layer units), a move a frame,
    /// and lets go at its end. Returns the game time of the move that changed the step, or a
    /// negative number when none did.
    double carry(Vec2 from, const std::vector<Vec2>& path, int framesPerLeg = 20) {
        const int before = scene->step;
        h.press(from);
        h.step();
        return dragOn(before, from, path, framesPerLeg);
    }
    /// The rest of a carry pressed at `from` while the step was `before`.
    double dragOn(int before, Vec2 from, const std::vector<Vec2>& path, int framesPerLeg = 20) {
        double droppedAt = -1;
        Vec2 a = scene->convertToNodeSpace(from);
        for (const Vec2& b : path) {
            for (int i = 1; i <= framesPerLeg; ++i) {
                h.move(onScreen(
                    a + (b - a) * (static_cast<float>(i) / static_cast<float>(framesPerLeg))));
                if (droppedAt < 0 && scene->step != before)
                    droppedAt = h.time();
                h.step();
            }
            a = b;
        }
        h.release(onScreen(a));
        h.step();
        return droppedAt;
    }
    double carryImage(const char* image, Vec2 to) { return carry(imageAt(image), {to}); }

    /// Whether the layer draws `a` before (under) `b`.
    bool drawnBefore(const hearth::Node* a, const hearth::Node* b) const {
        const std::vector<hearth::Node*> order = scene->getSortedChildren();
        return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
    }

    /// Every ingredient into the bowl, each after the previous lock.
    void playAllDrops() {
        settle();
        for (const Drop& d : kDrops) {
            const double at = carryImage(d.image, kBowl);
            ASSERT_GE(at, 0) << d.image;
            h.advance(at + d.lock - h.time());
        }
        ASSERT_EQ(scene->step, 7);
    }
};

TEST_F(Phase_1Test, SixDropsInOrderWithTheirAnimationsLocksRewardsAndHints) {
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(help_phase_1->hint_hand->isVisible()) << "no hint at the start";
    settle();
    EXPECT_NEAR(scene->flour_bag->getPositionX(), 1000, 0.01);
    for (const Drop& d : kDrops) {
        SCOPED_TRACE(d.image);
        Sprite* carried = scene->*d.carried;
        const Vec2 from = imageAt(d.image);
        const int before = scene->step;
        h.press(from);
        h.step();
        EXPECT_TRUE(help_phase_1->hint_hand->isVisible());
        EXPECT_NEAR(help_phase_1->hint_hand->getPositionX(), 494, 0.01);
        EXPECT_LE(help_phase_1->hint_hand->getPositionY(), d.carriedHintTop);
        EXPECT_GE(help_phase_1->hint_hand->getPositionY(), d.carriedHintTop - 40);

        const std::string bowlBefore = scene->bowl_contents->getImageFile();
        const bool filledBefore = scene->bowl_contents->isVisible();
        const double at = dragOn(before, from, {kBowl});
        ASSERT_GE(at, 0);
        EXPECT_EQ(scene->step, before + 1);
        EXPECT_EQ(scene->drag_item, 0);
        EXPECT_FALSE(listening());
        EXPECT_NE(help_phase_1->burst_particle, nullptr);
        EXPECT_EQ(help_phase_1->burst_particle->getPosition(), scene->bowl_back->getPosition());

        h.advance(at + 0.5 - h.time());
        if (d.landsAfter > 0.5f) {
            // Still pouring or falling: the bowl shows only what was in it before.
            EXPECT_EQ(scene->bowl_contents->isVisible(), filledBefore);
            EXPECT_EQ(scene->bowl_contents->getImageFile(), bowlBefore);
        }
        Sprite* poured = scene->*d.poured;
        EXPECT_TRUE(poured->isVisible());
        EXPECT_FALSE(hidden(poured));
        if (d.tilt != 0) {
            EXPECT_FLOAT_EQ(carried->getRotation(), d.tilt);
            EXPECT_EQ(carried->getPosition(), Vec2(619, 328));
        }

        h.advance(at + d.lock - Harness::kFrame - h.time());
        EXPECT_FALSE(listening());
        EXPECT_FALSE(help_phase_1->hint_hand->isVisible()) << "the next hint waits for the lock";
        EXPECT_TRUE(scene->bowl_contents->isVisible());
        EXPECT_EQ(scene->bowl_contents->getImageFile(), d.bowlShows) << "landed by the lock's end";
        h.step();
        EXPECT_TRUE(listening());

        const auto* cheer = lastEffectOf(kCheers);
        ASSERT_NE(cheer, nullptr);
        EXPECT_NEAR(cheer->time, at + d.cheerAfter, 1e-3);
        if (d.hintsNext) {
            EXPECT_TRUE(help_phase_1->hint_hand->isVisible());
            EXPECT_NEAR(help_phase_1->hint_hand->getPositionX(), d.hintTop.x, 0.01);
            EXPECT_LE(help_phase_1->hint_hand->getPositionY(), d.hintTop.y);
            EXPECT_GE(help_phase_1->hint_hand->getPositionY(), d.hintBottom.y);
            EXPECT_FLOAT_EQ(help_phase_1->hint_hand->getRotation(), 235);
        } else {
            EXPECT_FALSE(help_phase_1->hint_hand->isVisible());
        }
        if (d.slidesIn != nullptr) {
            const hearth::Node* next = h.find(d.slidesIn);
            ASSERT_NE(next, nullptr);
            EXPECT_NEAR(next->getPositionX(), 1000, 0.01);
            EXPECT_NEAR(next->getPositionY(), 353, 0.01);
        }
    }

    // Poured bags are back off screen, the stream and the egg gone, the cheese in the bowl.
    h.advance(1.0);
    for (Sprite* bag : {scene->flour_bag, scene->sugar_bag, scene->salt_bag, scene->milk_bottle}) {
        EXPECT_EQ(bag->getPosition(), Vec2(1300, 353));
        EXPECT_FLOAT_EQ(bag->getRotation(), 0);
    }
    for (Sprite* stream : {scene->flour_pour, scene->sugar_pour, scene->salt_pour, scene->milk_pour,
                           scene->egg_crack, scene->dragged_egg})
        EXPECT_TRUE(hidden(stream));
    EXPECT_FALSE(scene->egg_tray_full->isVisible()) << "the tray stays empty";
    EXPECT_EQ(scene->cheese->getPosition(), Vec2(498, 205));
    EXPECT_EQ(scene->cheese->getLocalZOrder(), 4);
    EXPECT_FALSE(scene->next_button->isVisible()) << "only the mixer brings the next button";
}

TEST_F(Phase_1Test, EveryIngredientDroppedShortGoesBackAtOnce) {
    settle();
    for (const Drop& d : kDrops) {
        SCOPED_TRACE(d.image);
        Sprite* carried = scene->*d.carried;
        const int before = scene->step;
        const bool filledBefore = scene->bowl_contents->isVisible();
        const std::string bowlBefore = scene->bowl_contents->getImageFile();
        EXPECT_LT(carryImage(d.image, kShort), 0);
        EXPECT_EQ(scene->step, before);
        EXPECT_EQ(scene->drag_item, 0);
        EXPECT_FALSE(help_phase_1->hint_hand->isVisible());
        EXPECT_TRUE(listening());
        if (carried == scene->dragged_egg) {
            EXPECT_TRUE(hidden(carried));
            EXPECT_TRUE(scene->egg_tray_full->isVisible());
        } else {
            EXPECT_EQ(carried->getPosition(), d.home);
        }
        h.advance(2.5);
        EXPECT_EQ(scene->bowl_contents->isVisible(), filledBefore) << "nothing went in";
        EXPECT_EQ(scene->bowl_contents->getImageFile(), bowlBefore);

        const double at = carryImage(d.image, kBowl);
        ASSERT_GE(at, 0);
        h.advance(at + d.lock - h.time());
    }
}

TEST_F(Phase_1Test, DropNeedsTheBoxToReachTheDropRectangle) {
    settle();
    const hearth::Rect box = scene->flour_bag->getBoundingBox();
    const float halfW = box.size.width / 2, halfH = box.size.height / 2;
    struct Stop {
        Vec2 via, at;
        bool drops;
    };
    // Round the rectangle (569..619 x 303..353) so that only the last point can touch it: one
    // unit short of each of its four edges misses, touching an edge drops.
    const Stop stops[] = {
        {.via = {569 - halfW - 1, 700}, .at = {569 - halfW - 1, 328}, .drops = false},   // left
        {.via = {619 + halfW + 1, 700}, .at = {619 + halfW + 1, 328}, .drops = false},   // right
        {.via = {1000, 303 - halfH - 1}, .at = {594, 303 - halfH - 1}, .drops = false},  // below
        {.via = {594, 700}, .at = {594, 353 + halfH + 1}, .drops = false},               // above
        {.via = {594, 700}, .at = {594, 353 + halfH}, .drops = true},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.at.x);
        const double at = carry(imageAt("Phase_1_flour_bag.png"), {{1000, 700}, stop.via, stop.at});
        EXPECT_EQ(at >= 0, stop.drops);
        EXPECT_EQ(scene->step, stop.drops ? 2 : 1);
        if (!stop.drops) {
            EXPECT_EQ(scene->flour_bag->getPosition(), Vec2(1000, 353));
        }
    }
}

TEST_F(Phase_1Test, EachPourHoldsItsTiltForItsOwnTime) {
    // The bags hold their tilt 2.25 s, the milk bottle 1.45 s; each then turns back in 0.25 s.
    struct Hold {
        const char* image;
        float seconds;
    };
    const Hold holds[] = {{.image = "Phase_1_flour_bag.png", .seconds = 2.25f},
                          {.image = "Pase_1_sugar_bag.png", .seconds = 2.25f},
                          {.image = "Pase_1_salt_bag.png", .seconds = 2.25f},
                          {.image = "phase_1_milk_bottle_1.png", .seconds = 1.45f}};
    settle();
    for (const Drop& d : kDrops) {
        SCOPED_TRACE(d.image);
        const double at = carryImage(d.image, kBowl);
        ASSERT_GE(at, 0);
        for (const Hold& hold : holds) {
            if (std::string(hold.image) != d.image)
                continue;
            const Sprite* carried = scene->*d.carried;
            h.advance(at + 0.25 + hold.seconds - 3 * Harness::kFrame - h.time());
            EXPECT_FLOAT_EQ(carried->getRotation(), d.tilt) << "still pouring";
            h.advance(at + 0.5 + hold.seconds + 3 * Harness::kFrame - h.time());
            EXPECT_FLOAT_EQ(carried->getRotation(), 0) << "turned back";
        }
        h.advance(at + d.lock - h.time());
    }
}

TEST_F(Phase_1Test, TouchesOutOfTurnOrDuringTheStartUpGuardDoNothing) {
    // The guard: the flour bag is in place after 1 s but cannot be taken before 1.5 s.
    h.advance(1.1);
    EXPECT_LT(carryImage("Phase_1_flour_bag.png", kBowl), 0);
    EXPECT_EQ(scene->drag_item, 0);
    EXPECT_EQ(scene->flour_bag->getPosition(), Vec2(1000, 353));
    settle();

    const auto nothingHappens = [&](int step) {
        const double since = h.time();
        for (const char* image :
             {"Phase_1_egg_tray.png", "Phase_1_cheese.png", "Phase_1_machine_btn.png"}) {
            SCOPED_TRACE(image);
            EXPECT_LT(carryImage(image, kBowl), 0);
            EXPECT_EQ(scene->step, step);
            EXPECT_EQ(scene->drag_item, 0);
        }
        h.tap(h.centreOf(scene->next_button));  // hidden
        EXPECT_TRUE(h.effectsPlayed(since).empty());
        EXPECT_FALSE(help_phase_1->hint_hand->isVisible());
        EXPECT_TRUE(listening());
        EXPECT_FALSE(scene->mixer_whisk->isVisible());
        EXPECT_FLOAT_EQ(scene->machine_button->getRotation(), 0);
    };

    nothingHappens(1);
    EXPECT_EQ(scene->cheese->getPosition(), Vec2(862, 458));
    EXPECT_TRUE(scene->egg_tray_full->isVisible());

    // Flour, egg and cheese in; the sugar's turn leaves tray, cheese and machine alone.
    for (int i = 0; i < 3; ++i) {
        const double at = carryImage(kDrops[i].image, kBowl);
        ASSERT_GE(at, 0);
        h.advance(at + kDrops[i].lock - h.time());
    }
    nothingHappens(4);
    EXPECT_EQ(scene->cheese->getPosition(), Vec2(498, 205));
}

TEST_F(Phase_1Test, MixerStartsAndASecondTapStartsItAgain) {
    playAllDrops();
    const Vec2 knob = imageAt("Phase_1_machine_btn.png");

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        const double at = h.time();
        const std::size_t played = h.audio().effects().size();
        h.press(knob);
        EXPECT_FLOAT_EQ(scene->machine_button->getRotation(), 180);
        EXPECT_FALSE(help_phase_1->hint_hand->isVisible());
        ASSERT_EQ(h.audio().effects().size(), played + 1);
        EXPECT_EQ(h.audio().effects().back().file, "tap button.mp3");
        EXPECT_FALSE(listening());
        h.step();
        h.release(knob);
        EXPECT_EQ(scene->mixer_whisk->getImageFile(), "Phase_1_machine_mixer_ani_1.png");

        h.advance(at + 0.5 - h.time());
        EXPECT_FLOAT_EQ(scene->mixer_arm->getRotation(), 30);
        EXPECT_TRUE(scene->mixer_whisk->isVisible());
        EXPECT_TRUE(drawnBefore(scene->bowl_contents, scene->mixer_whisk))
            << "the batter covers the ingredients";
        const auto* vocal = lastEffectOf(kVocals);
        ASSERT_NE(vocal, nullptr);
        EXPECT_NEAR(vocal->time, at + 0.5, 1e-3);
        h.advance(0.2);
        EXPECT_EQ(scene->mixer_whisk->getImageFile(), "Phase_1_machine_mixer_ani_2.png");

        h.advance(at + 1.25 - Harness::kFrame - h.time());
        EXPECT_FALSE(listening());
        if (round == 1) {
            EXPECT_FALSE(scene->next_button->isVisible());
        }
        h.step();
        EXPECT_TRUE(listening());
        EXPECT_TRUE(scene->next_button->isVisible());
        const auto* cheer = lastEffectOf({"cheer.mp3"});
        ASSERT_NE(cheer, nullptr);
        EXPECT_NEAR(cheer->time, at + 1.25, 1e-3);
        EXPECT_EQ(scene->step, 7);
    }

    // The second start cut the first praise short; the second one runs 2 s.
    std::vector<const hearth::AudioEffectRecord*> vocals;
    for (const auto& e : h.audio().effects()) {
        for (const auto& f : kVocals)
            if (e.file == f)
                vocals.push_back(&e);
    }
    ASSERT_EQ(vocals.size(), 2u);
    ASSERT_TRUE(vocals[0]->stoppedAt.has_value());
    EXPECT_LT(*vocals[0]->stoppedAt, vocals[0]->time + 2.0);
    h.advance(2.0);
    ASSERT_TRUE(vocals[1]->stoppedAt.has_value());
    EXPECT_NEAR(*vocals[1]->stoppedAt, vocals[1]->time + 2.0, 2 * Harness::kFrame);
}

TEST_F(Phase_1Test, WholeSceneForAMinuteLogsNoWarning) {
    playAllDrops();
    h.tapImage("Phase_1_machine_btn.png");
    h.advance(1.5);
    h.tapImage("Phase_1_machine_btn.png");
    h.advance(1.5);
    h.tapImage("Level_next_btn.png");
    expectQuietMinute(h, "Phase_2");
}

}  // namespace phase_1_test
