/// The frame every scene from the title on stands on: the factory, the opening and closing of
/// init, the guarded touch entry, the touch lock, the next button, the finale, the hint and the
/// edges of the scene chain. A scene is a layer owned by its engine scene; its fields are plain
/// pointers to children. Positions are design points unless said otherwise, times seconds.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "game/app/SceneChain.h"
#include "game/frame/SceneLayout.h"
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
    /// when T's init fails. T's constructor is public: a scene is all fields zeroed until init.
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

    /// Logs every released key; the back key replaces the scene along the chain's back edge.
    void onKeyReleased(hearth::KeyCode key, hearth::Event* event) override;

    /// The guarded touch entry: nothing while the start-up guard runs or for an empty list;
    /// otherwise the scene's touchBegan with the last touch in layer space.
    void onTouchesBegan(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;
    /// The last touch in layer space to touchMoved; an empty list is ignored.
    void onTouchesMoved(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;
    /// The last touch in layer space to touchEnded; an empty list is ignored.
    void onTouchesEnded(const std::vector<hearth::Touch*>& touches, hearth::Event* event) override;

    /// Goes on along the chain's next edge.
    void navigate_main();

    SettingPanel* settings_panel = nullptr;
    hearth::EventListenerTouchAllAtOnce* touch_listener = nullptr;
    hearth::Sprite* bg = nullptr;
    hearth::Sprite* next_button = nullptr;

protected:
    /// What differs between scenes in the opening of init.
    struct Opening {
        /// The scene's row in the scene chain: where its next step and back key lead.
        SceneId scene = SceneId::Main_Scrren;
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

    /// A full-width sprite and the horizontal scale that keeps it covering the squeezed layer.
    using Stretch = std::pair<hearth::Node*, float>;

    SceneFrame() = default;

    /// The opening of init, up to the scene's content: log line, base layer, starting values,
    /// overlay, "Level_1_open", touch listener, helper with its hint hand. False when the
    /// base layer failed; init then returns false at once.
    bool openScene(const Opening& opening);

    /// Closing, keyboard listener (onKeyReleased).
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

    /// The scene's side of the touch entry, with the point in layer space.
    virtual void touchBegan(hearth::Vec2 point);
    virtual void touchMoved(hearth::Vec2 point);
    virtual void touchEnded(hearth::Vec2 point);

    /// The scene's effects helper, as openScene made it.
    helper_class* helper() const { return helper_; }
    /// The hint hand sliding between two design points, 0.5 s each way, turned 235 degrees so
    /// that it points down, shown after `delay`.
    void hint(float fromX, float fromY, float toX, float toY, float delay);
    /// The end of the scene's work: the full-screen celebration after `cheerAt`, the spoken
    /// praise after `praiseAt` and the next button shown after `nextAt` (unset: with the cheer).
    void finale(float cheerAt, float praiseAt, std::optional<float> nextAt = std::nullopt);
    /// The next button's layout row: its picture at its own size, pulsing, hidden until the
    /// scene's work is done.
    SpriteRow nextButtonRow(hearth::Vec2 at = {1015, 699}, int z = 0);
    /// The next-button tap at `point` (layer space): tap sound, lock and navigate_main 0.5 s
    /// later. False when the button is absent, hidden or missed.
    bool nextButtonTapped(hearth::Vec2 point);
    /// Touch lock 0.5 s and `move` 0.5 s later (the next button and the scenes' own choices).
    void leaveAfter(std::function<void()> move);

    /// The scene's row in the chain.
    SceneId sceneId() const { return scene_id_; }

private:
    hearth::Node* guard_sprite_ = nullptr;
    helper_class* helper_ = nullptr;
    SceneId scene_id_ = SceneId::Main_Scrren;
};
