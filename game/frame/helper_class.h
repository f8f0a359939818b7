/// The effects helper every scene from the title screen on adds above its content: the hint
/// hand, the reward particle bursts with their cheers, the scale pulses and the tap sound.
/// A layer owned by its scene; positions are in the scene layer's units, times in seconds.
#pragma once

#include "hearth/math/Vec2.h"
#include "hearth/scene/Layer.h"

namespace hearth {
class ParticleSystem;
class Sprite;
}  // namespace hearth

class helper_class : public hearth::Layer {
public:
    static helper_class* create();
    ~helper_class() override;

    /// Makes the hidden hint hand; every scene calls it once right after adding the helper.
    void Hint_main();
    /// The hand slides from `from` to `to` and back, each leg `duration` long, showing itself
    /// after `delay`. Degrees for `rotation`.
    void one_way_hint(float duration, float fromX, float fromY, float toX, float toY, float delay,
                      float rotation);
    void hide_hint();
    /// A random reward burst at `position`, fired with a cheer after `delay`; a later call
    /// before then takes its place.
    void parti_main(hearth::Vec2 position, float delay);
    /// The full-screen celebration, fired with "cheer.mp3" after `delay`; a later call takes
    /// its place.
    void parti_full_main(float delay);

    static void Tap_sound();
    /// Stops every action of the node, then one bounce to 0.9 and back.
    static void Scale_in_out_once(hearth::Node* node);
    /// Stops every action of the node, then bounces to 0.9 and back forever.
    static void Scale_in_out(hearth::Node* node);

    hearth::Sprite* hint_hand = nullptr;
    hearth::ParticleSystem* burst_particle = nullptr;
    hearth::ParticleSystem* full_particle = nullptr;

protected:
    helper_class() = default;

private:
    void reset_parti(float dt);
    void reset_parti_full(float dt);
};
