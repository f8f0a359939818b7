/*
 * Builds the title screen in init and then runs on named timers and endless actions. A tap goes
 * through touchBegan, which reacts to the first target hit and sets touch_busy, so that further
 * taps do nothing until touch_true clears it. Play and More also set choice, which Go_Effect reads
 * when its timer fires to decide between the next scene and the store page. The scale animations
 * of the title and buttons use uniformScale() as their resting size.
 */
#include "game/scenes/front/Main_Scrren.h"

#include "game/app/DesignCoordinates.h"
#include "game/app/Effects.h"
#include "game/app/GameApplication.h"
#include "game/app/Globals.h"
#include "game/app/ProductConfig.h"
#include "game/app/Transitions.h"
#include "game/bridge/CommanBridge.h"
#include "game/frame/SceneKit.h"
#include "game/frame/SceneLayout.h"
#include "game/frame/helper_class.h"
#include "hearth/director/Director.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/particles/ParticleSnow.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Layer.h"
#include "hearth/scene/Sprite.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/UrlOpener.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/EaseActions.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/RotateActions.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"

using hearth::DelayTime;
using hearth::MoveTo;
using hearth::RepeatForever;
using hearth::RotateTo;
using hearth::ScaleTo;
using hearth::Sequence;

namespace {

/// Waits, then drops the node onto its place with a bounce.
hearth::Action* bounceIn(float delay, float x, float y) {
    // The total time is the delay plus 1 s: with a delay of 1.5 the Play button lands 2.5 s after
    // opening.
    return Sequence::create(DelayTime::create(delay),
                            hearth::EaseBounceOut::create(MoveTo::create(1.0f, designPoint(x, y))));
}

/// The title screen's pulse: to 0.9 s and back, half a second each way.
hearth::Sequence* pulse() {
    // The scales are absolute, so each round ends exactly on s. With s = 1.5 the node shrinks to
    // 1.35 and returns to 1.5.
    const float s = uniformScale();
    return Sequence::create(ScaleTo::create(0.5f, static_cast<float>(0.9 * s)),
                            ScaleTo::create(0.5f, s));
}

}  // namespace

hearth::Scene* Main_Scrren::createScene() {
    return SceneFrame::createScene<Main_Scrren>();
}

Main_Scrren::~Main_Scrren() = default;

bool Main_Scrren::init() {
    if (!Layer::init())
        return false;

    // This scene calls Layer::init directly and makes its own helper; touchBegan needs it for the
    // particles on Play.
    help_main = helper_class::create();
    addChild(help_main, 1001);
    help_main->Hint_main();

    // Every visit restarts the tune; the music switch mutes it by volume.
    hearth::AudioEngine::getInstance()->playBackgroundMusic("bg_sound.mp3", true);

    touch_listener = addTouchesListener();

    scheduleOnce([this](float) { enableKeypad(); }, 1.0f, "enableKeypad");
    addKeyboardListener();

    // The background, the girl and the title are laid out with separate factors for x and y; the
    // particles and the pulses use the single factor s.
    const float s = uniformScale();
    const float sx = scaleFactorX();
    const float sy = scaleFactorY();

    layOut(this, {{.field = &bg,
                   .image = "mainscreen_Background.png",
                   .at = {512, 384},
                   .scale = 1,
                   .scaleX = sx,
                   .scaleY = sy}});

    snow = hearth::ParticleSnow::create();
    snow->setPosition(designPoint(512, 700));
    snow->setScale(s);
    snow->setSpeed(50);
    addChild(snow, 0);

    // The whole ride is one move of this layer, so the scooter's parts keep their places relative
    // to each other. These x values are plain coordinates and do not pass through designPoint.
    bike_layer = hearth::Layer::create();
    bike_layer->setPosition(-1300, 0);
    addChild(bike_layer, 0);
    // Crosses 2600 units in 20 s, then the move of zero length puts the layer back at the start
    // for the next round.
    bike_layer->runAction(
        RepeatForever::create(Sequence::create(MoveTo::create(20.0f, hearth::Vec2(1300, 0)),
                                               MoveTo::create(0.0f, hearth::Vec2(-1300, 0)))));

    const Scooter scooter = addScooter(bike_layer);
    front_tyre = scooter.front_tyre;
    back_tyre = scooter.back_tyre;
    bike = scooter.body;
    bike_rider = scooter.rider;
    // RotateBy is relative, so every repeat adds another full turn, five for each 20 s crossing. A
    // RotateTo with a fixed angle would have nothing left to turn after the first round.
    for (hearth::Sprite* tyre : {front_tyre, back_tyre})
        tyre->runAction(RepeatForever::create(hearth::RotateBy::create(4.0f, 360)));

    // The title and the buttons wait off screen and drop into place one after the other.
    // clang-format off
    layOut(this, {
        {.field = &girl, .image = "MS_Main_Girl.png", .at = {1300, 159}, .scale = 1, .scaleX = sx, .scaleY = sy},
        {.field = &girl_bubble, .image = "MS_Girl_EB.png", .at = {148, 545}, .scale = 1, .parent = &girl},
        {.field = &title, .image = "mainscreen_title.png", .at = {376, 1200}, .scale = 1, .scaleX = sx, .scaleY = sy, .z = 2},
        {.field = &play_button, .image = "mainscreen_Play.png", .at = {512, -1350}, .z = 2},
        {.field = &sound_button, .image = "mainscreen_Sound.png", .at = {-400, 720}, .z = 2},
        {.field = &more_button, .image = "mainscreen_More.png", .at = {-400, 620}, .z = 2},
    });
    // clang-format on
    girl->runAction(
        Sequence::create(DelayTime::create(1.0f), MoveTo::create(1.0f, designPoint(950, 159))));
    // The bubble is a child of the girl, so it slides in with her and needs no move of its own.
    blinkForever(girl_bubble, 0.5f, 2.0f);
    title->runAction(bounceIn(1.0f, 376, 598));
    play_button->runAction(bounceIn(1.5f, 512, 250));
    sound_button->runAction(bounceIn(2.0f, -32, 720));
    more_button->runAction(bounceIn(2.5f, -32, 620));

    shine = hearth::ParticleSystem::createWithFile("bgshine.plist");
    shine->setPosition(designPoint(365, 555));
    shine->setScale(s);
    addChild(shine, 100);
    shine->setGlobalZOrder(100);
    // Kept quiet until Play is tapped; touchBegan then moves it onto the button and restarts it.
    shine->stopSystem();

    // The layout above always uses the picture for sound on, so a switch that was already off has
    // to be shown here.
    if (!isMusicOn)
        sound_button->setTexture("mainscreen_Sound_off.png");

    scheduleOnce([this](float) { first_effect(); }, 1.0f, "first_effect");

    squeeze({{bg, 1.2f}});
    startUpGuard(bg, 4.5f);
    return true;
}

void Main_Scrren::first_effect() {
    playEffect("title.mp3");
    // Starting 1 s after opening and waiting 1 s more, the first pulse begins at 2.0 s, just as
    // the title has landed. One round lasts 7.5 s, and its last turn goes back to 0 degrees, so
    // the tilt does not add up.
    title->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(1.0f), pulse(), DelayTime::create(1.0f), RotateTo::create(0.5f, 10),
        DelayTime::create(0.5f), RotateTo::create(0.5f, -10), DelayTime::create(0.5f),
        RotateTo::create(0.5f, 0), DelayTime::create(2.0f))));
    // The first pulse starts at 2.0 s while the button is still dropping until 2.5 s; one action
    // changes the scale and the other the position, so they can run side by side.
    play_button->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1.0f), pulse(), DelayTime::create(2.0f))));
    sound_button->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(1.5f), pulse(), DelayTime::create(2.0f))));
    more_button->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(2.0f), pulse(), DelayTime::create(2.0f))));
}

void Main_Scrren::touchBegan(hearth::Vec2 point) {
    // The busy flag is part of the test, so while it is set every branch below fails and the tap
    // is dropped.
    auto hit = [this, point](const hearth::Sprite* sprite) {
        return sprite->getBoundingBox().containsPoint(point) && !touch_busy;
    };

    if (hit(sound_button)) {
        touch_busy = true;
        playEffect("tap button.mp3");
        scheduleOnce([this](float) { touch_true(); }, 0.4f, "touch_true");
        pressBounce(sound_button);
        // One switch for both: the music switch leads.
        if (isMusicOn) {
            sound_button->setTexture("mainscreen_Sound_off.png");
            // Both switches get the same value, so they agree after any tap even if they differed
            // before.
            GameApplication::setMusicStatus(0.0f);
            GameApplication::setSoundStatus(0.0f);
        } else {
            sound_button->setTexture("mainscreen_Sound.png");
            GameApplication::setMusicStatus(1.0f);
            GameApplication::setSoundStatus(1.0f);
        }
    } else if (hit(play_button)) {
        // Never cleared: the screen is about to be left.
        touch_busy = true;
        // Must be set before the timer fires, because Go_Effect does nothing while choice is 0.
        choice = 1;
        playEffect("particle_sparkle.mp3");
        shine->setPosition(play_button->getPosition());
        shine->resetSystem();
        help_main->parti_main(play_button->getPosition(), 0);
        // The 1 s wait leaves time for the sparkle and the bounce before the scene changes.
        scheduleOnce([this](float) { Go_Effect(); }, 1.0f, "Go_Effect");
        pressBounce(play_button);
    } else if (hit(more_button)) {
        choice = 2;
        touch_busy = true;
        scheduleOnce([this](float) { touch_true(); }, 1.0f, "touch_true");
        // Fires at 0.2 s, ahead of the openLink timer at 0.4 s, which shares its key with the one
        // Go_Effect schedules.
        scheduleOnce([this](float) { Go_Effect(); }, 0.2f, "Go_Effect");
        playEffect("tap button.mp3");
        scheduleOnce([this](float) { openLink(); }, 0.4f, "openLink");
        pressBounce(more_button);
    } else if (hit(title)) {
        touch_busy = true;
        // The lock covers the buttons too: for 3 s after a tap on the title none of them reacts.
        scheduleOnce([this](float) { touch_true(); }, 3.0f, "touch_true");
        playEffect("title.mp3");
        pressBounce(title);
    }
}

void Main_Scrren::onKeyReleased(hearth::KeyCode key, hearth::Event*) {
    if (key != hearth::KeyCode::Back)
        return;
    CommanBridge::getInstance()->showExitDialog();
    // Only the release of the back key gets this far, and it is not held up by touch_busy.
    scheduleOnce([this](float) { enableKeypad(); }, 1.0f, "enableKeypad");
}

void Main_Scrren::Go_Effect() {
    if (choice == 1) {
        followNext(SceneId::Main_Scrren);
    } else if (choice == 2) {
        // The tap's own openLink is usually still pending: then the page opens only once.
        scheduleOnce([this](float) { openLink(); }, 1.0f, "openLink");
    }
}

void Main_Scrren::openLink() {
    hearth::UrlOpener::getInstance()->openURL(MORE_GAMES_URL);
}

void Main_Scrren::touch_true() {
    touch_busy = false;
}

void Main_Scrren::enableKeypad() {}

void Main_Scrren::pressBounce(hearth::Sprite* button) {
    const float s = uniformScale();
    button->runAction(Sequence::create(ScaleTo::create(0.2f, static_cast<float>(0.9 * s)),
                                       ScaleTo::create(0.2f, s)));
}
