/// The title screen: music, snow, the scooter ride, the bouncing title and the Play, Sound
/// and More buttons, and the exit dialog on the back key. A layer owned by its engine scene;
/// it stands on the scene frame only for the squeeze, the start-up guard and touch points.
#pragma once

#include "game/frame/SceneFrame.h"

namespace hearth {
class Layer;
class ParticleSystem;
class Sprite;
}  // namespace hearth

class Main_Scrren : public SceneFrame {
public:
    static hearth::Scene* createScene();
    ~Main_Scrren() override;

    bool init() override;
    /// Back key: the host's exit dialog; the scene stays.
    void onKeyReleased(hearth::KeyCode key, hearth::Event* event) override;

    /// The title tune and the endless pulses, 1 s after opening.
    void first_effect();
    /// Leaves for the pizza selection (choice 1) or opens the store page (choice 2).
    void Go_Effect();
    /// The maker's other games in the store.
    void openLink();
    void touch_true();
    void enableKeypad();

    hearth::ParticleSystem* snow = nullptr;
    hearth::Layer* bike_layer = nullptr;
    hearth::Sprite* front_tyre = nullptr;
    hearth::Sprite* back_tyre = nullptr;
    hearth::Sprite* bike = nullptr;
    hearth::Sprite* bike_rider = nullptr;
    hearth::Sprite* girl = nullptr;
    hearth::Sprite* girl_bubble = nullptr;
    hearth::Sprite* title = nullptr;
    hearth::Sprite* play_button = nullptr;
    hearth::Sprite* sound_button = nullptr;
    hearth::Sprite* more_button = nullptr;
    hearth::ParticleSystem* shine = nullptr;
    /// 0 none, 1 Play, 2 More.
    int choice = 0;
    /// True while a button reaction runs.
    bool touch_busy = false;

private:
    void touchBegan(hearth::Vec2 point) override;
    /// The tap bounce of a button: to 0.9 and back in 0.2 s each way.
    static void pressBounce(hearth::Sprite* button);
};
