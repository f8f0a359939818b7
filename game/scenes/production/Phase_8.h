/// The eighth and last production scene: four open boxes, each with a baked pizza, ride in on
/// the belt one at a time; a tap closes the box, which rides off as the next one comes in.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include <array>

#include "game/frame/ConveyorScene.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_8 : public ConveyorScene {
public:
    static hearth::Scene* createScene();

    bool init() override;

    /// The next open box rides in from the left with its pizza inside.
    void create_pizza();

    /// Boxes created so far; the current one is boxes[pizza_count].
    int pizza_count = 0;
    /// Indices 1 to 4.
    hearth::Sprite* boxes[5] = {};
    /// The pizza lying in each box, a child of its box; indices 1 to 4.
    hearth::Sprite* pizzas[5] = {};
    hearth::Sprite* roller_back = nullptr;
    std::array<hearth::Sprite*, 4> roller_wheels{};
    /// Where the last accepted touch began, in node space.
    hearth::Vec2 touch_point;

private:
    void touchBegan(hearth::Vec2 point) override;
    /// Tapping the current box: the lid closes over its pizza and the box rides off.
    void close_box();
};
