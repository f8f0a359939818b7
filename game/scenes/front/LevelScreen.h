/// The pizza selection: two conveyor belts bring four pizzas in from the right; the one
/// tapped goes into which_pizza and the first production scene follows. A layer owned by
/// its engine scene, on the scene frame without a settings overlay.
#pragma once

#include <array>

#include "game/frame/SceneFrame.h"

class LevelScreen : public SceneFrame {
public:
    static hearth::Scene* createScene();
    ~LevelScreen() override;

    bool init() override;
    /// Back key: closes the rate popup while it is open, else fades to the title screen.
    void onKeyReleased(hearth::KeyCode key, hearth::Event* event) override;

    /// Here the lock itself disables the listener before scheduling setTouche.
    void setToucheOff(float t) override;
    /// Slides in the first production scene.
    void goToLevel();

    hearth::Sprite* home_button = nullptr;
    /// Index i - 1 holds pizza i.
    std::array<hearth::Sprite*, 4> pizzas{};
    hearth::Sprite* belt_back_upper = nullptr;
    hearth::Sprite* belt_back_lower = nullptr;
    hearth::Sprite* chain_upper = nullptr;
    hearth::Sprite* chain_lower = nullptr;
    hearth::Sprite* belt_upper = nullptr;
    hearth::Sprite* belt_lower = nullptr;
    /// The pizza last tapped (1 to 4); 0 until then.
    int chosen_pizza = 0;

private:
    void touchBegan(hearth::Vec2 point) override;
};
