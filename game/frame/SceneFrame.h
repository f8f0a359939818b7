/// The frame every scene from the pizza selection on stands on: the factory, the opening and
/// closing of init, the touch lock, the start-up guard, the next-button tap and the back key.
/// A scene is a layer owned by its engine scene; its fields are plain pointers to children.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/frame/Transitions.h"
#include "hearth/input/EventListener.h"
#include "hearth/scene/Layer.h"
#include "hearth/scene/Scene.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class SettingPanel;
class helper_class;

class SceneFrame : public hearth::Layer {
public:
    /// The scene factory: an empty scene with a fresh T as its only child, or an empty scene
    /// when T's init fails.
    template <typename T>
    static hearth::Scene* createScene() {
        hearth::Scene* scene = hearth::Scene::create();
        T* layer = new T();
        if (layer->init()) {
            layer->autorelease();
            scene->addChild(layer, 0);
        } else {
            layer->release();
        }
        return scene;
    }

    /// Re-enables the touch listener; only the scheduler calls it.
    void setTouche(float dt);
    /// Replaces a pending setTouche by one after t seconds.
    virtual void setToucheOff(float t);
    /// The touch lock: no touches at all from now until t seconds after the latest lock.
    void touchLock(float t);

    /// Logs every released key; the back key replaces the scene along the back edge.
    void onKeyReleased(hearth::KeyCode key, hearth::Event* event) override;

    SettingPanel* settings_panel = nullptr;
    hearth::EventListenerTouchAllAtOnce* touch_listener = nullptr;
    hearth::Sprite* bg = nullptr;
    hearth::Sprite* next_button = nullptr;

protected:
    /// What differs between scenes in the opening of init.
    struct Opening {
        /// The scene's helper global (help_phase_1, ...).
        helper_class** helper = nullptr;
        /// The scene's own starting values, set right after the base layer initialised.
        std::function<void()> startingValues;
        bool hasOverlay = true;
        /// Unscaled layer units.
        hearth::Vec2 overlayPosition{-390, 210};
        /// The helper goes into an empty sub-layer instead of the layer itself.
        bool helperOnSubLayer = false;
    };

    /// Where the back key leads; no target means the scene handles the key itself.
    struct BackEdge {
        hearth::Scene* (*target)() = nullptr;
        SceneTransition transition = SceneTransition::SlideInFromTop;
    };

    /// A full-width sprite and the horizontal scale that keeps it covering the squeezed layer.
    using Stretch = std::pair<hearth::Node*, float>;

    SceneFrame() = default;

    /// The opening of init, up to the scene's content: log line, base layer, starting values,
    /// overlay, "Level_1_open", touch listener, helper with its hint hand. False when the
    /// base layer failed; init then returns false at once.
    bool openScene(const Opening& opening);

    /// Closing, keyboard listener: the back key leads along `back`.
    void addKeyboardListener(BackEdge back);
    /// Closing, keyboard listener for a scene that overrides onKeyReleased.
    void addKeyboardListener();
    /// Closing, horizontal squeeze to 0.85 with the full-width sprites stretched back.
    void squeeze(const std::vector<Stretch>& stretched);
    /// Closing, start-up guard: `sprite` runs a plain delay; touches begin nothing meanwhile.
    void startUpGuard(hearth::Node* sprite, float delay);
    /// Closing, ad check: clears isReviewRunning and asks the bridge for a full-screen ad
    /// 0.7 s later.
    void adCheck();

    /// The last touch of the list in this layer's node space; nothing for an empty list.
    std::optional<hearth::Vec2> lastTouchInLayer(const std::vector<hearth::Touch*>& touches) const;
    /// True while the start-up guard's sprite has running actions.
    bool guardRunning() const;

    /// Goes on to the next scene; scenes with a next button override it.
    virtual void navigate_main() {}
    /// The next-button tap at `point` (layer space): tap sound, lock and navigate_main 0.5 s
    /// later. False when the button is absent, hidden or missed.
    bool nextButtonTapped(hearth::Vec2 point);
    /// Touch lock 0.5 s and `move` 0.5 s later (the next button and the scenes' own choices).
    void leaveAfter(std::function<void()> move);

private:
    hearth::Node* guard_sprite_ = nullptr;
    BackEdge back_;
};
