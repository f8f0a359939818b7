/*
 * Runs the scooter's repair and wash as three jobs in a fixed order: pump up the tyre, soap 29
 * foam spots, rinse them off. The opacity of the tool buttons holds the progress, since only a
 * button at 255 can be taken, and each finished job lights the next one. take_tool sets tool,
 * touchMoved sends the finger to soap or rinse by it, and touchEnded puts the tool away.
 * foam_count is shared by soaping and rinsing and returns to 0 between them. The last rinsed spot
 * brings up the next button.
 */
#include "game/scenes/delivery/Scooter_wash.h"

#include <cstdint>

#include "game/app/DesignCoordinates.h"
#include "game/app/Effects.h"
#include "game/app/Globals.h"
#include "game/app/Random.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/EaseActions.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"

using hearth::DelayTime;
using hearth::MoveTo;
using hearth::Sequence;
using hearth::Sprite;
using hearth::Vec2;

namespace {

/// Foam spots 1 to 29, in design coordinates.
constexpr Vec2 kFoam[29] = {{67, 457},  {127, 483}, {200, 453}, {62, 374},  {141, 400}, {207, 360},
                            {123, 312}, {199, 281}, {281, 306}, {352, 305}, {139, 223}, {221, 210},
                            {292, 249}, {294, 179}, {163, 154}, {450, 462}, {477, 389}, {538, 334},
                            {505, 275}, {571, 258}, {619, 190}, {520, 203}, {375, 165}, {447, 177},
                            {572, 141}, {232, 138}, {60, 303},  {365, 237}, {457, 323}};

/// A fresh uniform number in [0, 1).
float unit() {
    return static_cast<float>(static_cast<double>(arc4random()) * 0x1p-32);
}

/// Drifts to the far right at height 694 in `seconds`, jumps back to x -400 at `y`, forever.
void drift(Sprite* cloud, float seconds, float y) {
    // The first pass starts from the cloud's laid-out place and later ones from x -400, all in the
    // same time. The first cloud covers 1340 design units in its first 20 s and 1800 in each later
    // 20 s, so it speeds up after the first jump.
    cloud->stopAllActions();
    cloud->runAction(hearth::RepeatForever::create(
        Sequence::create(MoveTo::create(seconds, designPoint(1400, 694)),
                         MoveTo::create(0.0f, designPoint(-400, y)))));
}

/// One elastic scale pulse towards `base` + 0.1u, its period and length each 0.75 + 0.25u.
hearth::ActionInterval* elasticPulse(float base) {
    // Three separate draws, so period, length and size vary independently. A draw of 0.5 gives a
    // period of 0.875 s, and with base 0.9 a scale of 0.95.
    const float period = 0.75f + 0.25f * unit();
    const float duration = 0.75f + 0.25f * unit();
    const float scale = base + 0.1f * unit();
    return hearth::EaseElasticInOut::create(hearth::ScaleTo::create(duration, scale), period);
}

void stopAllEffects() {
    hearth::AudioEngine::getInstance()->stopAllEffects();
}

}  // namespace

hearth::Scene* Scooter_wash::createScene() {
    return SceneFrame::createScene<Scooter_wash>();
}

bool Scooter_wash::init() {
    if (!openScene({.scene = SceneId::Scooter_wash, .helper = &help_wash, .startingValues = [this] {
                        tool = 0;
                        // Has to start at 0, as soap and rinse compare it with 29 for equality.
                        foam_count = 0;
                    }}))
        return false;

    // clang-format off
    layOut(this, {
        {.field = &sky, .image = "Scooter_sky_bg.png", .at = {471, 547}},
        {.field = &clouds[1], .image = "Scooter_cloud1.png", .at = {60, 694}, .scale = 1},
        {.field = &clouds[2], .image = "Scooter_cloud2.png", .at = {301, 589}, .scale = 1},
        {.field = &clouds[3], .image = "Scooter_cloud3.png", .at = {346, 730}, .scale = 1},
        {.field = &bg, .image = "Scooter_bg.png", .at = {512, 384}},
        {.field = &stand, .image = "Scooter_main_stand.png", .at = {331, 118}},
        {.field = &good_tyre, .image = "Scooter_main_tyre_main.png", .at = {598, 149}},
        {.field = &flat_tyre, .image = "Scooter_main_tyre_punchared.png", .at = {212, 136}},
        {.field = &scooter, .image = "Scooter_main_bike.png", .at = {367, 286}},
        {.field = &box_cover, .image = "Scooter_main_boxcover.png", .at = {136, 477}},
        {.field = &dust, .image = "Scooter_dust.png", .at = {375, 238}},
        // The pump's button is lit first; the sponge's and the shower's wait dimmed.
        {.field = &tool_buttons[1], .image = "Scooter_panel_button_1.png", .at = {1000, 600}, .scale = 1, .opacity = 255},
        {.field = &tool_buttons[2], .image = "Scooter_panel_button_2.png", .at = {1000, 400}, .scale = 1, .opacity = 150},
        {.field = &tool_buttons[3], .image = "Scooter_panel_button_3.png", .at = {1000, 200}, .scale = 1, .opacity = 150},
    });
    // clang-format on
    for (int i = 1; i <= 29; ++i) {
        // Spots are numbered from 1 while kFoam starts at 0, so spot 29 takes kFoam[28]. Entry 0
        // of foam_spots is not used here.
        const Vec2 at = kFoam[i - 1];
        layOutRow(this, {.field = &foam_spots[i],
                         .image = "Scooter_mask.png",
                         .at = at,
                         .scale = 1,
                         .visible = false});
    }
    // clang-format off
    layOut(this, {
        {.field = &pump, .image = "Scooter_pump.png", .at = {357, 124}, .visible = false},
        {.field = &pump_handle, .image = "Scooter_handlePump.png", .at = {451, 237}, .visible = false},
        {.field = &sponge, .image = "Scooter_sponge.png", .z = 2, .place = Place::Hidden},
        {.field = &shower_pipe, .image = "Scooter_pipe.png", .anchor = Vec2{0.1f, 0.9f}, .z = 2,
         .place = Place::Hidden},
    });
    // clang-format on
    spray = hearth::ParticleSystem::createWithFile("Phs2_Spray_Particle.plist");
    spray->setPosition(designPoint(10, 502));
    spray->setScaleX(-1.0f);
    // As a child of the pipe the spray follows it, on screen and back to the hidden point, with no
    // code of its own. Its position is therefore relative to the pipe.
    shower_pipe->addChild(spray, 0);

    layOut(this, {nextButtonRow({900, 699}, 10)});

    drift(clouds[1], 20.0f, 694);
    drift(clouds[2], 30.0f, 589);
    drift(clouds[3], 40.0f, 730);

    for (int i = 1; i <= 29; ++i) {
        foam_spots[i]->stopAllActions();
        // Each spot gets its own random pair of pulses, so the foam does not throb in step. The
        // pair is drawn once and then repeats unchanged. The pulses also run while a spot is
        // invisible.
        hearth::ActionInterval* grow = elasticPulse(1.0f);
        hearth::ActionInterval* shrink = elasticPulse(0.9f);
        foam_spots[i]->runAction(hearth::RepeatForever::create(Sequence::create(grow, shrink)));
    }

    addKeyboardListener();
    squeeze({{bg, 1.2f}, {sky, 1.35f}});
    return true;
}

void Scooter_wash::touchBegan(Vec2 point) {
    // Tested first, so a stroke never reaches the buttons. The handle lies at its final place from
    // the start, hence the visibility test: until the pump is taken, a touch there must not count
    // as a stroke.
    if (pump_handle->getBoundingBox().containsPoint(point) && pump_handle->isVisible()) {
        pump_stroke();
        return;
    }
    if (nextButtonTapped(point))
        return;
    for (int n = 1; n <= 3; ++n) {
        Sprite* button = tool_buttons[n];
        // The opacity doubles as the enabled flag: 255 can be taken, 150 cannot. The action test
        // refuses a button that is still animating.
        if (button->getBoundingBox().containsPoint(point) && button->getOpacity() == 255 &&
            button->getNumberOfRunningActions() == 0)
            take_tool(n, point);
    }
}

void Scooter_wash::pump_stroke() {
    helper_class::Tap_sound();
    pump_handle->setPosition(designPoint(451, 237));
    pump_handle->stopAllActions();
    // Down and up take 0.2 s each, and the touch lock below lasts the same 0.4 s, so one stroke
    // ends before the next begins.
    pump_handle->runAction(Sequence::create(MoveTo::create(0.2f, designPoint(451, 208)),
                                            MoveTo::create(0.2f, designPoint(451, 237))));
    touchLock(0.4f);
    // The handle's opacity counts the strokes, as a change of 1 in 255 is not noticeable: 255
    // becomes 254, 253 and then 252. Setting the handle's opacity anywhere else would upset the
    // count.
    pump_handle->setOpacity(static_cast<std::uint8_t>(pump_handle->getOpacity() - 1));
    if (pump_handle->getOpacity() != 252)
        return;

    // The third stroke: the tyre is full and the pump goes away as the handle comes back up.
    help_wash->parti_main(flat_tyre->getPosition(), 0.4f);
    // Added to the handle's running stroke without stopping it, so the handle still comes up
    // before it leaves. Both parts go by position and keep their visible flag.
    for (Sprite* part : {pump, pump_handle})
        part->runAction(
            Sequence::create(DelayTime::create(0.4f), MoveTo::create(0.0f, hiddenPoint())));
    tool_buttons[1]->setOpacity(150);
    tool_buttons[2]->setOpacity(255);
    // The picture changes after the same 0.4 s, together with the burst and the pump's exit.
    flat_tyre->stopAllActions();
    flat_tyre->runAction(Sequence::create(DelayTime::create(0.4f), hearth::CallFunc::create([this] {
                                              flat_tyre->setTexture("Scooter_main_tyre_main.png");
                                          })));
}

void Scooter_wash::take_tool(int n, Vec2 point) {
    helper_class::Tap_sound();
    helper_class::Scale_in_out_once(tool_buttons[n]);
    switch (n) {
        case 1:
            // Dimmed at once, so the pump is taken only once. The sponge and shower buttons stay
            // lit until their job is done, because those tools are put away whenever the finger
            // lifts.
            tool_buttons[1]->setOpacity(150);
            help_wash->parti_main(pump->getPosition(), 0.0f);
            pump->setVisible(true);
            pump_handle->setVisible(true);
            break;
        case 2:
            sponge->setPosition(point);
            // The values of tool are one below the button numbers: 1 is the sponge from button 2,
            // and 2 the shower from button 3. The pump leaves tool alone, as it is worked by taps
            // and not by dragging.
            tool = 1;
            break;
        case 3:
            shower_pipe->setPosition(point);
            tool = 2;
            break;
    }
}

void Scooter_wash::touchMoved(Vec2 point) {
    if (tool == 1)
        soap(point);
    else if (tool == 2)
        rinse(point);
}

void Scooter_wash::soap(Vec2 point) {
    // The sponge moves before the overlap tests, so they use the finger's present place. One move
    // can foam several spots at once.
    sponge->setPosition(point);
    for (int i = 1; i <= 29; ++i) {
        Sprite* spot = foam_spots[i];
        // Spots already foamed are skipped, so each counts once and foam_count reaches 29 exactly
        // when all are visible.
        if (!spot->getBoundingBox().intersectsRect(sponge->getBoundingBox()) || spot->isVisible())
            continue;
        soundByTimer("soap.mp3", 0.5f);
        foam_count += 1;
        spot->setVisible(true);
    }
    if (foam_count != 29)
        return;

    // The dust goes only now, when foam covers the scooter, so rinsing uncovers it without dust.
    dust->setPosition(hiddenPoint());
    stopAllEffects();
    tool_buttons[2]->setOpacity(150);
    tool_buttons[3]->setOpacity(255);
    help_wash->parti_main(designPoint(351, 358), 0.0f);
    sponge->stopAllActions();
    sponge->setPosition(hiddenPoint());
    // rinse counts with the same field and needs it back at 0; left at 29, it would never match
    // after the first rinsed spot.
    foam_count = 0;
    // Ends the job while the finger is still down. Further moves do nothing, and touchEnded
    // returns early.
    tool = 0;
}

// Takes the foam off again, the mirror of soap. With both scale factors at 1 and the finger at
// (500, 300), the water covers x 400 to 450 and y 300 to 350; a spot touching that area is rinsed.
void Scooter_wash::rinse(Vec2 point) {
    shower_pipe->setPosition(point);
    // The water falls to the left of the finger, below the pipe's bent end.
    const hearth::Rect water(point.x - 100, point.y, 50 * scaleFactorX(), 50 * scaleFactorY());
    for (int i = 1; i <= 29; ++i) {
        Sprite* spot = foam_spots[i];
        // Only visible spots count, so each is rinsed once however long the water stays on it.
        if (!spot->getBoundingBox().intersectsRect(water) || !spot->isVisible())
            continue;
        soundByTimer("shower.mp3", 0.75f);
        foam_count += 1;
        spot->setVisible(false);
        spot->setPosition(hiddenPoint());
    }
    if (foam_count != 29)
        return;

    stopAllEffects();
    tool_buttons[3]->setOpacity(150);
    help_wash->parti_main(designPoint(351, 358), 0.0f);
    shower_pipe->stopAllActions();
    shower_pipe->setPosition(hiddenPoint());
    foam_count = 0;
    // Shown half a second after the last spot, while the burst and the praise are started at once.
    next_button->runAction(Sequence::create(DelayTime::create(0.5f), hearth::Show::create()));
    praiseAfter(this, 0.0f);
    tool = 0;
}

// Keeps a sound from piling up when many spots change in quick succession. With a gap of 0.5 s,
// calls at 0, 0.2 and 0.6 s play at 0 and 0.6.
void Scooter_wash::soundByTimer(const char* file, float gap) {
    // A delay running on the background is the timer, shared by both sounds. Any other action on
    // bg would mute them for as long as it ran.
    if (bg->getNumberOfRunningActions() != 0)
        return;
    playEffect(file);
    bg->stopAllActions();
    bg->runAction(DelayTime::create(gap));
}

void Scooter_wash::touchEnded(Vec2) {
    // Nothing is in hand after a plain tap, a pump stroke or a job that has just finished.
    if (tool != 1 && tool != 2)
        return;
    // Put away mid-job: the spots keep their state and foam_count its value.
    stopAllEffects();
    (tool == 1 ? sponge : shower_pipe)->setPosition(hiddenPoint());
    // Cleared after the line above has used it to choose between sponge and pipe. The button is
    // still lit, so the tool can be taken again and the count goes on: with 12 spots foamed, 17
    // remain.
    tool = 0;
}
