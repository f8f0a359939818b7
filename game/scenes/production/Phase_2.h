/// The second production scene: the dough bowl is poured into the left machine, whose button
/// drops five dough balls onto the belt, then refilled into the right machine for five more.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include <array>

#include "game/frame/ConveyorScene.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_2 : public ConveyorScene {
public:
    static hearth::Scene* createScene();

    bool init() override;
    /// One dough ball out of the machine that was filled last, onto the belt and away to the
    /// right; only the scheduler calls it.
    void create_pizza_ball();

    /// 1 pour left, 2 left button, 3 pour right, 4 right button, 5 next button.
    int step = 0;
    hearth::Sprite* belt_back = nullptr;
    std::array<hearth::Sprite*, 4> rollers{};
    hearth::Sprite* machine_left = nullptr;
    hearth::Sprite* machine_right = nullptr;
    hearth::Sprite* machine_back = nullptr;
    hearth::Sprite* machine_top = nullptr;
    /// The dough level in each hopper: flat (y-scale 0) while empty.
    hearth::Sprite* hopper_left = nullptr;
    hearth::Sprite* hopper_right = nullptr;
    hearth::Sprite* button_left = nullptr;
    hearth::Sprite* button_right = nullptr;
    /// The bowl's opacity records the pours made: 255 none, 254 left, 253 right.
    hearth::Sprite* bowl = nullptr;
    hearth::Sprite* bowl_back = nullptr;   // child of bowl
    hearth::Sprite* bowl_dough = nullptr;  // child of bowl
    hearth::Sprite* pour_left = nullptr;
    hearth::Sprite* pour_right = nullptr;
    /// The slot of the next ball; slots 1 to 10 are used.
    int ball_count = 0;
    std::array<hearth::Sprite*, 11> balls{};
    /// 0 nothing, 1 bowl on its way to the left machine, 2 to the right one.
    int drag_item = 0;

private:
    void touchBegan(hearth::Vec2 point) override;
    void touchMoved(hearth::Vec2 point) override;
    void touchEnded(hearth::Vec2 point) override;
    void startLeftMachine();
    void startRightMachine();
    /// A pour that reached its hopper: `right` picks the machine.
    void pourInto(bool right);
};
