#include "game/frame/ConveyorScene.h"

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
