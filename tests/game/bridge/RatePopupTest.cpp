/*
 * Plays through the review popup as a player would, by tapping its controls on screen. The fixture
 * opens the popup through the bridge, and taps then choose a star count, which decides whether the
 * mail or the store button appears. Those buttons go back to the bridge, which opens the link and
 * closes the popup when that worked. Results are read from the popup's members, the recorded links
 * and sounds, and the stored answer.
 */
#include "game/bridge/RatePopup.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "game/app/ProductConfig.h"
#include "hearth/scene/MenuItem.h"
#include "hearth/scene/Node.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/UrlOpener.h"

namespace {

class RatePopupTest : public BridgeFixture {
protected:
    // The base constructor has already run the scene, so the popup has somewhere to open. The
    // pointer is null if none was opened, which the first test asserts.
    RatePopupTest() {
        bridge()->showReviewPopUp();
        rate = dynamic_cast<RatePopup*>(popup());
    }

    /// Where a control of the panel sits on screen (design GL coordinates).
    hearth::Vec2 at(const hearth::Node* control) const {
        // A control's position is in the units of the panel that holds it, so the panel does the
        // conversion.
        return rate->panel->convertToWorldSpace(control->getPosition());
    }
    // Stars are numbered from 1, the array from 0.
    void tapStar(int n) { h.tap(at(rate->star_buttons[n - 1])); }

    /// Which fills are shown, as "11100".
    std::string fills() const {
        std::string out;
        for (const hearth::Sprite* f : rate->star_fills)
            out += f->isVisible() ? '1' : '0';
        return out;
    }

    RatePopup* rate = nullptr;
};

TEST_F(RatePopupTest, OpensAboveTheSceneWithNoStarChosen) {
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->getLocalZOrder(), 5000);
    EXPECT_TRUE(isReviewRunning);
    EXPECT_EQ(rate->star_count, 0);
    EXPECT_EQ(fills(), "00000");
    EXPECT_FLOAT_EQ(rate->contact_button->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(rate->rate_button->getScaleX(), 0.0f);
    // The star row follows 99 x tag - 9906 in the panel's own units.
    EXPECT_FLOAT_EQ(rate->star_buttons[0]->getPositionX(), 93.0f);
    EXPECT_FLOAT_EQ(rate->star_buttons[4]->getPositionX(), 489.0f);
    EXPECT_EQ(h.warnings(), 0) << "every popup image is in the assets";
}

TEST_F(RatePopupTest, ItsListOfPicturesIsWhatItShows) {
    // The list is decoded ahead of the popup; a picture missing from it would cost the frame
    // the popup opens in a decode.
    const std::vector<std::string>& listed = RatePopup::pictures();
    // Both sides are sets, so order and repeated pictures do not matter, but a missing or a
    // surplus picture fails.
    EXPECT_EQ(hearth::imageFilesIn(*rate), std::set<std::string>(listed.begin(), listed.end()));
}

TEST_F(RatePopupTest, StarsPickTheActionButton) {
    // The steps build on each other: a tap starts from the stars and button the step before left.
    struct Step {
        int star;
        const char* fills;
        bool rateShown;
    };
    const Step steps[] = {
        {3, "11100", false},  // 1-3 stars offer the review mail
        {5, "11111", true},   // 4-5 the store page
        {5, "11111", true},   // the same number again changes nothing
        {4, "11110", true},   // staying above the border keeps the rate button
        {1, "10000", false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.star);
        tapStar(s.star);
        EXPECT_EQ(rate->star_count, s.star);
        EXPECT_EQ(fills(), s.fills);
        // A hidden action button is one scaled to zero width, so exactly one of the two has a
        // width of 1 after a tap.
        EXPECT_FLOAT_EQ(rate->rate_button->getScaleX(), s.rateShown ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(rate->contact_button->getScaleX(), s.rateShown ? 0.0f : 1.0f);
    }
    EXPECT_TRUE(h.effectsPlayed().empty()) << "stars make no sound";
}

TEST_F(RatePopupTest, EmptyActionPlaceBeforeAnyStarDoesNothing) {
    h.tap(at(rate->contact_button));
    EXPECT_TRUE(h.urls().records().empty());
    EXPECT_TRUE(h.effectsPlayed().empty());
    EXPECT_EQ(popup(), rate);
}

TEST_F(RatePopupTest, OnlyTheFirstTouchOfTheListCounts) {
    // One press with two fingers, on stars 2 and 5; the count must follow the first.
    h.pressMany({0, 1}, {at(rate->star_buttons[1]), at(rate->star_buttons[4])});
    h.step();
    EXPECT_EQ(rate->star_count, 2);
}

TEST_F(RatePopupTest, ContactOpensTheReviewMailAndCloses) {
    h.urls().setHandler([](const std::string&) { return true; });
    tapStar(3);
    h.tap(at(rate->contact_button));
    ASSERT_EQ(h.urls().records().size(), 1u);
    EXPECT_EQ(h.urls().records()[0].url, CommanBridge::reviewMailLink());
    EXPECT_EQ(h.effectsPlayed(), (std::vector<std::string>{"tap button.mp3"}));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(settings()->getIntegerForKey("isReviewCancle"), 1);
}

TEST_F(RatePopupTest, RateThatCannotOpenKeepsThePopupAndIgnoresTapsDuringTheJelly) {
    h.urls().setHandler([](const std::string&) { return false; });
    tapStar(5);
    h.tap(at(rate->rate_button));
    EXPECT_EQ(popup(), rate);
    EXPECT_EQ(rate->star_count, 5);
    EXPECT_GT(rate->rate_button->getNumberOfRunningActions(), 0u);
    // The second tap comes 0.3 seconds into the animation and is ignored. At 0.7 seconds the
    // button is back at full width, and the third tap tries the link again.
    h.advance(0.3);
    h.tap(at(rate->rate_button));
    EXPECT_EQ(h.urls().records().size(), 1u) << "busy while the jelly plays";
    h.advance(0.4);
    EXPECT_FLOAT_EQ(rate->rate_button->getScaleX(), 1.0f);
    h.tap(at(rate->rate_button));
    EXPECT_EQ(h.urls().records().size(), 2u);
    EXPECT_EQ(h.urls().records()[1].url, STORE_PAGE_URL);
}

TEST_F(RatePopupTest, CloseForgetsTheAnswerSoThePopupReturnsOnItsNextTurn) {
    h.tap(at(rate->close_button));
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(h.effectsPlayed(), (std::vector<std::string>{"tap button.mp3"}));
    EXPECT_EQ(settings()->getIntegerForKey("isReviewCancle"), 0);
    // At 10 the next request is the popup's turn, and with the answer still 0 it opens again.
    bridge()->fullAdCounter = 10;
    bridge()->showFullAd();
    EXPECT_NE(popup(), nullptr);
}

}  // namespace
