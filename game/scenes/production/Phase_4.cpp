#include "game/scenes/production/Phase_4.h"

hearth::Scene* Phase_4::createScene() {
    return SceneFrame::createScene<Phase_4>();
}

bool Phase_4::init() {
    return Layer::init();
}
