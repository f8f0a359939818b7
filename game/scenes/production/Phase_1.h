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
    void onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;
    void onTouchesMoved(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;
    void onTouchesEnded(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;
    /// Goes on to the dough-ball machines.
    void navigate_main() override;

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

protected:
    friend class SceneFrame;
    Phase_1() = default;

private:
    /// The machine's button: arm down, whisk, celebration, praise and the next button. A
    /// second tap plays it all again.
    void startMixer();
    /// The sprite that follows the finger for `drag_item`; null when nothing is carried.
    hearth::Sprite* draggedSprite() const;
    // A successful drop of each ingredient, in the order they come.
    void drop_flour();
    void drop_egg();
    void drop_cheese();
    void drop_sugar();
    void drop_salt();
    void drop_milk();
};
