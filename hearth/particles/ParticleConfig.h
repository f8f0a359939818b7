/// What a particle emitter does, as the particle-designer property-list format describes it:
/// emission, motion (gravity or radius mode), colours, sizes, spins, blending and texture.
/// A plain value. Units: seconds, points, degrees (emission angles counter-clockwise from +x
/// as the format has them, particle spins clockwise like node rotation), colours 0-1.
#pragma once

#include <string>

#include "hearth/math/Vec2.h"
#include "hearth/render/DrawList.h"

namespace hearth {

class PropertyList;

struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    bool operator==(const Color4F&) const = default;
};

struct ParticleConfig {
    enum class Mode { Gravity, Radius };
    static constexpr float kForever = -1.0f;          ///< duration of an endless emitter
    static constexpr float kSameSizeAsStart = -1.0f;  ///< finish size that keeps the start size
    /// Bounds on what a file may ask for; the game's own emitters stay far inside them.
    static constexpr int kMaxParticles = 2000;
    static constexpr float kMinLifespan = 0.05f;        ///< seconds
    static constexpr float kMaxLifespan = 600.0f;       ///< seconds
    static constexpr float kMaxEmissionRate = 1000.0f;  ///< particles per second

    int maxParticles = 0;
    float duration = kForever;
    Mode mode = Mode::Gravity;
    float angle = 0.0f, angleVariance = 0.0f;
    float lifespan = 1.0f, lifespanVariance = 0.0f;
    Color4F startColor, startColorVariance{0, 0, 0, 0};
    Color4F finishColor, finishColorVariance{0, 0, 0, 0};
    float startSize = 0.0f, startSizeVariance = 0.0f;
    float finishSize = kSameSizeAsStart, finishSizeVariance = 0.0f;
    float rotationStart = 0.0f, rotationStartVariance = 0.0f;
    float rotationEnd = 0.0f, rotationEndVariance = 0.0f;
    /// Particles start this far (at most) from the emitter's origin on each axis.
    Vec2 positionVariance;
    BlendMode blend = BlendMode::Alpha;
    std::string textureFile;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0.0f, speedVariance = 0.0f;
    float radialAccel = 0.0f, radialAccelVariance = 0.0f;
    float tangentialAccel = 0.0f, tangentialAccelVariance = 0.0f;

    // Radius mode: particles travel from maxRadius to minRadius while turning.
    float maxRadius = 0.0f, maxRadiusVariance = 0.0f;
    float minRadius = 0.0f, minRadiusVariance = 0.0f;
    float rotatePerSecond = 0.0f, rotatePerSecondVariance = 0.0f;

    /// Particles per second: the emitter keeps maxParticles alive at once.
    float emissionRate() const {
        return lifespan > 0.0f ? static_cast<float>(maxParticles) / lifespan : 0.0f;
    }

    bool operator==(const ParticleConfig&) const = default;

    /// Reads an emitter; false with the reason in `error` when a needed number is missing
    /// or out of range. sourcePositionx/y are ignored: the node's position places the emitter.
    /// A particle count, lifespan or emission rate past the bounds above is brought within
    /// them, and `adjusted` (when given) says what was changed; empty when nothing was.
    static bool fromPropertyList(const PropertyList& plist, ParticleConfig& out, std::string& error,
                                 std::string* adjusted = nullptr);
};

}  // namespace hearth
