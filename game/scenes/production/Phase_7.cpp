#include "game/scenes/production/Phase_7.h"

hearth::Scene* Phase_7::createScene() {
    return SceneFrame::createScene<Phase_7>();
}

bool Phase_7::init() {
    return Layer::init();
}
