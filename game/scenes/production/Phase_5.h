/// The fifth production scene: four pizza bases ride in on the belt under a two-headed sauce
/// machine; the chilli lever and then the mayonnaise lever sauce each base.
/// A layer owned by its engine scene; its sprite fields are plain pointers to its children.
#pragma once

#include <array>

#include "game/frame/ConveyorScene.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class Phase_5 : public ConveyorScene {
public:
    static hearth::Scene* createScene();

    bool init() override;

    /// The next base rides in from the left to stop under the chilli head.
    void create_pizza();

    /// The lever to pull next: 1 chilli, 2 mayonnaise.
    int step = 0;
    /// Bases created so far; the current one is plates[pizza_count].
    int pizza_count = 0;
    /// Indices 1 to 4.
    hearth::Sprite* plates[5] = {};
    /// The sauces on the current plate, its children; they grow from scale 0 as they pour.
    hearth::Sprite* chilli_layer = nullptr;
    hearth::Sprite* mayo_layer = nullptr;
    hearth::Sprite* roller_back = nullptr;
    std::array<hearth::Sprite*, 4> roller_wheels{};
    hearth::Sprite* machine_body = nullptr;
    hearth::Sprite* chilli_handle = nullptr;
    hearth::Sprite* mayo_handle = nullptr;
    /// The pouring under each head; hidden while idle.
    hearth::Sprite* chilli_spout = nullptr;
    hearth::Sprite* mayo_spout = nullptr;
    /// Where the last touch began, in node space.
    hearth::Vec2 touch_point;

private:
    void touchBegan(hearth::Vec2 point) override;
    void chilli_lever();
    void mayo_lever();
};
