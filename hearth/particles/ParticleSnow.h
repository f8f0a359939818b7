/// The built-in snow: flakes drift down from a line as wide as the design screen, endlessly.
/// Place it at the top of the screen. It draws with "particle_snow.png" when the assets have
/// that image, and otherwise simulates without drawing. Owned like any node.
#pragma once

#include "hearth/particles/ParticleSystem.h"

namespace hearth {

class ParticleSnow : public ParticleSystem {
public:
    static constexpr const char* kTextureFile = "particle_snow.png";

    static ParticleSnow* create();
    bool init() override;
    /// The emitter description the snow starts from.
    static ParticleConfig snowConfig();

protected:
    ParticleSnow() = default;
};

}  // namespace hearth
