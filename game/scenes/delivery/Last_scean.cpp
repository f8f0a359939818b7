#include "game/scenes/delivery/Last_scean.h"

hearth::Scene* Last_scean::createScene() {
    return SceneFrame::createScene<Last_scean>();
}

bool Last_scean::init() {
    return Layer::init();
}
