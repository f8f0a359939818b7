/*
 * Fills in an emitter description for endless light snow and hands it to the base class, which
 * does the emitting, moving and drawing; create() ties construction, init() and autorelease
 * together.
 */
#include "hearth/particles/ParticleSnow.h"

namespace hearth {

ParticleSnow* ParticleSnow::create() {
    auto* snow = new ParticleSnow();
    if (!snow->init()) {
        delete snow;
        return nullptr;
    }
    snow->autorelease();
    return snow;
}

bool ParticleSnow::init() {
    if (!initWithConfig(snowConfig())) {
        return false;
    }
    // Has to follow initWithConfig, which replaces the whole configuration and would wipe a
    // texture name set earlier.
    setTextureFile(kTextureFile);
    return true;
}

ParticleConfig ParticleSnow::snowConfig() {
    ParticleConfig c;
    c.duration = ParticleConfig::kForever;
    c.mode = ParticleConfig::Mode::Gravity;
    // Slow flakes need long lives to cross a 768-point screen; 250 alive at once is light snow.
    c.maxParticles = 250;
    c.lifespan = 16.0f;
    c.lifespanVariance = 4.0f;
    c.angle = -90.0f;
    c.angleVariance = 8.0f;
    c.speed = 30.0f;
    c.speedVariance = 8.0f;
    // At speed 30 and a 16-second life, this pull makes a flake fall about 30 * 16 + 0.5 * 1.5 *
    // 16 * 16 = 672 points.
    c.gravity = {0.0f, -1.5f};
    c.tangentialAccelVariance = 2.0f;
    c.positionVariance = {560.0f, 0.0f};
    c.startSize = 12.0f;
    c.startSizeVariance = 6.0f;
    c.finishSize = ParticleConfig::kSameSizeAsStart;
    c.rotationStartVariance = 180.0f;
    c.rotationEndVariance = 180.0f;
    c.startColor = {1.0f, 1.0f, 1.0f, 0.95f};
    c.startColorVariance = {0.0f, 0.0f, 0.0f, 0.05f};
    c.finishColor = {1.0f, 1.0f, 1.0f, 0.15f};
    c.blend = BlendMode::Alpha;
    return c;
}

}  // namespace hearth
