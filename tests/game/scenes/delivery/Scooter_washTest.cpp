/*
 * Plays the scooter wash on a test harness and checks its three jobs, which must be done in order:
 * three pump strokes, soaping 29 foam spots, rinsing the same 29. Finishing a job dims its button
 * to opacity 150 and lights the next one to 255; after the rinse the next button appears instead.
 * Both foam jobs count in foam_count, which goes back to 0 when either is complete but survives
 * letting go of the tool. The fixture's helpers play whole jobs, so a test can start at any stage
 * by calling pumpUp() and then soapAll(). Timings are checked to the frame with the harness clock
 * and the audio engine's records.
 */
#include "game/scenes/delivery/Scooter_wash.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/app/Globals.h"
#include "game/frame/helper_class.h"
#include "hearth/director/Director.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/input/EventListener.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/testing/Harness.h"
#include "tests/game/scenes/SceneTestSupport.h"

namespace scooter_wash_test {

using hearth::Rect;
using hearth::Sprite;
using hearth::Vec2;
using hearth::testing::Harness;

/// Every record of `file`, in the order they started.
std::vector<const hearth::AudioEffectRecord*> played(const std::string& file) {
    // Holds pointers to the engine's own records, not copies, so a stop that comes later can be
    // read through a pointer taken earlier.
    std::vector<const hearth::AudioEffectRecord*> found;
    for (const auto& e : hearth::AudioEngine::getInstance()->effects())
        if (e.file == file)
            found.push_back(&e);
    return found;
}

bool isOneOf(const std::string& file, const std::vector<std::string>& files) {
    for (const auto& f : files)
        if (f == file)
            return true;
    return false;
}

/// Where the finger goes for the water (50 x 50, lower-left 100 left of the finger) to be
/// centred on `spot`.
Vec2 fingerOver(Vec2 spot) {
    // The water's centre is 75 left of the finger and 25 above it, so the offset is the reverse.
    // For a spot at (300, 300) the finger goes to (375, 275) and the water covers 275 to 325 both
    // ways.
    return spot + Vec2(75, -25);
}

// Helpers for playing the wash stage by stage. They must run in the game's order, since a dim
// button ignores touches, and they end with a wait because a button that is still pulsing ignores
// them too.
class Scooter_washTest : public OpenedSceneTest<Scooter_wash> {
protected:
    /// A fresh wash in place of whatever runs now.
    void restart() {
        // Sprites and positions taken from the former scene are out of date after this; scene is
        // looked up again once a frame has run.
        h.director().replaceScene(Scooter_wash::createScene());
        h.step();
        scene = h.layer<Scooter_wash>();
        ASSERT_NE(scene, nullptr);
    }

    /// Where a point of the (squeezed) layer is on screen.
    Vec2 onScreen(Vec2 layerPoint) const { return scene->convertToWorldSpace(layerPoint); }
    Vec2 button(int n) const { return h.centreOf(scene->tool_buttons[n]); }
    Vec2 spotAt(int i) const { return scene->foam_spots[i]->getPosition(); }
    // Counts what is shown on screen, as an independent check on foam_count. Spots are numbered
    // from 1 to 29, so index 0 is not touched.
    int visibleSpots() const {
        int n = 0;
        for (int i = 1; i <= 29; ++i)
            n += scene->foam_spots[i]->isVisible() ? 1 : 0;
        return n;
    }

    /// Takes the tool of button n and moves it through `path` (layer units), `frames` frames
    /// at each point, without letting go.
    void carry(int n, const std::vector<Vec2>& path, int frames = 1) {
        // The finger stays down when this returns, so that a test can look at the tool in use;
        // letGo() ends the touch.
        h.press(button(n));
        h.step();
        for (const Vec2& p : path) {
            h.move(onScreen(p));
            h.step(frames);
        }
    }
    void letGo(Vec2 at) {
        h.release(onScreen(at));
        h.step();
    }

    /// Button 1, then the handle three times, each after the previous stroke's lock.
    void pumpUp() {
        h.tap(button(1));
        for (int stroke = 0; stroke < 3; ++stroke) {
            h.tapImage("Scooter_handlePump.png");
            // A stroke locks touches for 0.4 s; a shorter wait would lose the next tap and leave
            // the tyre flat.
            h.advance(0.4);
        }
        // The third stroke lights button 2, so this proves that all three were counted before a
        // test goes on.
        ASSERT_EQ(scene->tool_buttons[2]->getOpacity(), 255);
        h.advance(0.6);  // button 1's pulse, and the tyre's new picture
    }
    /// The sponge from spot to spot in order until all are shown.
    void soapAll(int frames = 1) {
        std::vector<Vec2> path;
        for (int i = 1; i <= 29; ++i)
            path.push_back(spotAt(i));
        // Passing over spots that already show foam does no harm, so this also completes a job
        // that was begun and dropped.
        carry(2, path, frames);
        letGo(path.back());
        // Button 3 lights only when the last spot is shown; with a spot missed, the rinse could
        // not start.
        ASSERT_EQ(scene->tool_buttons[3]->getOpacity(), 255);
        h.advance(0.6);
    }
    // Gives finger positions, not spot positions, because the water falls to the left of the
    // finger.
    std::vector<Vec2> rinsePath() const {
        std::vector<Vec2> path;
        for (int i = 1; i <= 29; ++i)
            path.push_back(fingerOver(spotAt(i)));
        return path;
    }
};

TEST_F(Scooter_washTest, OpensDustyWithAFlatTyreAndOnlyThePumpLit) {
    ASSERT_NE(scene, nullptr);
    EXPECT_FLOAT_EQ(scene->getScaleX(), 0.85f);
    // These scales work against the layer's 0.85: 1.2 x 0.85 = 1.02 for the background and 1.35 x
    // 0.85 = 1.1475 for the sky.
    EXPECT_FLOAT_EQ(scene->bg->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(scene->sky->getScaleX(), 1.35f);
    EXPECT_EQ(scene->flat_tyre->getImageFile(), "Scooter_main_tyre_punchared.png");
    EXPECT_FALSE(hidden(scene->dust));
    EXPECT_EQ(scene->tool_buttons[1]->getOpacity(), 255);
    EXPECT_EQ(scene->tool_buttons[2]->getOpacity(), 150);
    EXPECT_EQ(scene->tool_buttons[3]->getOpacity(), 150);
    for (int i = 1; i <= 29; ++i)
        EXPECT_FALSE(scene->foam_spots[i]->isVisible()) << i;
    EXPECT_FALSE(scene->pump->isVisible());
    EXPECT_FALSE(scene->pump_handle->isVisible());
    EXPECT_TRUE(hidden(scene->sponge));
    EXPECT_TRUE(hidden(scene->shower_pipe));
    EXPECT_EQ(scene->spray->getParent(), scene->shower_pipe);
    EXPECT_EQ(scene->spray->getPosition(), Vec2(10, 502));
    // A scale of -1 in x mirrors the picture without changing its size.
    EXPECT_FLOAT_EQ(scene->spray->getScaleX(), -1.0f);
    EXPECT_FALSE(scene->next_button->isVisible());
    EXPECT_FALSE(help_wash->hint_hand->isVisible());
    EXPECT_TRUE(h.host().calls().empty()) << "no bridge call, no ad check";

    // The clouds drift right and come back in from the left; the foam pulses between its
    // two drawn scales even while hidden.
    h.advance(10);
    // The first crossing goes from x 60 to 1400 in 20 s, so after 10 s the cloud is half way, at
    // 730.
    EXPECT_NEAR(scene->clouds[1]->getPositionX(), 60 + (1400 - 60) / 2.0f, 4);
    h.advance(10.5);
    // At 20.5 s the cloud has started again from -400 and has had half a second of a 20 s trip
    // over 1800 units: -400 + 45 = -355.
    EXPECT_NEAR(scene->clouds[1]->getPositionX(), -400 + 1800 * 0.5f / 20, 4);
    // This cloud sinks from 730 to 694 over 40 s, so at 20.5 s it has come down 18.45 units.
    EXPECT_NEAR(scene->clouds[3]->getPositionY(), 730 + (694 - 730) * 20.5f / 40, 1);
    for (int i = 1; i <= 29; ++i) {
        EXPECT_GT(scene->foam_spots[i]->getNumberOfRunningActions(), 0u) << i;
        EXPECT_NE(scene->foam_spots[i]->getScale(), 1.0f) << i;
    }
}

TEST_F(Scooter_washTest, ThreeStrokesOfThePumpInflateTheTyre) {
    const double tapped = h.time();
    h.tap(button(1));
    const auto sounds = h.effectsPlayed(tapped);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "tap button.mp3");
    EXPECT_TRUE(isOneOf(sounds[1], kCheers)) << "the pump's burst comes on the next frame";
    EXPECT_EQ(scene->tool_buttons[1]->getOpacity(), 150);
    EXPECT_TRUE(scene->pump->isVisible());
    EXPECT_TRUE(scene->pump_handle->isVisible());
    // burst_particle refers to the latest burst, so its position tells which event caused it.
    EXPECT_EQ(help_wash->burst_particle->getPosition(), scene->pump->getPosition());

    for (int stroke = 1; stroke <= 3; ++stroke) {
        SCOPED_TRACE(stroke);
        const double at = h.time();
        const Vec2 handle = h.centreOf(scene->pump_handle);
        h.press(handle);
        EXPECT_EQ(h.audio().effects().back().file, "tap button.mp3");
        EXPECT_FALSE(listening());
        // Each stroke takes one off the handle's opacity, giving 254, 253 and 252, so the number
        // of strokes can be read from it.
        EXPECT_EQ(scene->pump_handle->getOpacity(), 255 - stroke);
        h.step();
        h.release(handle);
        h.tap(handle);  // lost under the stroke's lock
        EXPECT_EQ(scene->pump_handle->getOpacity(), 255 - stroke);
        h.advance(at + 0.2 - h.time());
        // Half way through the lock the handle is at its lowest, 29 units under its resting height
        // of 237.
        EXPECT_NEAR(scene->pump_handle->getPositionY(), 208, 0.5);

        // One frame before the lock ends nothing has changed yet, not even on the third stroke:
        // the tyre is still flat and the pump still there.
        h.advance(at + 0.4 - Harness::kFrame - h.time());
        EXPECT_FALSE(listening());
        EXPECT_EQ(scene->flat_tyre->getImageFile(), "Scooter_main_tyre_punchared.png");
        EXPECT_FALSE(hidden(scene->pump));
        h.step();
        EXPECT_TRUE(listening());
        // After the third stroke the pump is gone and button 2 is lit, so these two checks hold
        // only for the first two.
        if (stroke < 3) {
            EXPECT_EQ(scene->pump_handle->getPosition(), Vec2(451, 237));
            EXPECT_EQ(scene->tool_buttons[2]->getOpacity(), 150);
        }
    }

    // The tyre takes the intact picture as the pump leaves, with a reward burst at the tyre.
    EXPECT_EQ(scene->flat_tyre->getImageFile(), "Scooter_main_tyre_main.png");
    EXPECT_TRUE(hidden(scene->pump));
    EXPECT_TRUE(hidden(scene->pump_handle));
    EXPECT_EQ(help_wash->burst_particle->getPosition(), scene->flat_tyre->getPosition());
    ASSERT_FALSE(h.audio().effects().empty());
    EXPECT_TRUE(isOneOf(h.audio().effects().back().file, kCheers));
    EXPECT_EQ(scene->tool_buttons[1]->getOpacity(), 150);
    EXPECT_EQ(scene->tool_buttons[2]->getOpacity(), 255);
    EXPECT_EQ(scene->tool_buttons[3]->getOpacity(), 150);

    // No fourth stroke: the handle is gone.
    const std::size_t before = h.audio().effects().size();
    h.tap(onScreen({451, 237}));
    EXPECT_EQ(h.audio().effects().size(), before);
    EXPECT_EQ(scene->pump_handle->getOpacity(), 252);
}

TEST_F(Scooter_washTest, TheSpongeShowsEverySpotOnceThenTheShowerIsLit) {
    pumpUp();
    const double start = h.time();
    h.press(button(2));
    h.step();
    EXPECT_EQ(scene->tool, 1);
    // The button's centre is a screen position, while the sponge's position is in layer units,
    // hence the conversion.
    EXPECT_EQ(scene->sponge->getPosition(), scene->convertToNodeSpace(button(2)));
    EXPECT_EQ(scene->tool_buttons[2]->getOpacity(), 255) << "stays lit while the job runs";

    // Spot after spot, four frames each, until most are shown; then back over the first
    // ones, which counts none of them again.
    int next = 1;
    // Runs by the number of spots shown rather than by next, since the sponge may cover more than
    // one spot at a point.
    for (; visibleSpots() < 20; ++next) {
        h.move(onScreen(spotAt(next)));
        EXPECT_TRUE(scene->foam_spots[next]->isVisible()) << next;
        EXPECT_EQ(scene->foam_count, visibleSpots());
        h.step(4);
    }
    const int shown = scene->foam_count;
    for (int i = 1; i < next; ++i) {
        h.move(onScreen(spotAt(i)));
        h.step();
    }
    EXPECT_EQ(scene->foam_count, shown);
    EXPECT_FALSE(hidden(scene->dust));
    const auto soaps = played("soap.mp3");
    ASSERT_GE(soaps.size(), 2u);
    // The sound starts with the first frame after the press, not with the press itself.
    EXPECT_NEAR(soaps[0]->time, start + Harness::kFrame, 1e-3);
    // The sound is repeated while the sponge is held, and two starts are at least half a second
    // apart.
    for (std::size_t k = 1; k < soaps.size(); ++k)
        EXPECT_GE(soaps[k]->time - soaps[k - 1]->time, 0.5 - 1e-3) << k;

    // The last spot may be shown before next reaches 29, so the loop also ends when the tool is
    // put away.
    for (; next <= 29 && scene->tool == 1; ++next) {
        h.move(onScreen(spotAt(next)));
        // Tested again after the move, because completing the job sets foam_count to 0 and hides
        // the dust, and then the two checks would no longer hold.
        if (scene->tool == 1) {
            EXPECT_EQ(scene->foam_count, visibleSpots());
            EXPECT_FALSE(hidden(scene->dust));
            h.step();
        }
    }
    EXPECT_EQ(visibleSpots(), 29);
    EXPECT_TRUE(hidden(scene->dust));
    EXPECT_TRUE(hidden(scene->sponge));
    EXPECT_EQ(scene->tool, 0);
    EXPECT_EQ(scene->foam_count, 0);
    EXPECT_EQ(scene->tool_buttons[2]->getOpacity(), 150);
    EXPECT_EQ(scene->tool_buttons[3]->getOpacity(), 255);
    EXPECT_EQ(help_wash->burst_particle->getPosition(), Vec2(351, 358));
    for (const auto* soap : played("soap.mp3"))
        EXPECT_TRUE(soap->stoppedAt.has_value());
    // The burst is placed at once but its sound comes a frame later, so the step is needed before
    // reading the last effect.
    h.step();
    EXPECT_TRUE(isOneOf(h.audio().effects().back().file, kCheers));

    // The sponge is put away: moving on shows nothing and it stays hidden.
    h.move(onScreen({300, 300}));
    h.step();
    EXPECT_TRUE(hidden(scene->sponge));
    letGo({300, 300});
    for (int i = 1; i <= 29; ++i)
        EXPECT_TRUE(scene->foam_spots[i]->isVisible()) << i;
}

TEST_F(Scooter_washTest, LettingGoOfAToolKeepsTheJobsProgress) {
    pumpUp();
    carry(2, {spotAt(1), spotAt(2), spotAt(3)});
    const int shown = scene->foam_count;
    ASSERT_GE(shown, 3);
    ASSERT_EQ(shown, visibleSpots());
    // Taken before letting go, so that the same record can be checked for its stop afterwards.
    const auto* soap = played("soap.mp3").front();
    letGo(spotAt(3));
    EXPECT_EQ(scene->tool, 0);
    EXPECT_TRUE(hidden(scene->sponge));
    EXPECT_TRUE(soap->stoppedAt.has_value()) << "letting go stops the sound";
    EXPECT_EQ(scene->foam_count, shown);
    EXPECT_EQ(visibleSpots(), shown);

    // The button is still pulsing from the first take: a tap now is ignored.
    h.tap(button(2));
    EXPECT_EQ(scene->tool, 0);
    h.advance(0.6);
    // Starts over from spot 1. The spots already shown are not counted twice, so the job still
    // ends exactly when all 29 are visible.
    soapAll();
    EXPECT_TRUE(hidden(scene->dust));

    // The same for the shower: a few washed, let go, back again, and it ends at 29.
    std::vector<Vec2> path = rinsePath();
    carry(3, {path.begin(), path.begin() + 4});
    const int washed = scene->foam_count;
    ASSERT_GE(washed, 4);
    // In this job foam_count counts spots washed away, so it equals 29 less the visible ones;
    // after 4 spots, 25 would be left.
    ASSERT_EQ(washed, 29 - visibleSpots());
    letGo(path[3]);
    EXPECT_TRUE(hidden(scene->shower_pipe));
    EXPECT_EQ(scene->foam_count, washed);
    // Lets button 3 finish its pulse; a press during it would not take the shower.
    h.advance(0.6);
    carry(3, path);
    // Zero means the job was completed and the count reset; had the earlier progress been lost or
    // counted twice, it would not end with the last visible spot.
    EXPECT_EQ(scene->foam_count, 0);
    EXPECT_EQ(scene->tool_buttons[3]->getOpacity(), 150);
    for (int i = 1; i <= 29; ++i)
        EXPECT_FALSE(scene->foam_spots[i]->isVisible()) << i;
}

TEST_F(Scooter_washTest, TheWaterFallsInASquareToTheLeftOfTheFinger) {
    // Water: x from finger - 100 to finger - 50, y from finger to finger + 50. Each case puts
    // it half a unit inside or outside one edge of spot 16's box (touches make a round trip
    // through the squeezed layer, so exact edges are not reproducible); only spot 16 is
    // looked at.
    enum Edge { Centre, Right, Left, Top, Bottom };
    struct Case {
        const char* what;
        Edge edge;
        // Added to the edge's coordinate, so positive is right of it or above it. With Right and
        // 99.5 the water's left side is at the edge - 0.5, overlapping by half a unit; with 100.5
        // it is half a unit clear.
        float offset;  // finger's distance from that edge
        bool washes;
    };
    const Case cases[] = {
        {"finger on the spot itself", Centre, 0, false},
        {"water's left side just inside the box's right edge", Right, 99.5f, true},
        {"just outside it", Right, 100.5f, false},
        {"water's right side just inside the box's left edge", Left, 50.5f, true},
        {"just outside it", Left, 49.5f, false},
        {"water's bottom just under the box's top", Top, -0.5f, true},
        {"just above it", Top, 0.5f, false},
        {"water's top just over the box's bottom", Bottom, -49.5f, true},
        {"just under it", Bottom, -50.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A spot once washed stays hidden, so each case plays a new scene up to the rinse.
        restart();
        pumpUp();
        soapAll();
        Sprite* spot = scene->foam_spots[16];
        h.press(button(3));
        h.step();
        // The box of this very frame: the spot pulses.
        const Rect box = spot->getBoundingBox();
        // Only the axis under test decides the result: for the side edges the water starts at the
        // box's middle height, and for top and bottom the 75 centres it across the box.
        const Vec2 finger = [&]() -> Vec2 {
            switch (c.edge) {
                case Centre:
                    return spot->getPosition();
                case Right:
                    return {box.getMaxX() + c.offset, box.getMidY()};
                case Left:
                    return {box.getMinX() + c.offset, box.getMidY()};
                case Top:
                    return {box.getMidX() + 75, box.getMaxY() + c.offset};
                case Bottom:
                    return {box.getMidX() + 75, box.getMinY() + c.offset};
            }
            // Each edge returns above; this only gives the function a value on its formal last
            // path.
            return {};
        }();
        // Moved without a step since the box was read, because another frame of the pulse would
        // change the box by more than the test can allow for.
        h.move(onScreen(finger));
        const Vec2 pipe = scene->shower_pipe->getPosition();
        EXPECT_NEAR(pipe.x, finger.x, 1e-3) << "the pipe hangs from the finger";
        EXPECT_NEAR(pipe.y, finger.y, 1e-3);
        EXPECT_EQ(!spot->isVisible(), c.washes);
        EXPECT_EQ(hidden(spot), c.washes);
        h.step();
        letGo(finger);
    }
}

TEST_F(Scooter_washTest, RinsingAllEndsWithTheNextButtonAndPraise) {
    pumpUp();
    soapAll();
    const double start = h.time();
    h.press(button(3));
    h.step();
    // Negative means the job has not ended; the check after the loop fails if no point of the path
    // finished it.
    double done = -1;
    for (const Vec2& p : rinsePath()) {
        h.move(onScreen(p));
        // The tool goes from 2 to 0 in the very move that washes the last spot, so the time read
        // here is the moment the delays below are measured from.
        if (scene->tool != 2) {
            done = h.time();
            break;
        }
        EXPECT_EQ(scene->foam_count, 29 - visibleSpots());
        h.step(4);
    }
    ASSERT_GE(done, 0);
    h.step();

    EXPECT_EQ(scene->tool, 0);
    EXPECT_EQ(scene->foam_count, 0);
    EXPECT_TRUE(hidden(scene->shower_pipe));
    EXPECT_EQ(scene->tool_buttons[1]->getOpacity(), 150);
    EXPECT_EQ(scene->tool_buttons[2]->getOpacity(), 150);
    EXPECT_EQ(scene->tool_buttons[3]->getOpacity(), 150);
    for (int i = 1; i <= 29; ++i) {
        EXPECT_FALSE(scene->foam_spots[i]->isVisible()) << i;
        EXPECT_TRUE(hidden(scene->foam_spots[i])) << i;
    }
    EXPECT_EQ(help_wash->burst_particle->getPosition(), Vec2(351, 358));

    const auto showers = played("shower.mp3");
    ASSERT_GE(showers.size(), 2u);
    EXPECT_NEAR(showers[0]->time, start + Harness::kFrame, 1e-3);
    // The shower's sound repeats like the soap's, but with at least 0.75 s between starts.
    for (std::size_t k = 1; k < showers.size(); ++k)
        EXPECT_GE(showers[k]->time - showers[k - 1]->time, 0.75 - 1e-3) << k;
    for (const auto* shower : showers)
        EXPECT_TRUE(shower->stoppedAt.has_value());

    // Praise at once; the next button half a second after the last spot.
    std::vector<const hearth::AudioEffectRecord*> vocals;
    for (const auto& e : h.audio().effects())
        if (isOneOf(e.file, kVocals))
            vocals.push_back(&e);
    ASSERT_EQ(vocals.size(), 1u);
    EXPECT_NEAR(vocals[0]->time, done + Harness::kFrame, 1e-3);
    // Advances to one frame before the half second is up, so the button must appear on exactly the
    // next frame.
    h.advance(done + 0.5 - Harness::kFrame - h.time());
    EXPECT_FALSE(scene->next_button->isVisible());
    h.step();
    EXPECT_TRUE(scene->next_button->isVisible());
    h.advance(2.0);
    ASSERT_TRUE(vocals[0]->stoppedAt.has_value());
    // The praise is cut off two seconds after it started; two frames are allowed for rounding to
    // the frame clock.
    EXPECT_NEAR(*vocals[0]->stoppedAt, vocals[0]->time + 2.0, 2 * Harness::kFrame);
    letGo({500, 500});
}

TEST_F(Scooter_washTest, TouchesOutOfTurnDoNothing) {
    // Tries each button in dimButtons, the handle's place and the hidden next button, and checks
    // that no tool, sound, lock or count results. strokes is how many pump strokes were made
    // before, which the handle's opacity must still show.
    const auto nothingHappens = [&](const char* when, const std::vector<int>& dimButtons,
                                    int strokes) {
        SCOPED_TRACE(when);
        const double since = h.time();
        const auto before = h.audio().effects().size();
        for (int n : dimButtons) {
            // The path has one point for each tool: the spot itself would be soaped by the sponge,
            // and the shifted point would put the shower's water on it.
            carry(n, {spotAt(5), fingerOver(spotAt(5))});
            EXPECT_EQ(scene->tool, 0) << n;
            EXPECT_TRUE(hidden(scene->sponge));
            EXPECT_TRUE(hidden(scene->shower_pipe));
            letGo(spotAt(5));
        }
        h.tap(onScreen({451, 237}));            // the handle's place
        h.tap(h.centreOf(scene->next_button));  // hidden
        EXPECT_TRUE(h.effectsPlayed(since).empty());
        EXPECT_EQ(h.audio().effects().size(), before);
        EXPECT_TRUE(listening());
        EXPECT_EQ(scene->foam_count, 0);
        EXPECT_EQ(scene->pump_handle->getOpacity(), 255 - strokes);
    };

    nothingHappens("at the start", {2, 3}, 0);
    EXPECT_FALSE(scene->pump->isVisible());
    for (int i = 1; i <= 29; ++i)
        EXPECT_FALSE(scene->foam_spots[i]->isVisible());

    pumpUp();
    // Button 1 is dim because its job is done and button 3 because its job has not come yet; both
    // must be ignored alike.
    nothingHappens("after the pump", {1, 3}, 3);
    for (int i = 1; i <= 29; ++i)
        EXPECT_FALSE(scene->foam_spots[i]->isVisible());
    EXPECT_EQ(scene->flat_tyre->getImageFile(), "Scooter_main_tyre_main.png");
}

TEST_F(Scooter_washTest, BackKeySlidesToThePizzaSelectionInEveryJob) {
    struct Case {
        const char* when;
        int job;  // jobs done before the key: 0 none, 1 pumped, 2 soaped as well
        bool toolInHand;
    };
    // The three cases cover each stage of the wash, the middle one with a finger still down and
    // the sponge in use.
    for (const Case c : {Case{"at the start", 0, false}, Case{"soaping, sponge in hand", 1, true},
                         Case{"rinsing", 2, false}}) {
        SCOPED_TRACE(c.when);
        restart();
        h.advance(1.0);  // the overlay handles the key too by now
        if (c.job >= 1)
            pumpUp();
        if (c.job >= 2)
            soapAll();
        if (c.toolInHand)
            carry(2, {spotAt(1)});

        expectBackKeyLeadsTo(h, "Scooter_wash", "LevelScreen");
        // The finger held since carry() is lifted only after the key, so the release arrives when
        // the scene is already being left.
        if (c.toolInHand)
            h.release({500, 500});
        expectSlideEndsIn(h, "LevelScreen");
    }
}

TEST_F(Scooter_washTest, WholeSceneForAMinuteLogsNoWarning) {
    pumpUp();
    // Three frames at each point let the sounds and pulses run during the jobs, so more of the
    // scene is covered than by a quick pass.
    soapAll(3);
    carry(3, rinsePath(), 3);
    letGo({500, 500});
    // The next button appears half a second after the last spot is washed; tapping earlier would
    // find it hidden.
    h.advance(1.0);
    h.tap(h.centreOf(scene->next_button));
    expectQuietMinute(h, "Dressup");
}

}  // namespace scooter_wash_test
