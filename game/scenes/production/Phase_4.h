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
    /// The next base comes in on the left belt and stops in front of the machine 3.5 s later.
    void create_pizza();

    hearth::Sprite* machine_back = nullptr;
    hearth::Sprite* belt_left = nullptr;
    hearth::Sprite* belt_right = nullptr;
    hearth::Sprite* rollers[6] = {};
    /// The stack, 1 at the bottom to 4 on top; index 0 is unused.
    hearth::Sprite* plates[5] = {};
    hearth::Sprite* machine = nullptr;
    /// Bases brought in so far; the newest one is pizzas[pizza_count].
    int pizza_count = 0;
    /// Indexed by pizza_count, 1 to 4; index 0 is unused.
    hearth::Sprite* pizzas[5] = {};
    /// 0 nothing dragged, 1 to 4 the plate on the finger.
    int drag_plate = 0;

private:
    void touchBegan(hearth::Vec2 point) override;
    void touchMoved(hearth::Vec2 point) override;
    void touchEnded(hearth::Vec2 point) override;
    /// The dragged plate reached the belt under the newest base.
    void drop_plate(hearth::Sprite* plate);
};
