/// The third production scene: dough balls ride in on the belt to the press, the player
/// taps the press to flatten each one into a base, which then rides on.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include "game/frame/SceneFrame.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_3 : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;

protected:
    friend class SceneFrame;
    Phase_3() = default;
};
