#include "game/scenes/production/Phase_3.h"

hearth::Scene* Phase_3::createScene() {
    return SceneFrame::createScene<Phase_3>();
}

bool Phase_3::init() {
    return Layer::init();
}
