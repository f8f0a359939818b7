/*
 * Checks the title screen through simulated taps, keys and game time: its entrance, its buttons,
 * the title tap and the back key. Most tests first wait out a start-up guard that ignores taps,
 * then tap and step the clock to just before and just after a reaction is due. Much of the
 * checking concerns touch_busy, the flag that makes one reaction finish before another tap counts.
 * Results are read from the harness's records of sounds, opened pages and host calls, and from the
 * global sound switches.
 */
#include "game/scenes/front/Main_Scrren.h"

#include <algorithm>

#include "game/app/GameApplication.h"
#include "game/app/ProductConfig.h"
#include "game/frame/helper_class.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/services/UrlOpener.h"
#include "tests/game/scenes/front/FrontSceneFixture.h"

namespace {

using hearth::Vec2;

class Main_ScrrenTest : public FrontSceneTest {
protected:
    /// Opens the title screen and waits until the start-up guard is over.
    Main_Scrren* openAndWaitOutTheGuard() {
        h.run(Main_Scrren::createScene());
        // The guard ends between 4.4 s, where a Play tap is still ignored, and 4.6 s. The time
        // counts from the start of the game, not from this call.
        advanceTo(4.6);
        return h.layer<Main_Scrren>();
    }
    // Counts how often an effect was played from the given game time on; the default takes in the
    // whole run.
    long count(const std::string& effect, double since = 0.0) const {
        const std::vector<std::string> played = h.effectsPlayed(since);
        return std::count(played.begin(), played.end(), effect);
    }
};

TEST_F(Main_ScrrenTest, OpeningPlaysTheTuneAndLandsEverythingOnScreen) {
    h.run(Main_Scrren::createScene());
    EXPECT_EQ(h.audio().music().file, "bg_sound.mp3");
    EXPECT_TRUE(h.audio().music().loop);
    EXPECT_EQ(count("title.mp3"), 0);
    advanceTo(1.05);
    EXPECT_EQ(count("title.mp3"), 1);

    advanceTo(4.5);
    auto* scene = h.layer<Main_Scrren>();
    // The squeezed layer draws design x at 512 + (x - 512) * 0.85.
    const struct {
        // The expected x values are already squeezed: the title at design x 376 is seen at 512 +
        // (376 - 512) * 0.85 = 396.4, while Play at 512 is the fixed point and stays there.
        const hearth::Sprite* sprite;
        Vec2 seen;
    } landed[] = {
        {scene->title, {396.4f, 598}},       {scene->play_button, {512, 250}},
        {scene->sound_button, {49.6f, 720}}, {scene->more_button, {49.6f, 620}},
        {scene->girl, {884.3f, 159}},
    };
    for (const auto& l : landed) {
        SCOPED_TRACE(l.sprite->getImageFile());
        // A sprite's position is relative to its parent, so the parent does the conversion and the
        // squeeze is included.
        const Vec2 seen = l.sprite->getParent()->convertToWorldSpace(l.sprite->getPosition());
        EXPECT_NEAR(seen.x, l.seen.x, 0.5);
        EXPECT_NEAR(seen.y, l.seen.y, 0.5);
    }
    // The stretched background still covers the whole window.
    const Vec2 left = scene->convertToWorldSpace({scene->bg->getBoundingBox().getMinX(), 0});
    // The same squeeze pulls the background's edges inwards, so they are converted to window
    // coordinates before being compared with 0 and 1024.
    const Vec2 right = scene->convertToWorldSpace({scene->bg->getBoundingBox().getMaxX(), 0});
    EXPECT_LE(left.x, 0);
    EXPECT_GE(right.x, 1024);
}

TEST_F(Main_ScrrenTest, PlayIsIgnoredDuringTheGuardThenLeavesByFadeOneSecondLater) {
    h.run(Main_Scrren::createScene());
    auto* scene = h.layer<Main_Scrren>();
    advanceTo(4.4);
    tapNode(scene->play_button);
    EXPECT_EQ(count("particle_sparkle.mp3"), 0);
    // An ignored tap must not set the flag either, or it would hold back the first valid tap.
    EXPECT_FALSE(scene->touch_busy);

    advanceTo(4.6);
    tapNode(scene->play_button);
    tapNode(scene->play_button);
    EXPECT_EQ(count("particle_sparkle.mp3"), 1) << "the second tap finds touch_busy set";
    EXPECT_EQ(scene->choice, 1);
    ASSERT_NE(help_main->burst_particle, nullptr);
    EXPECT_EQ(help_main->burst_particle->getPosition(), scene->play_button->getPosition());

    // The fade is due one second after the tap: at 0.9 s the title still runs, at 1.05 s the
    // transition towards the selection has begun.
    h.advance(0.9);
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
    h.advance(0.15);
    EXPECT_TRUE(isFade("LevelScreen"));
}

struct SoundCase {
    bool musicOn, soundOn;
    // The state both switches share after one tap, which is the opposite of musicOn whatever
    // soundOn was. With music on and effects off, both end up off; with music off and effects on,
    // both end up on.
    bool onAfter;
};

class Main_ScrrenSound : public Main_ScrrenTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(Main_ScrrenSound, OneButtonSwitchesMusicAndEffectsTogetherLedByTheMusicSwitch) {
    const SoundCase c = GetParam();
    // The switches are set before the scene opens, because the button's first picture has to show
    // the music state it finds.
    GameApplication::setMusicStatus(c.musicOn ? 1.0f : 0.0f);
    GameApplication::setSoundStatus(c.soundOn ? 1.0f : 0.0f);
    Main_Scrren* scene = openAndWaitOutTheGuard();
    const char* const imageOn = "mainscreen_Sound.png";
    const char* const imageOff = "mainscreen_Sound_off.png";
    EXPECT_EQ(scene->sound_button->getImageFile(), c.musicOn ? imageOn : imageOff);

    const double tapped = h.time();
    tapNode(scene->sound_button);
    EXPECT_EQ(isMusicOn, c.onAfter);
    EXPECT_EQ(isSoundOn, c.onAfter);
    // Music plays at half volume when on, effects at full volume.
    EXPECT_FLOAT_EQ(h.audio().getBackgroundMusicVolume(), c.onAfter ? 0.5f : 0.0f);
    EXPECT_FLOAT_EQ(h.audio().getEffectsVolume(), c.onAfter ? 1.0f : 0.0f);
    EXPECT_EQ(scene->sound_button->getImageFile(), c.onAfter ? imageOn : imageOff);
    // The tap sound starts before the switch, at the volume the effects had.
    const auto& tap = h.audio().effects().back();
    EXPECT_EQ(tap.file, "tap button.mp3");
    EXPECT_GE(tap.time, tapped);
    EXPECT_FLOAT_EQ(tap.volume, c.soundOn ? 1.0f : 0.0f);

    // touch_busy holds the button for 0.4 s.
    tapNode(scene->sound_button);
    EXPECT_EQ(isMusicOn, c.onAfter);
    h.advance(0.4);
    tapNode(scene->sound_button);
    // Once the hold is over the two switches agree, so another tap simply flips both back.
    EXPECT_EQ(isMusicOn, !c.onAfter);
    EXPECT_EQ(isSoundOn, !c.onAfter);
}

INSTANTIATE_TEST_SUITE_P(Switches, Main_ScrrenSound,
                         ::testing::Values(SoundCase{true, true, false},
                                           SoundCase{false, false, true},
                                           SoundCase{true, false, false},
                                           SoundCase{false, true, true}));

TEST_F(Main_ScrrenTest, MoreOpensTheStorePageOnceForTwoQuickTapsAndAgainAfterASecond) {
    Main_Scrren* scene = openAndWaitOutTheGuard();
    const double first = h.time();
    tapNode(scene->more_button);
    tapNode(scene->more_button);
    // Play is tapped during More's reaction to show that the flag is shared between the buttons.
    tapNode(scene->play_button);
    EXPECT_EQ(count("particle_sparkle.mp3"), 0) << "Play waits while More's reaction runs";
    EXPECT_EQ(count("tap button.mp3"), 1);

    // The page opens 0.4 s after the first tap, so the record is empty at 0.35 s and holds one
    // entry at 0.45 s. A second entry would mean the quick second tap had counted.
    advanceTo(first + 0.35);
    EXPECT_TRUE(h.urls().records().empty());
    advanceTo(first + 0.45);
    ASSERT_EQ(h.urls().records().size(), 1u);
    EXPECT_EQ(h.urls().records()[0].url, MORE_GAMES_URL);
    EXPECT_NEAR(h.urls().records()[0].time, first + 0.4, 0.02);

    advanceTo(first + 1.05);
    tapNode(scene->more_button);
    // Two seconds cover the second page opening and would also reveal a Play tap that had been
    // stored instead of dropped, since Play leaves after one second.
    h.advance(2.0);
    ASSERT_EQ(h.urls().records().size(), 2u);
    EXPECT_EQ(h.urls().records()[1].url, MORE_GAMES_URL);
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
}

TEST_F(Main_ScrrenTest, TitleTapPlaysTheTitleTuneAndHoldsTheButtonsForThreeSeconds) {
    Main_Scrren* scene = openAndWaitOutTheGuard();
    const double tapped = h.time();
    tapNode(scene->title);
    // Counting from the tap leaves out the tune that the opening itself played at about 1 s.
    EXPECT_EQ(count("title.mp3", tapped), 1);

    // At 2.8 s the sound button is still held and the music stays on; 0.3 s later, past the three
    // seconds, the same tap switches it off.
    h.advance(2.8);
    tapNode(scene->sound_button);
    EXPECT_TRUE(isMusicOn);
    h.advance(0.3);
    tapNode(scene->sound_button);
    EXPECT_FALSE(isMusicOn);
}

TEST_F(Main_ScrrenTest, BackKeyAsksTheHostForTheExitDialogAndTheSceneStays) {
    int exitPops = 0;
    // The host method must be registered under this class, name and signature for the scene's call
    // to reach the counter.
    h.host().registerStaticMethod(AppActivityClassName, "showExitPop", "()V",
                                  [&exitPops](const auto&) {
                                      ++exitPops;
                                      return hearth::HostValue{};
                                  });
    h.run(Main_Scrren::createScene());
    h.advance(1.0);

    h.key(hearth::KeyCode::Menu);
    // No frame is stepped between key and check: Menu must do nothing, and Back must reach the
    // host within the key event itself.
    EXPECT_EQ(exitPops, 0);
    h.key(hearth::KeyCode::Back);
    EXPECT_EQ(exitPops, 1);
    ASSERT_EQ(h.host().calls("showExitPop").size(), 1u);

    // The wait would expose a delayed scene change or a transition started by the key.
    h.advance(3.0);
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
    EXPECT_EQ(dynamic_cast<hearth::TransitionScene*>(h.scene()), nullptr);
}

TEST_F(Main_ScrrenTest, BackKeyWithoutTheHostMethodIsSkippedSilently) {
    h.run(Main_Scrren::createScene());
    h.key(hearth::KeyCode::Back);
    h.advance(1.0);
    // With nothing registered, the key leaves no recorded call and no warning, so a host lacking
    // the dialog does not disturb the game.
    EXPECT_TRUE(h.host().calls().empty());
    EXPECT_EQ(h.sceneName(), "Main_Scrren");
    EXPECT_EQ(h.warnings(), 0);
}

}  // namespace
