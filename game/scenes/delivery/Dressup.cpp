#include "game/scenes/delivery/Dressup.h"

hearth::Scene* Dressup::createScene() {
    return SceneFrame::createScene<Dressup>();
}

bool Dressup::init() {
    return hearth::Layer::init();
}
