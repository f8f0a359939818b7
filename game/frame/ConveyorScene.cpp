/*
 * Builds the belt out of sprites and moves its two strips one step per frame while the scene's
 * update is scheduled. addBelt must run before the first update, because update hands both strips
 * to conveyorUpdate as they are. The delayed start and stop wait on timers that do no more than
 * switch the per-frame update on or off.
 */
#include "game/frame/ConveyorScene.h"

#include "game/app/DesignCoordinates.h"
#include "game/frame/SceneKit.h"
#include "hearth/scene/Sprite.h"

void ConveyorScene::update(float) {
    conveyorUpdate(belt_a, belt_b);
}

void ConveyorScene::phase_5_schedules() {
    scheduleUpdate();
}

void ConveyorScene::phase_5_unschedules() {
    unscheduleUpdate();
}

void ConveyorScene::beltStartsAfter(float delay) {
    // The start and the stop wait under different keys, so both can be pending at once without
    // displacing each other.
    scheduleOnce([this](float) { phase_5_schedules(); }, delay, "phase_5_schedules");
}

void ConveyorScene::beltStopsAfter(float delay) {
    scheduleOnce([this](float) { phase_5_unschedules(); }, delay, "phase_5_unschedules");
}

ConveyorScene::BeltParts ConveyorScene::addBelt(float lowerBy) {
    const float s = uniformScale();
    BeltParts parts;
    parts.back = addSprite(this, "Roller_back_part.png", designPoint(516, 81 - lowerBy), s);
    const float rollerX[4] = {136, 438, 720, 1011};
    for (std::size_t i = 0; i < 4; ++i) {
        parts.rollers[i] =
            addSprite(this, "Roller_round.png", designPoint(rollerX[i], 58 - lowerBy), 1.0f);
    }
    belt_a = addSprite(this, "Roller_ani_1.png", designPoint(1115, 168 - lowerBy), s);
    // With the anchor on the right edge, x is the strip's leading edge as it travels right, and
    // that is the value conveyorUpdate compares with its limit.
    belt_a->setAnchorPoint(hearth::Vec2(1.0f, 0.5f));
    belt_b = addSprite(this, "Roller_ani_1.png", designPoint(-930, 168 - lowerBy), s);
    belt_b->setAnchorPoint(hearth::Vec2(1.0f, 0.5f));
    return parts;
}
