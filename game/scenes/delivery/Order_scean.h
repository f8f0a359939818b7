/// The order scene after the production line: the street with the house to deliver to, a
/// customer walking in from the right, and one touch on the order spot starting the ride.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include "game/frame/SceneFrame.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Order_scean : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;
    /// Keeps the touch point even while the start-up guard runs, then the frame's entry.
    void onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;
    /// Goes on to the delivery ride.
    void navigate();

    /// The shut eyes of the girls painted in the background, shown for a blink.
    hearth::Sprite* girls_blink = nullptr;
    /// Chosen by check_order, as is its number plate.
    hearth::Sprite* house = nullptr;
    hearth::Sprite* house_number = nullptr;
    hearth::Sprite* customer = nullptr;
    /// The customer's shut eyes, shown for a blink; her child.
    hearth::Sprite* customer_blink = nullptr;
    /// Where the last touch began, in node space.
    hearth::Vec2 touch_point;

private:
    void touchBegan(hearth::Vec2 point) override;
};
