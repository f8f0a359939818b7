#include "game/scenes/delivery/Scooter_wash.h"

hearth::Scene* Scooter_wash::createScene() {
    return SceneFrame::createScene<Scooter_wash>();
}

bool Scooter_wash::init() {
    return hearth::Layer::init();
}
