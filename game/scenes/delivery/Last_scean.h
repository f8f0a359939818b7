/// The delivery ride: the girl rides her scooter along the scrolling street to four customers
/// in turn, one tap to mount, one to stop, one to hand the pizza over. A layer owned by its
/// engine scene; its sprite and layer fields are plain pointers to its children.
#pragma once

#include "game/frame/SceneFrame.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Last_scean : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;
    void onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;

    /// 1 to 14: steps 2, 5, 8 and 11 wait for a tap on the girl on the scooter, 14 for the
    /// next button, all the others for a tap on the girl on foot.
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

private:
    /// The girl mounts and the street scrolls `distance` units left over 7 s, touches locked.
    void ride(float distance);
    /// The girl gets off at (x, y) in the street, holding the pizza out.
    void stop_at(float x, float y);
    /// The hand points down at the street, sliding between heights `top` and `bottom` at `x`,
    /// shown after `delay`.
    void hint_at(float x, float top, float bottom, float delay);
    /// A tap on the girl on foot in one of her steps.
    void main_girl_tapped();
    /// A tap on the girl on the scooter in one of her steps.
    void bike_girl_tapped();
    /// The pizza goes to customer `n` and the girl takes her plain picture again.
    void hand_over(int n);
};
