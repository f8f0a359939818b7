/// The fourth production scene: flat bases ride in on the left belt and stop at the machine;
/// the player drags a plate from the stack under each base, which then rides off to the right.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include "game/frame/SceneFrame.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_4 : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;

protected:
    friend class SceneFrame;
    Phase_4() = default;
};
