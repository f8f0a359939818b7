/// The first production scene: flour, an egg, cheese, sugar, salt and milk are dragged into
/// the mixer's bowl in that order, then the machine's button starts the mixer. A layer owned
/// by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include "game/frame/SceneFrame.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_1 : public SceneFrame {
public:
    static hearth::Scene* createScene();

    bool init() override;

    /// 1 to 6: the ingredient whose drop is awaited; 7: waiting for the machine's button.
    int step = 0;
    /// Where the cheese stood when it was picked up.
    hearth::Vec2 cheese_home;
    hearth::Sprite* machine_front = nullptr;
    hearth::Sprite* machine_back = nullptr;
    hearth::Sprite* mixer_arm = nullptr;
    hearth::Sprite* mixer_whisk = nullptr;
    hearth::Sprite* machine_button = nullptr;
    hearth::Sprite* bowl_back = nullptr;
    hearth::Sprite* bowl_front = nullptr;
    /// What is in the bowl so far, one picture per ingredient; hidden until the flour is in.
    hearth::Sprite* bowl_contents = nullptr;
    hearth::Sprite* flour_bag = nullptr;
    hearth::Sprite* sugar_bag = nullptr;
    hearth::Sprite* salt_bag = nullptr;
    hearth::Sprite* milk_bottle = nullptr;
    hearth::Sprite* flour_pour = nullptr;
    hearth::Sprite* sugar_pour = nullptr;
    hearth::Sprite* salt_pour = nullptr;
    hearth::Sprite* milk_pour = nullptr;
    hearth::Sprite* egg_tray = nullptr;
    hearth::Sprite* egg_tray_full = nullptr;
    hearth::Sprite* dragged_egg = nullptr;
    hearth::Sprite* egg_crack = nullptr;
    hearth::Sprite* cheese = nullptr;
    /// What the finger carries: 0 nothing, 1 flour bag, 2 egg, 3 cheese, 4 sugar bag,
    /// 5 salt bag, 6 milk bottle.
    int drag_item = 0;

    /// One row of the ingredients table (in Phase_1.cpp).
    struct Ingredient;

private:
    void touchBegan(hearth::Vec2 point) override;
    void touchMoved(hearth::Vec2 point) override;
    void touchEnded(hearth::Vec2 point) override;

    /// The row of the ingredient that step `forStep` (1 to 6) awaits.
    static const Ingredient& ingredient(int forStep);
    /// The ingredient the finger picks up at step `step`.
    void pickUp(const Ingredient& row, hearth::Vec2 point);
    /// The machine's button: arm down, whisk, celebration, praise and the next button. A
    /// second tap plays it all again.
    void startMixer();
    /// The sprite that follows the finger for `drag_item`; null when nothing is carried.
    hearth::Sprite* draggedSprite() const;
    // A successful drop: the bags and the bottle pour, the egg breaks, the cheese falls in.
    void drop_pour(const Ingredient& row);
    void drop_egg(const Ingredient& row);
    void drop_cheese(const Ingredient& row);
    /// The row's burst over the bowl.
    void burst(const Ingredient& row);
    /// The bowl shows the row's ingredient once it has landed there.
    void fillBowl(const Ingredient& row);
};
