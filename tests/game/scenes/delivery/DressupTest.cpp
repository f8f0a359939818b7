/*
 * Plays the dress-up scene through scripted taps on a stepped game clock and checks what each tap
 * shows, plays, locks and unlocks. One table describes the four garment rows by pointers to the
 * scene's members, so the same steps and checks can run on caps, pants, shirts and shoes. The
 * fixture opens the scene and offers helpers that build on each other: settle, show a category,
 * dress one garment, dress fully. Their waits matter, because a tap made while touches are locked
 * or items are still growing is lost. Exact moments are tested by stopping half a frame early,
 * checking the old state, then stepping once.
 */
#include "game/scenes/delivery/Dressup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "game/app/Globals.h"
#include "game/bridge/CommanBridge.h"
#include "game/frame/helper_class.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/input/EventListener.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/testing/Harness.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace dressup_test {

using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

/// One category: its items, its choice and the garment it puts on the character.
struct Garment {
    // Counts from 1, so the scene's category button for it sits at index category - 1.
    int category;
    std::array<Sprite*, 5> Dressup::*items;
    // Number of the chosen item, 1 to 5, or 0 while nothing has been chosen.
    int Dressup::*chosen;
    // Reads 1 straight after a choice; the caps' one reads 2 once the reward has run.
    int Dressup::*picked;
    Sprite* Dressup::*worn;
    // Where the particle burst is placed as soon as an item of this row is pressed.
    Vec2 wornAt;
    const char* pattern;  // the worn picture of item %d
};

// The order matters: tests use index 0 as the caps, which are on offer when the scene opens, and
// index 3 as the shoes, the last choice that completes the outfit. Moving a row would break those
// tests and the reward checks on category 4.
const Garment kGarments[] = {
    {.category = 1,
     .items = &Dressup::cap_items,
     .chosen = &Dressup::chosen_cap,
     .picked = &Dressup::picked_cap,
     .worn = &Dressup::worn_cap,
     .wornAt = {531, 718},
     .pattern = "Dressup_main_cap_%d.png"},
    {.category = 2,
     .items = &Dressup::pant_items,
     .chosen = &Dressup::chosen_pant,
     .picked = &Dressup::picked_pant,
     .worn = &Dressup::worn_pant,
     .wornAt = {513, 289},
     .pattern = "Dressup_main_pant_%d.png"},
    {.category = 3,
     .items = &Dressup::shirt_items,
     .chosen = &Dressup::chosen_shirt,
     .picked = &Dressup::picked_shirt,
     .worn = &Dressup::worn_shirt,
     .wornAt = {529, 511},
     .pattern = "Dressup_main_shirt_%d.png"},
    {.category = 4,
     .items = &Dressup::shoes_items,
     .chosen = &Dressup::chosen_shoes,
     .picked = &Dressup::picked_shoes,
     .worn = &Dressup::worn_shoes,
     .wornAt = {562, 79},
     .pattern = "Dressup_main_shoes_%d.png"},
};

// With g.pattern for shoes and n = 5 this gives "Dressup_main_shoes_5.png", 24 characters plus the
// terminator, well within the buffer.
std::string picture(const Garment& g, int n) {
    char file[64];
    std::snprintf(file, sizeof file, g.pattern, n);
    return file;
}

// Adds one per matching pair, so a sound played twice counts twice, and a name listed twice in
// files would count double.
int count(const std::vector<std::string>& played, const std::vector<std::string>& files) {
    int n = 0;
    for (const auto& p : played)
        for (const auto& f : files)
            n += p == f ? 1 : 0;
    return n;
}

// The lambda passed to the base runs after the globals are reset and before the scene is created,
// so the counter is already set when the scene opens. By the time a test body starts, one frame
// has been stepped.
class DressupTest : public OpenedSceneTest<Dressup> {
protected:
    // Not the popup's turn when the scene asks for its ad.
    DressupTest() : OpenedSceneTest([] { CommanBridge::getInstance()->fullAdCounter = 0; }) {}

    /// Panels in and the caps grown.
    void settle() { h.advance(1.3); }

    // Items are numbered from 1 as in their picture names, while the array starts at 0: item 5 is
    // element 4.
    Sprite* item(const Garment& g, int n) const {
        return (scene->*g.items)[static_cast<std::size_t>(n - 1)];
    }
    void tapNode(const hearth::Node* node) { h.tap(h.centreOf(node)); }

    /// Shows the garment's category and waits until its items have grown.
    void showCategory(const Garment& g) {
        tapNode(scene->category_buttons[static_cast<std::size_t>(g.category - 1)]);
        // Touches return 1.2 s after the tap and the items are full size at 1.35 s, so 1.4 s is
        // the first round figure at which an item can be chosen.
        h.advance(1.4);
    }
    /// Chooses item n of the garment (switching to its category if need be) and waits until
    /// the character wears it.
    void dress(const Garment& g, int n) {
        // Tapping the category already shown would replay the whole swap and lock touches, so the
        // following item tap would be lost.
        if (scene->category != g.category)
            showCategory(g);
        tapNode(item(g, n));
        // A failed ASSERT leaves just this helper; the calling test carries on with its next
        // statement.
        ASSERT_EQ(scene->*g.chosen, n);
        // Outlasts the 0.5 s flight and touch lock, so the next tap is accepted.
        h.advance(0.7);
    }
    // Takes about 7 s of game time from the opening state: 0.7 s for the cap, then 1.4 + 0.7 s for
    // each of the other three rows.
    void dressFully() {
        for (const Garment& g : kGarments)
            dress(g, 2);
    }
};

TEST_F(DressupTest, OpensWithPanelsSlidingInCapsGrowingAndTheAdCheck) {
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(h.logContains("LEvel Screen1"));
    EXPECT_EQ(scene->category, 1);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(scene->bg->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(scene->right_panel->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(scene->right_panel->getScaleY(), 1.2f);
    EXPECT_EQ(scene->left_panel->getPosition(), Vec2(-300, 398));
    EXPECT_EQ(scene->right_panel->getPosition(), Vec2(1300, 400));
    for (Sprite* worn : {scene->worn_cap, scene->worn_pant, scene->worn_shirt})
        EXPECT_FALSE(worn->isVisible());
    EXPECT_TRUE(scene->worn_shoes->isVisible());
    EXPECT_EQ(scene->worn_shoes->getImageFile(), "Dressup_main_shoes_6.png");
    EXPECT_FALSE(scene->next_button->isVisible());
    EXPECT_EQ(scene->next_button->getPosition(), Vec2(870, 699));

    // The review flag is cleared at once; the bridge is asked 0.7 s in.
    EXPECT_FALSE(isReviewRunning);
    // The fixture has already used up one frame, so the elapsed time is subtracted. Stopping half
    // a frame short makes the next step the one that crosses 0.7 s, whatever small rounding the
    // clock has gathered.
    h.advance(0.7 - h.time() - Harness::kFrame / 2);
    EXPECT_FALSE(isFullAdDisplay);
    h.step();
    EXPECT_TRUE(isFullAdDisplay);

    settle();
    EXPECT_EQ(scene->left_panel->getPosition(), Vec2(10, 398));
    EXPECT_EQ(scene->right_panel->getPosition(), Vec2(1022, 400));
    for (const Garment& g : kGarments) {
        for (int n = 1; n <= 5; ++n)
            EXPECT_FLOAT_EQ(item(g, n)->getScale(), g.category == 1 ? 1.0f : 0.0f);
    }
    // The closed eyes blink: shown half a second in every two and a half.
    int shownFrames = 0;
    // The window spans one whole blink period, so the count does not depend on where in the period
    // it starts: a fifth of 150 frames is 30.
    for (int i = 0; i < 150; ++i, h.step())
        shownFrames += scene->eye_blink->isVisible() ? 1 : 0;
    EXPECT_NEAR(shownFrames, 30, 2);
}

TEST_F(DressupTest, EachCategoryIsShownThenItsItemFliesOnAndTheFourthBringsTheReward) {
    settle();
    for (const Garment& g : kGarments) {
        SCOPED_TRACE(g.category);
        // Gives cap 2, pant 3, shirt 4 and shoes 5, which stays within the five items of a row.
        const int n = g.category + 1;  // a different item in each row
        if (g.category != 1) {         // caps are offered from the start
            const double at = h.time();
            tapNode(scene->category_buttons[static_cast<std::size_t>(g.category - 1)]);
            EXPECT_EQ(scene->category, g.category);
            EXPECT_EQ(h.effectsPlayed(at), std::vector<std::string>{"tap button.mp3"});
            // Midway through the swap the old row has shrunk away and the new one has not begun to
            // grow, so all four rows must be at scale 0.
            h.advance(at + 0.6 - h.time());
            for (const Garment& other : kGarments)
                for (int k = 1; k <= 5; ++k)
                    EXPECT_FLOAT_EQ(item(other, k)->getScale(), 0.0f);

            // Touches come back after 1.2 s, but the items still grow until 1.35 s.
            h.advance(at + 1.2 - Harness::kFrame / 2 - h.time());
            EXPECT_FALSE(listening());
            h.step();
            EXPECT_TRUE(listening());
            // Listening again is not enough for a choice: this tap reaches a scene with touches on
            // but must neither choose the item nor make a sound.
            const double early = h.time();
            tapNode(item(g, n));
            EXPECT_EQ(scene->*g.chosen, 0);
            EXPECT_TRUE(h.effectsPlayed(early).empty());
            h.advance(at + 1.4 - h.time());
            EXPECT_FLOAT_EQ(item(g, n)->getScale(), 1.0f);
        }

        const double at = h.time();
        const Vec2 from = h.centreOf(item(g, n));
        // Pressed without a release, because the choice, the lock and the sound must come from the
        // press itself, and the flying copy can be caught before it moves.
        h.press(from);
        EXPECT_EQ(scene->*g.chosen, n);
        EXPECT_EQ(scene->*g.picked, 1);
        EXPECT_FALSE(listening());
        EXPECT_EQ(h.effectsPlayed(at), std::vector<std::string>{"tap button.mp3"});
        // The flying copy starts where the finger is, in the layer's units, at scale 0.
        Sprite* flying = nullptr;
        // The worn sprite takes the same picture once the flight lands, so it is excluded from the
        // search to leave the copy.
        for (hearth::Node* node : h.findAll(picture(g, n)))
            if (node != scene->*g.worn)
                flying = static_cast<Sprite*>(node);
        ASSERT_NE(flying, nullptr);
        // The layer is squeezed to 0.85 in width, so the screen point must be converted before it
        // can be compared with the copy's position.
        EXPECT_NEAR(flying->getPositionX(), scene->convertToNodeSpace(from).x, 0.01);
        EXPECT_NEAR(flying->getPositionY(), scene->convertToNodeSpace(from).y, 0.01);
        EXPECT_FLOAT_EQ(flying->getScale(), 0.0f);
        EXPECT_EQ(help_dressup->burst_particle->getPosition(), g.wornAt);
        h.step();
        h.release(from);

        h.advance(at + 0.5 - Harness::kFrame / 2 - h.time());
        EXPECT_FALSE(listening());
        // The garment changes on landing, not on the press, and on the same frame as touches
        // return.
        EXPECT_NE((scene->*g.worn)->getImageFile(), picture(g, n));
        h.step();
        EXPECT_TRUE(listening());
        EXPECT_TRUE((scene->*g.worn)->isVisible());
        EXPECT_EQ((scene->*g.worn)->getImageFile(), picture(g, n));
        EXPECT_EQ(count(h.effectsPlayed(at), kCheers), 1);
        h.step();
        EXPECT_GE(flying->getPositionX(), 9000);
        EXPECT_GE(flying->getPositionY(), 9000);

        if (g.category != 4) {
            h.advance(0.5);
            EXPECT_FALSE(scene->next_button->isVisible());
            // Asked without a start time, so this covers the whole run so far: no voice clip may
            // have played before the outfit is complete.
            EXPECT_EQ(count(h.effectsPlayed(), kVocals), 0);
            EXPECT_EQ(help_dressup->full_particle, nullptr);
            continue;
        }
        // The fourth garment: the celebration, a voice clip and the next button.
        EXPECT_EQ(scene->picked_cap, 2);
        ASSERT_NE(help_dressup->full_particle, nullptr);
        EXPECT_EQ(count(h.effectsPlayed(at), kVocals), 1);
        h.advance(at + 0.75 + Harness::kFrame - h.time());
        EXPECT_EQ(count(h.effectsPlayed(at), {"cheer.mp3"}), 1);
        EXPECT_TRUE(scene->next_button->isVisible());
    }
}

// The button comes before the shoes have landed at 0.5 s. The category is shown separately,
// instead of through dress(), so that timing can start at the press.
TEST_F(DressupTest, NextButtonShowsAQuarterSecondAfterTheLastChoice) {
    settle();
    for (int i = 0; i < 3; ++i)
        dress(kGarments[i], 1);
    showCategory(kGarments[3]);
    const double at = h.time();
    h.press(h.centreOf(item(kGarments[3], 1)));
    h.advance(at + 0.25 - Harness::kFrame / 2 - h.time());
    EXPECT_FALSE(scene->next_button->isVisible());
    h.step();
    EXPECT_TRUE(scene->next_button->isVisible());
}

TEST_F(DressupTest, TouchesThatChangeNothing) {
    settle();
    const Garment& caps = kGarments[0];
    dress(caps, 2);

    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> touch;
    };
    const Case cases[] = {
        {"the worn item again", [] {}, [&] { tapNode(item(caps, 2)); }},
        {"the character", [] {}, [&] { tapNode(scene->character); }},
        {"the hidden next button", [] {}, [&] { tapNode(scene->next_button); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const double at = h.time();
        c.touch();
        EXPECT_TRUE(h.effectsPlayed(at).empty());
        EXPECT_TRUE(listening());
        EXPECT_EQ(scene->chosen_cap, 2);
        EXPECT_EQ(scene->picked_pant, 0);
        EXPECT_EQ(scene->category, 1);
        // Long enough for a wrongly started flight to land and show up as a changed picture.
        h.advance(0.7);
        EXPECT_EQ(scene->worn_cap->getImageFile(), "Dressup_main_cap_2.png");
    }

    // A second item within the half second lock is lost, not queued.
    tapNode(item(caps, 3));
    tapNode(item(caps, 4));
    h.advance(0.7);
    EXPECT_EQ(scene->chosen_cap, 3);
    EXPECT_EQ(scene->worn_cap->getImageFile(), "Dressup_main_cap_3.png");
}

TEST_F(DressupTest, TheRatePopupOpenedByTheAdRequestBlocksEveryTouch) {
    // Replaces the fixture's 0 in time, since the scene does not ask the bridge until 0.7 s in.
    CommanBridge::getInstance()->fullAdCounter = 10;  // the bridge's turn for the popup
    h.advance(0.7);
    ASSERT_NE(h.scene()->getChildByName("RatePopup"), nullptr);
    ASSERT_TRUE(isReviewRunning);
    // Lets the caps grow fully, so the ignored taps below are down to the popup and not to items
    // still too young to choose.
    settle();
    const double at = h.time();
    tapNode(item(kGarments[0], 3));
    tapNode(scene->category_buttons[1]);
    h.advance(0.7);
    EXPECT_EQ(scene->chosen_cap, 0);
    EXPECT_EQ(scene->category, 1);
    EXPECT_FALSE(scene->worn_cap->isVisible());
    EXPECT_EQ(count(h.effectsPlayed(at), {"tap button.mp3"}), 0);
}

TEST_F(DressupTest, AnItemIsHitAnywhereInItsBox) {
    settle();
    Sprite* cap = item(kGarments[0], 3);
    const hearth::Rect box = cap->getBoundingBox();  // in the right panel's space
    struct Hit {
        Vec2 at;
        bool chooses;
    };
    const Hit hits[] = {
        {{box.getMinX(), box.getMidY()}, true},  // the edges count
        {{box.getMaxX(), box.getMaxY()}, true},
        {{box.getMinX() - 1, box.getMidY()}, false},
        {{box.getMaxX() + 1, box.getMidY()}, false},
    };
    for (const Hit& hit : hits) {
        SCOPED_TRACE(testing::Message() << hit.at.x << ", " << hit.at.y);
        // Cleared before each hit because tapping the item already chosen does nothing: the second
        // hit on cap 3 would otherwise prove nothing, and a miss would still read 3.
        scene->chosen_cap = 0;
        h.tap(scene->right_panel->convertToWorldSpace(hit.at));
        EXPECT_EQ(scene->chosen_cap, hit.chooses ? 3 : 0);
        // Waits out the lock of a successful hit, so the next tap is judged by its position alone.
        h.advance(0.7);
    }
}

// Even with no change of category the row shrinks to 0, grows back and locks touches meanwhile.
TEST_F(DressupTest, TappingTheShownCategoryAgainReplaysTheSwap) {
    settle();
    const double at = h.time();
    tapNode(scene->category_buttons[0]);
    EXPECT_FALSE(listening());
    h.advance(at + 0.55 - h.time());
    EXPECT_FLOAT_EQ(item(kGarments[0], 1)->getScale(), 0.0f);
    h.advance(at + 1.4 - h.time());
    EXPECT_FLOAT_EQ(item(kGarments[0], 1)->getScale(), 1.0f);
    EXPECT_EQ(scene->category, 1);
}

TEST_F(DressupTest, OnlyANewCapRepeatsTheReward) {
    settle();
    dressFully();
    ASSERT_EQ(count(h.effectsPlayed(), kVocals), 1);
    // Kept to compare by pointer: the same object means no new celebration, a different one means
    // it ran again.
    const hearth::ParticleSystem* first = help_dressup->full_particle;

    // Items other than the 2 put on by dressFully(), since choosing a worn item again would be
    // ignored and test nothing.
    dress(kGarments[1], 4);  // more pants: no reward
    dress(kGarments[3], 5);  // other shoes: none either
    EXPECT_EQ(count(h.effectsPlayed(), kVocals), 1);
    EXPECT_EQ(help_dressup->full_particle, first);
    EXPECT_EQ(scene->picked_cap, 2);

    dress(kGarments[0], 5);  // a new cap
    EXPECT_EQ(count(h.effectsPlayed(), kVocals), 2);
    EXPECT_NE(help_dressup->full_particle, first);
    EXPECT_EQ(scene->picked_cap, 2);
    EXPECT_TRUE(scene->next_button->isVisible());
}

TEST_F(DressupTest, WholeSceneForAMinuteLogsNoWarning) {
    settle();
    dressFully();
    // Leaves the next button, due 0.25 s after the last choice, ample time to be showing.
    h.advance(1.0);
    tapNode(scene->next_button);
    // Runs to 60 s on the game clock, not for 60 s more; some 9 s are gone by now, so the rest
    // also covers the slide and the scene that follows.
    expectQuietMinute(h, "Main_Scrren");
}

}  // namespace dressup_test
