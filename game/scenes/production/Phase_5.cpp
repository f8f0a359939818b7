#include "game/scenes/production/Phase_5.h"

hearth::Scene* Phase_5::createScene() {
    return SceneFrame::createScene<Phase_5>();
}

bool Phase_5::init() {
    return Layer::init();
}
