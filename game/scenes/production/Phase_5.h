/// The fifth production scene: four pizza bases ride in on the belt under a two-headed sauce
/// machine; the chilli lever and then the mayonnaise lever sauce each base.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include "game/frame/SceneFrame.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_5 : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;

protected:
    friend class SceneFrame;
    Phase_5() = default;
};
