#include "game/scenes/delivery/Order_scean.h"

hearth::Scene* Order_scean::createScene() {
    return SceneFrame::createScene<Order_scean>();
}

bool Order_scean::init() {
    return Layer::init();
}
