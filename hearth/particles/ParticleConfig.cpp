/*
 * Turns a parsed property list into a ParticleConfig: it first reads the keys into a local config,
 * then checks that config and brings it within bounds. Reading runs straight through even when a
 * required number is absent, because the reader remembers the first such key and one check
 * afterwards reports it. The particle count is capped before the lifespan and emission rate are
 * looked at, since the rate is worked out from both. The caller's config is written only once the
 * checks have passed, so a refused list leaves it untouched.
 */
#include "hearth/particles/ParticleConfig.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "hearth/base/Log.h"
#include "hearth/particles/PropertyList.h"

namespace hearth {
namespace {

// GL blend factor values as particle designers store them.
constexpr float kGlOne = 1.0f;

// Formats with %g to keep messages short: 0.05 prints as "0.05", where std::to_string would give
// "0.050000".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Looks numbers up by key and collects the failure instead of reporting it at each read.
class Reader {
public:
    explicit Reader(const PropertyList& plist) : plist_(plist) {}

    // An absent number reads as 0, which is only a placeholder: the caller must check missing()
    // before relying on the result. Just the first absent key is kept.
    float required(const char* key) {
        const auto value = plist_.getNumber(key);
        if (!value && missing_.empty()) {
            missing_ = key;
        }
        return value ? static_cast<float>(*value) : 0.0f;
    }
    float optional(const char* key, float fallback = 0.0f) const {
        const auto value = plist_.getNumber(key);
        return value ? static_cast<float>(*value) : fallback;
    }
    // Each channel falls back on its own, so a list with only "finishColorRed" takes green, blue
    // and alpha from the fallback.
    Color4F colour(const char* prefix, Color4F fallback) const {
        const std::string p = prefix;
        return {optional((p + "Red").c_str(), fallback.r),
                optional((p + "Green").c_str(), fallback.g),
                optional((p + "Blue").c_str(), fallback.b),
                optional((p + "Alpha").c_str(), fallback.a)};
    }
    const std::string& missing() const { return missing_; }

private:
    // Held by reference, so the property list must outlive the reader.
    const PropertyList& plist_;
    std::string missing_;
};

}  // namespace

bool ParticleConfig::fromPropertyList(const PropertyList& plist, ParticleConfig& out,
                                      std::string& error, std::string* adjusted) {
    Reader r(plist);
    ParticleConfig c;
    // Range-checked as floats before any conversion: a huge number must not overflow an int.
    const float maxParticles = r.required("maxParticles");
    c.duration = r.required("duration");
    // Kept as read so that a value other than 0 or 1 can be refused further down; until then such
    // a value is handled as gravity mode.
    const float emitterType = r.optional("emitterType", 0.0f);
    c.mode = emitterType == 1.0f ? Mode::Radius : Mode::Gravity;
    c.angle = r.required("angle");
    c.angleVariance = r.optional("angleVariance");
    c.lifespan = r.required("particleLifespan");
    c.lifespanVariance = r.optional("particleLifespanVariance");
    c.startColor = r.colour("startColor", Color4F{});
    c.startColorVariance = r.colour("startColorVariance", Color4F{0, 0, 0, 0});
    // Without a finish colour the start colour is used, so startColor has to be read first.
    c.finishColor = r.colour("finishColor", c.startColor);
    c.finishColorVariance = r.colour("finishColorVariance", Color4F{0, 0, 0, 0});
    c.startSize = r.required("startParticleSize");
    c.startSizeVariance = r.optional("startParticleSizeVariance");
    c.finishSize = r.optional("finishParticleSize", kSameSizeAsStart);
    c.finishSizeVariance = r.optional("finishParticleSizeVariance");
    c.rotationStart = r.optional("rotationStart");
    c.rotationStartVariance = r.optional("rotationStartVariance");
    c.rotationEnd = r.optional("rotationEnd");
    c.rotationEndVariance = r.optional("rotationEndVariance");
    c.positionVariance = {r.optional("sourcePositionVariancex"),
                          r.optional("sourcePositionVariancey")};
    // One as the destination factor means adding light (770/1 or 1/1).
    c.blend = r.optional("blendFuncDestination", 771.0f) == kGlOne ? BlendMode::Additive
                                                                   : BlendMode::Alpha;
    // Designers sometimes store the path on their own machine; only the name is meaningful.
    c.textureFile =
        std::filesystem::path(plist.getString("textureFileName").value_or("")).filename().string();

    // Only the chosen mode's keys are read, so "speed" is required in gravity mode alone and
    // "maxRadius" in radius mode alone. The other mode's fields keep their defaults.
    if (c.mode == Mode::Gravity) {
        c.gravity = {r.optional("gravityx"), r.optional("gravityy")};
        c.speed = r.required("speed");
        c.speedVariance = r.optional("speedVariance");
        c.radialAccel = r.optional("radialAcceleration");
        c.radialAccelVariance = r.optional("radialAccelVariance");
        c.tangentialAccel = r.optional("tangentialAcceleration");
        c.tangentialAccelVariance = r.optional("tangentialAccelVariance");
    } else {
        c.maxRadius = r.required("maxRadius");
        c.maxRadiusVariance = r.optional("maxRadiusVariance");
        c.minRadius = r.optional("minRadius");
        c.minRadiusVariance = r.optional("minRadiusVariance");
        c.rotatePerSecond = r.optional("rotatePerSecond");
        c.rotatePerSecondVariance = r.optional("rotatePerSecondVariance");
    }

    // Comes before the range checks, because an absent number reads as 0 and would otherwise be
    // reported as out of range.
    if (!r.missing().empty()) {
        error = "missing number \"" + r.missing() + "\"";
        return false;
    }
    if (emitterType != 0.0f && emitterType != 1.0f) {
        error = "emitterType must be 0 (gravity) or 1 (radius)";
        return false;
    }
    // Written as a negated comparison so that NaN, which fails every ordered comparison, is
    // refused too.
    if (!(maxParticles >= 1.0f)) {
        error = "maxParticles out of range";
        return false;
    }
    if (c.lifespan <= 0.0f) {
        error = "particleLifespan must be positive";
        return false;
    }
    // Past these an emitter costs whole seconds a frame (a near-zero lifespan re-emits every
    // particle each frame): kept running, within bounds, rather than refused.
    std::string changes;
    const auto note = [&changes](const std::string& what) {
        changes += (changes.empty() ? "" : ", ") + what;
    };
    if (maxParticles > static_cast<float>(kMaxParticles)) {
        note("maxParticles " + number(maxParticles) + " lowered to " +
             std::to_string(kMaxParticles));
    }
    // Capped while still a float, so the value fits an int when it is cast. The cast drops the
    // fraction: 10.9 gives 10 particles.
    c.maxParticles = static_cast<int>(std::min(maxParticles, static_cast<float>(kMaxParticles)));
    if (c.lifespan < kMinLifespan) {
        note("particleLifespan " + number(c.lifespan) + " s raised to " + number(kMinLifespan) +
             " s");
        c.lifespan = kMinLifespan;
    }
    // Uses the capped count and the raised lifespan. 200 particles living 0.1 s need 2000 a
    // second, so the lifespan becomes 200 / 1000 = 0.2 s and the count stays. The new lifespan is
    // longer than the old one whenever this branch is taken, so it cannot fall below the minimum
    // again.
    if (c.emissionRate() > kMaxEmissionRate) {
        const float longer = static_cast<float>(c.maxParticles) / kMaxEmissionRate;
        note("emission rate " + number(c.emissionRate()) + " per second lowered to " +
             number(kMaxEmissionRate) + " (particleLifespan " + number(longer) + " s)");
        c.lifespan = longer;
    }
    // The one negative duration let through is kForever, which the emitter compares with exactly.
    if (c.duration < 0.0f && c.duration != kForever) {
        error = "duration must be positive or -1";
        return false;
    }
    out = c;
    // The changes go either to the caller or to the log, not to both, so a caller that passes
    // `adjusted` has to report them itself.
    if (adjusted) {
        *adjusted = changes;
    } else if (!changes.empty()) {
        logWarning("particle emitter out of bounds: %s", changes.c_str());
    }
    return true;
}

}  // namespace hearth
