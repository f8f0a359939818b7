#include "game/scenes/production/Phase_8.h"

hearth::Scene* Phase_8::createScene() {
    return SceneFrame::createScene<Phase_8>();
}

bool Phase_8::init() {
    return hearth::Layer::init();
}
