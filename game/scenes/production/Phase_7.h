/// The seventh production scene: four topped pizzas ride on the belt into the oven one at a
/// time; turning the knob bakes the one inside, which rolls out steaming as the next comes in.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include <array>

#include "game/frame/ConveyorScene.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_7 : public ConveyorScene {
public:
    static hearth::Scene* createScene();

    bool init() override;

    /// The next pizza rides in from the left into the oven, with its steam hidden on it.
    void create_pizza();

    /// Pizzas created so far; the current one is pizzas[pizza_count].
    int pizza_count = 0;
    /// Indices 1 to 4.
    hearth::Sprite* pizzas[5] = {};
    /// The steam over the current pizza, its children; animating from creation, hidden until
    /// the pizza leaves the oven.
    hearth::Sprite* smoke_puffs[3] = {};
    hearth::Sprite* oven = nullptr;
    hearth::Sprite* oven_knob = nullptr;
    /// Red while idle, green while baking.
    hearth::Sprite* oven_light = nullptr;
    hearth::Sprite* oven_needle = nullptr;
    hearth::Sprite* roller_back = nullptr;
    std::array<hearth::Sprite*, 4> roller_wheels{};
    /// Where the last accepted touch began, in node space.
    hearth::Vec2 touch_point;

private:
    void touchBegan(hearth::Vec2 point) override;
    /// Turning the knob: bakes the pizza in the oven and sends it on.
    void bake();
};
