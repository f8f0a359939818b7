/// The sixth production scene: four sauced bases ride in on the belt under two topping
/// dispensers; each dispenser's button drops two toppings of the chosen pizza on the base.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include "game/frame/SceneFrame.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_6 : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;

protected:
    friend class SceneFrame;
    Phase_6() = default;
};
