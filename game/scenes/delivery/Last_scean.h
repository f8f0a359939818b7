/// The delivery ride: the girl rides her scooter along the scrolling street to four customers
/// in turn, one tap to mount, one to stop, one to hand the pizza over. A layer owned by its
/// engine scene; its sprite and layer fields are plain pointers to its children.
#pragma once

#include <optional>

#include "game/frame/SceneFrame.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Last_scean : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;

    /// 1 to 14, three a delivery: mount (1, 4, 7, 10) and stop (2, 5, 8, 11) by a tap on the
    /// girl, on foot and on the scooter, and hand the pizza over (3, 6, 9, 12) by a tap on her
    /// on foot; 13 rides home, 14 waits for the next button.
    int step = 0;
    /// The scrolling street: pictures, customers, the girl on foot and the effects helper.
    hearth::Layer* street_layer = nullptr;
    hearth::Sprite* bg_1 = nullptr;
    hearth::Sprite* bg_2 = nullptr;
    hearth::Sprite* bg_3 = nullptr;
    /// Indices 1 to 4, left to right along the street.
    hearth::Sprite* customers[5] = {};
    /// The scooter group, fixed on screen above the street.
    hearth::Layer* bike_layer = nullptr;
    hearth::Sprite* bike_body = nullptr;
    hearth::Sprite* right_tyre = nullptr;
    hearth::Sprite* left_tyre = nullptr;
    /// Shown while riding.
    hearth::Sprite* bike_girl = nullptr;
    /// Shown while on foot.
    hearth::Sprite* main_girl = nullptr;

    /// One row of the deliveries table, and a hint in it (in Last_scean.cpp).
    struct HintAt;
    struct Delivery;

private:
    void touchBegan(hearth::Vec2 point) override;
    /// The delivery that step `forStep` (1 to 12) belongs to.
    static const Delivery& delivery(int forStep);
    /// The girl mounts and the street scrolls `distance` units left over 7 s, touches locked.
    void ride(float distance);
    /// The girl gets off at (x, y) in the street, holding the pizza out.
    void stop_at(float x, float y);
    /// The hand points down at the street, sliding between heights `top` and `bottom` at `x`,
    /// shown after `delay`.
    void hint_at(float x, float top, float bottom, float delay);
    /// The hand as a delivery row gives it, the old one hidden first.
    void guide(const std::optional<HintAt>& at, float delay);
    /// A tap on the girl on foot in one of her steps.
    void main_girl_tapped();
    /// A tap on the girl on the scooter in one of her steps.
    void bike_girl_tapped();
    /// The pizza goes to customer `n` and the girl takes her plain picture again.
    void hand_over(int n);
};
