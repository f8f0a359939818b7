/// The third production scene: dough balls ride in on the belt to the press; the player pulls
/// its handle twice per ball (in, then out as a pressed plate), four balls in all.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include <array>

#include "game/frame/ConveyorScene.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_3 : public ConveyorScene {
public:
    static hearth::Scene* createScene();

    bool init() override;
    /// The next ball rides in to the press, with its plate waiting under it; the belt stops
    /// when the ball does.
    void create_pizza_ball();
    /// Stops the belt.
    void phase_3_unschedules();

    /// Second pulls made so far.
    int press_count = 0;
    /// Balls made so far; the newest ball and plate are at this index (1 to 4).
    int ball_index = 0;
    std::array<hearth::Sprite*, 5> balls{};
    std::array<hearth::Sprite*, 5> plates{};
    hearth::Sprite* belt_back = nullptr;
    std::array<hearth::Sprite*, 4> rollers{};
    hearth::Sprite* press_body = nullptr;
    /// Its opacity records the press state: 255 ready for a first pull, 254 for a second,
    /// 250 all four pressed.
    hearth::Sprite* press_handle = nullptr;
    hearth::Sprite* press_light = nullptr;

private:
    void touchBegan(hearth::Vec2 point) override;
    /// The ball goes into the press and the light turns green.
    void first_pull();
    /// The pressed plate rides off, the light turns red, and the next ball comes (or the
    /// next button after the fourth).
    void second_pull();
};
