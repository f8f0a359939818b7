#include "game/scenes/production/Phase_6.h"

hearth::Scene* Phase_6::createScene() {
    return SceneFrame::createScene<Phase_6>();
}

bool Phase_6::init() {
    return Layer::init();
}
