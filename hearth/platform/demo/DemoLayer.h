/// The demo's one screen: a red square that moves when tapped, a blue square that follows a
/// drag, a button that fires a particle burst, and a one-second timer. The back key ends the
/// program. Owned by its scene.
#pragma once

#include "hearth/scene/Layer.h"

namespace hearth {
class Scene;
class Sprite;
}  // namespace hearth

namespace hearth::demo {

class DemoLayer : public Layer {
public:
    static Scene* createScene();
    static DemoLayer* create();
    bool init() override;

    void onTouchesBegan(const std::vector<Touch*>& touches, Event* event) override;
    void onTouchesMoved(const std::vector<Touch*>& touches, Event* event) override;
    void onTouchesEnded(const std::vector<Touch*>& touches, Event* event) override;
    void onKeyReleased(KeyCode key, Event* event) override;

    /// Fires the particle burst over the button.
    void burst();
    /// Particles alive in the running demo screen's burst (0 without one).
    static std::size_t liveParticles();

protected:
    DemoLayer() = default;

private:
    Sprite* red_ = nullptr;
    Sprite* blue_ = nullptr;
    bool dragging_ = false;
    Vec2 grabOffset_;
};

}  // namespace hearth::demo
