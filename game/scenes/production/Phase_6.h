/// The sixth production scene: four sauced bases ride in on the belt under two topping
/// dispensers; each dispenser's button drops two toppings of the chosen pizza on the base.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include <array>

#include "game/frame/ConveyorScene.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_6 : public ConveyorScene {
public:
    static hearth::Scene* createScene();

    bool init() override;
    /// While no rate popup is open, keeps the touch point even during the start-up guard, then
    /// the frame's entry.
    void onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;

    /// The next base rides in from the left to stop under the left dispenser.
    void create_pizza();

    /// Bases created so far; the current one is plates[pizza_count].
    int pizza_count = 0;
    /// Indices 1 to 4.
    hearth::Sprite* plates[5] = {};
    /// Toppings 1 to 4 (indices 0 to 3) on the current plate, its children.
    hearth::Sprite* plate_parts[4] = {};
    hearth::Sprite* machine_left = nullptr;
    hearth::Sprite* machine_right = nullptr;
    hearth::Sprite* machine_back = nullptr;
    hearth::Sprite* machine_top = nullptr;
    hearth::Sprite* hopper_vegetables[6] = {};
    hearth::Sprite* button_left = nullptr;
    hearth::Sprite* button_right = nullptr;
    /// The topping that flies from its dispenser to the plate; scale 0 at rest.
    hearth::Sprite* dropper_left = nullptr;
    hearth::Sprite* dropper_right = nullptr;
    hearth::Sprite* roller_back = nullptr;
    std::array<hearth::Sprite*, 4> roller_wheels{};
    /// Where the last touch began, in node space.
    hearth::Vec2 touch_point;

private:
    void touchBegan(hearth::Vec2 point) override;
    /// The dropper flies the pair's first part and then its second to where the plate is
    /// now; the two parts show up on the plate as they land. `firstPart` is 1 or 3.
    void drop_pair(hearth::Sprite* dropper, int firstPart, hearth::Vec2 home);
    void left_button();
    void right_button();
};
