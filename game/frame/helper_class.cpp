/*
 * Plays hints, particle bursts, pulses and tap sounds for a scene. Hint_main has to run before the
 * hand is moved or hidden. Both particle effects work in two steps: the system is created and held
 * still, then a keyed timer on this layer plays the sound and restarts it. The pulses and the tap
 * sound are static and need no helper instance.
 */
#include "game/frame/helper_class.h"

#include "game/app/DesignCoordinates.h"
#include "game/app/Effects.h"
#include "game/app/Random.h"
#include "hearth/particles/ParticleSystem.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/InstantActions.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/ScaleActions.h"
#include "hearth/time/Sequence.h"

helper_class* helper_class::create() {
    helper_class* helper = new helper_class();
    if (!helper->init()) {
        helper->release();
        return nullptr;
    }
    // The caller gets an autoreleased helper and must add it to a parent soon to keep it alive.
    helper->autorelease();
    return helper;
}

helper_class::~helper_class() = default;

void helper_class::Hint_main() {
    hint_hand = hearth::Sprite::create("hand_indigation.png");
    hint_hand->setVisible(false);
    addChild(hint_hand, 1000000);
}

void helper_class::one_way_hint(float duration, float fromX, float fromY, float toX, float toY,
                                float delay, float rotation) {
    hint_hand->setRotation(rotation);
    // Clears the previous slide and any Show still waiting; otherwise an old delay could reveal
    // the hand too early.
    hint_hand->stopAllActions();
    hint_hand->setPosition(fromX, fromY);
    hint_hand->setVisible(false);
    // Slide and delay run side by side, so the hand is already moving while hidden. With legs of
    // 0.5 s and a delay of 0.75 s, it appears halfway back from `to`.
    hint_hand->runAction(hearth::RepeatForever::create(
        hearth::Sequence::create(hearth::MoveTo::create(duration, hearth::Vec2(toX, toY)),
                                 hearth::MoveTo::create(duration, hearth::Vec2(fromX, fromY)))));
    hint_hand->runAction(
        hearth::Sequence::create(hearth::DelayTime::create(delay), hearth::Show::create()));
}

void helper_class::hide_hint() {
    hint_hand->stopAllActions();
    hint_hand->setVisible(false);
}

void helper_class::parti_main(hearth::Vec2 position, float delay) {
    const char* file = nullptr;
    // The draw is 1, 2 or 3; 3 falls to the default, which also guarantees that `file` is set.
    switch (arc4random() % 3 + 1) {
        case 1:
            file = "ToolCompleteParticle.plist";
            break;
        case 2:
            file = "ToolCompleteParticle1.plist";
            break;
        default:
            file = "successParticles.plist";
            break;
    }
    burst_particle = hearth::ParticleSystem::createWithFile(file);
    addChild(burst_particle, 0);
    burst_particle->setPosition(position);
    burst_particle->setScale(uniformScale());
    // Holds the new system still until reset_parti restarts it.
    burst_particle->stopSystem();
    // Dropping the old timer makes the delay count from this call. The replaced burst does not
    // fire, since reset_parti restarts whichever system burst_particle points to at that moment.
    unschedule("reset_parti");
    scheduleOnce([this](float dt) { reset_parti(dt); }, delay, "reset_parti");
}

void helper_class::reset_parti(float) {
    playEffect(arc4random() % 2 == 1 ? "category_change3.mp3" : "bigstars.mp3");
    burst_particle->resetSystem();
}

void helper_class::parti_full_main(float delay) {
    full_particle = hearth::ParticleSystem::createWithFile("full_clean.plist");
    addChild(full_particle, 0);
    full_particle->setPosition(512, 384);
    full_particle->setScaleX(scaleFactorX());
    full_particle->setScaleY(scaleFactorY());
    full_particle->stopSystem();
    // This key differs from the one in parti_main, so a burst and the celebration can wait at the
    // same time.
    unschedule("reset_parti_full");
    scheduleOnce([this](float dt) { reset_parti_full(dt); }, delay, "reset_parti_full");
}

void helper_class::reset_parti_full(float) {
    playEffect("cheer.mp3");
    full_particle->resetSystem();
}

void helper_class::Tap_sound() {
    playEffect("tap button.mp3");
}

void helper_class::Scale_in_out_once(hearth::Node* node) {
    // Stopping everything also removes a delayed Show waiting on the node, so a hidden node would
    // stay hidden.
    node->stopAllActions();
    node->runAction(hearth::Sequence::create(hearth::ScaleTo::create(0.3f, 0.9f),
                                             hearth::ScaleTo::create(0.3f, 1.0f)));
}

void helper_class::Scale_in_out(hearth::Node* node) {
    // Without this, a second call would leave two endless pulses competing for the same scale.
    node->stopAllActions();
    node->runAction(hearth::RepeatForever::create(hearth::Sequence::create(
        hearth::ScaleTo::create(0.4f, 0.9f), hearth::ScaleTo::create(0.4f, 1.0f))));
}
