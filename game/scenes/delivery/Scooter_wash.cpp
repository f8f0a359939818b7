#include "game/scenes/delivery/Scooter_wash.h"

#include <cstdint>

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/app/Random.h"
#include "game/frame/SceneKit.h"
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
    cloud->stopAllActions();
    cloud->runAction(hearth::RepeatForever::create(
        Sequence::create(MoveTo::create(seconds, designPoint(1400, 694)),
                         MoveTo::create(0.0f, designPoint(-400, y)))));
}

/// One elastic scale pulse towards `base` + 0.1u, its period and length each 0.75 + 0.25u.
hearth::ActionInterval* elasticPulse(float base) {
    const float period = 0.75f + 0.25f * unit();
    const float duration = 0.75f + 0.25f * unit();
    const float scale = base + 0.1f * unit();
    return hearth::EaseElasticInOut::create(hearth::ScaleTo::create(duration, scale), period);
}

void playEffect(const char* file) {
    hearth::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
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
                        foam_count = 0;
                    }}))
        return false;

    const float s = uniformScale();
    sky = addSprite(this, "Scooter_sky_bg.png", designPoint(471, 547), s);
    clouds[1] = addSprite(this, "Scooter_cloud1.png", designPoint(60, 694), 1.0f);
    clouds[2] = addSprite(this, "Scooter_cloud2.png", designPoint(301, 589), 1.0f);
    clouds[3] = addSprite(this, "Scooter_cloud3.png", designPoint(346, 730), 1.0f);
    bg = addSprite(this, "Scooter_bg.png", designPoint(512, 384), s);
    stand = addSprite(this, "Scooter_main_stand.png", designPoint(331, 118), s);
    good_tyre = addSprite(this, "Scooter_main_tyre_main.png", designPoint(598, 149), s);
    flat_tyre = addSprite(this, "Scooter_main_tyre_punchared.png", designPoint(212, 136), s);
    scooter = addSprite(this, "Scooter_main_bike.png", designPoint(367, 286), s);
    box_cover = addSprite(this, "Scooter_main_boxcover.png", designPoint(136, 477), s);
    dust = addSprite(this, "Scooter_dust.png", designPoint(375, 238), s);

    tool_buttons[1] = addSprite(this, "Scooter_panel_button_1.png", designPoint(1000, 600), 1.0f);
    tool_buttons[2] = addSprite(this, "Scooter_panel_button_2.png", designPoint(1000, 400), 1.0f);
    tool_buttons[3] = addSprite(this, "Scooter_panel_button_3.png", designPoint(1000, 200), 1.0f);
    for (int n = 1; n <= 3; ++n)
        tool_buttons[n]->setOpacity(150);
    tool_buttons[1]->setOpacity(255);

    for (int i = 1; i <= 29; ++i) {
        const Vec2 at = kFoam[i - 1];
        foam_spots[i] = addSprite(this, "Scooter_mask.png", designPoint(at.x, at.y), 1.0f);
        foam_spots[i]->setVisible(false);
    }

    pump = addSprite(this, "Scooter_pump.png", designPoint(357, 124), s);
    pump->setVisible(false);
    pump_handle = addSprite(this, "Scooter_handlePump.png", designPoint(451, 237), s);
    pump_handle->setVisible(false);

    sponge = addSprite(this, "Scooter_sponge.png", hiddenPoint(), s, 2);
    shower_pipe = addSprite(this, "Scooter_pipe.png", hiddenPoint(), s, 2);
    shower_pipe->setAnchorPoint(Vec2(0.1f, 0.9f));
    spray = hearth::ParticleSystem::createWithFile("Phs2_Spray_Particle.plist");
    spray->setPosition(designPoint(10, 502));
    spray->setScaleX(-1.0f);
    shower_pipe->addChild(spray, 0);

    next_button = addSprite(this, "Level_next_btn.png", designPoint(900, 699), 1.0f, 10);
    helper_class::Scale_in_out(next_button);
    next_button->setVisible(false);

    drift(clouds[1], 20.0f, 694);
    drift(clouds[2], 30.0f, 589);
    drift(clouds[3], 40.0f, 730);

    for (int i = 1; i <= 29; ++i) {
        foam_spots[i]->stopAllActions();
        hearth::ActionInterval* grow = elasticPulse(1.0f);
        hearth::ActionInterval* shrink = elasticPulse(0.9f);
        foam_spots[i]->runAction(hearth::RepeatForever::create(Sequence::create(grow, shrink)));
    }

    addKeyboardListener();
    squeeze({{bg, 1.2f}, {sky, 1.35f}});
    return true;
}

void Scooter_wash::onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    const std::optional<Vec2> touch = lastTouchInLayer(touches);
    if (!touch)
        return;
    const Vec2 point = *touch;

    if (pump_handle->getBoundingBox().containsPoint(point) && pump_handle->isVisible()) {
        pump_stroke();
        return;
    }
    if (nextButtonTapped(point))
        return;
    for (int n = 1; n <= 3; ++n) {
        Sprite* button = tool_buttons[n];
        if (button->getBoundingBox().containsPoint(point) && button->getOpacity() == 255 &&
            button->getNumberOfRunningActions() == 0)
            take_tool(n, point);
    }
}

void Scooter_wash::pump_stroke() {
    helper_class::Tap_sound();
    pump_handle->setPosition(designPoint(451, 237));
    pump_handle->stopAllActions();
    pump_handle->runAction(Sequence::create(MoveTo::create(0.2f, designPoint(451, 208)),
                                            MoveTo::create(0.2f, designPoint(451, 237))));
    touchLock(0.4f);
    pump_handle->setOpacity(static_cast<std::uint8_t>(pump_handle->getOpacity() - 1));
    if (pump_handle->getOpacity() != 252)
        return;

    // The third stroke: the tyre is full and the pump goes away as the handle comes back up.
    help_wash->parti_main(flat_tyre->getPosition(), 0.4f);
    for (Sprite* part : {pump, pump_handle})
        part->runAction(
            Sequence::create(DelayTime::create(0.4f), MoveTo::create(0.0f, hiddenPoint())));
    tool_buttons[1]->setOpacity(150);
    tool_buttons[2]->setOpacity(255);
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
            tool_buttons[1]->setOpacity(150);
            help_wash->parti_main(pump->getPosition(), 0.0f);
            pump->setVisible(true);
            pump_handle->setVisible(true);
            break;
        case 2:
            sponge->setPosition(point);
            tool = 1;
            break;
        case 3:
            shower_pipe->setPosition(point);
            tool = 2;
            break;
    }
}

void Scooter_wash::onTouchesMoved(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    const std::optional<Vec2> point = lastTouchInLayer(touches);
    if (!point)
        return;
    if (tool == 1)
        soap(*point);
    else if (tool == 2)
        rinse(*point);
}

void Scooter_wash::soap(Vec2 point) {
    sponge->setPosition(point);
    for (int i = 1; i <= 29; ++i) {
        Sprite* spot = foam_spots[i];
        if (!spot->getBoundingBox().intersectsRect(sponge->getBoundingBox()) || spot->isVisible())
            continue;
        soundByTimer("soap.mp3", 0.5f);
        foam_count += 1;
        spot->setVisible(true);
    }
    if (foam_count != 29)
        return;

    dust->setPosition(hiddenPoint());
    stopAllEffects();
    tool_buttons[2]->setOpacity(150);
    tool_buttons[3]->setOpacity(255);
    help_wash->parti_main(designPoint(351, 358), 0.0f);
    sponge->stopAllActions();
    sponge->setPosition(hiddenPoint());
    foam_count = 0;
    tool = 0;
}

void Scooter_wash::rinse(Vec2 point) {
    shower_pipe->setPosition(point);
    // The water falls to the left of the finger, below the pipe's bent end.
    const hearth::Rect water(point.x - 100, point.y, 50 * scaleFactorX(), 50 * scaleFactorY());
    for (int i = 1; i <= 29; ++i) {
        Sprite* spot = foam_spots[i];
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
    next_button->runAction(Sequence::create(DelayTime::create(0.5f), hearth::Show::create()));
    praiseAfter(this, 0.0f);
    tool = 0;
}

void Scooter_wash::soundByTimer(const char* file, float gap) {
    if (bg->getNumberOfRunningActions() != 0)
        return;
    playEffect(file);
    bg->stopAllActions();
    bg->runAction(DelayTime::create(gap));
}

void Scooter_wash::onTouchesEnded(const std::vector<hearth::Touch*>& touches, hearth::Event*) {
    if (!lastTouchInLayer(touches) || (tool != 1 && tool != 2))
        return;
    // Put away mid-job: the spots keep their state and foam_count its value.
    stopAllEffects();
    (tool == 1 ? sponge : shower_pipe)->setPosition(hiddenPoint());
    tool = 0;
}
