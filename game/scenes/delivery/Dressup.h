/// The dress-up after the wash, the last scene of the round: caps, pants, shirts and shoes are
/// picked from two sliding panels and fly onto the delivery girl; the next button goes home.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include <array>

#include "game/frame/SceneFrame.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Dressup : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;
    /// Every item shrinks away and the current category's five grow back.
    void scale_right_main();
    /// Dresses the character in the chosen item of the category current at this moment.
    void change_texture();

    hearth::Sprite* left_panel = nullptr;
    /// Caps, pants, shirts, shoes from top to bottom; children of left_panel.
    std::array<hearth::Sprite*, 4> category_buttons{};
    hearth::Sprite* right_panel = nullptr;
    /// Item n of each category at index n - 1, top to bottom; children of right_panel.
    std::array<hearth::Sprite*, 5> cap_items{};
    std::array<hearth::Sprite*, 5> pant_items{};
    std::array<hearth::Sprite*, 5> shirt_items{};
    std::array<hearth::Sprite*, 5> shoes_items{};
    /// 1 caps, 2 pants, 3 shirts, 4 shoes.
    int category = 0;
    hearth::Sprite* character = nullptr;
    hearth::Sprite* eye_blink = nullptr;
    hearth::Sprite* worn_cap = nullptr;
    hearth::Sprite* worn_pant = nullptr;
    hearth::Sprite* worn_shirt = nullptr;
    hearth::Sprite* worn_shoes = nullptr;
    /// The item (1 to 5) last chosen in each category; 0 before the first choice.
    int chosen_cap = 0;
    int chosen_pant = 0;
    int chosen_shirt = 0;
    int chosen_shoes = 0;
    /// 1 once an item of the category has been chosen; picked_cap becomes 2 when the reward
    /// for all four has run, so only a new cap brings it again.
    int picked_cap = 0;
    int picked_pant = 0;
    int picked_shirt = 0;
    int picked_shoes = 0;

private:
    void touchBegan(hearth::Vec2 point) override;
    /// Item n (1 to 5) of category c (1 to 4) flies onto the character.
    void choose(int c, int n, hearth::Vec2 layerPoint);
};
