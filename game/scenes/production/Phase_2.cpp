#include "game/scenes/production/Phase_2.h"

hearth::Scene* Phase_2::createScene() {
    return SceneFrame::createScene<Phase_2>();
}

bool Phase_2::init() {
    return Layer::init();
}
