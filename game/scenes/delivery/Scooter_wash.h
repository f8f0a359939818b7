/// The scooter wash after the delivery: pump up the flat tyre, soap the dusty scooter with the
/// sponge and rinse the foam off with the shower. A layer owned by its engine scene; its sprite
/// fields are plain pointers to its children.
#pragma once

#include "game/frame/SceneFrame.h"

class Scooter_wash : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;

protected:
    friend class SceneFrame;
    Scooter_wash() = default;
};
