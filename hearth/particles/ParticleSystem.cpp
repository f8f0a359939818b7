/*
 * Runs an emitter from its description to the quads that show it. Initialisation stores the config
 * and decides whether it is usable, resetSystem starts emission from that, update emits and ages
 * particles, and draw turns the living ones into quads. A particle's random values are drawn once,
 * at emission, and changes over its life are stored as rates per second, so later steps need no
 * randomness. Stopping ends emission only: particles already out are still aged and drawn.
 */
#include "hearth/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"
#include "hearth/base/Random.h"
#include "hearth/particles/ParticleFileCache.h"
#include "hearth/render/TextureCache.h"

namespace hearth {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// The variance is a half-width: 10 with a variance of 2 gives values from 8 to 12.
float vary(float base, float variance) {
    return base + variance * randomMinus1To1();
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

Color4F varyColour(const Color4F& base, const Color4F& variance) {
    return {clamp01(vary(base.r, variance.r)), clamp01(vary(base.g, variance.g)),
            clamp01(vary(base.b, variance.b)), clamp01(vary(base.a, variance.a))};
}

// The clamp matters because advance lets colours drift past 0 or 1. Rounds to nearest: 0.5 gives
// 128.
std::uint8_t toByte(float unit) {
    return static_cast<std::uint8_t>(std::lround(clamp01(unit) * 255.0f));
}

}  // namespace

ParticleSystem* ParticleSystem::createWithFile(const std::string& plistFile) {
    auto* system = new ParticleSystem();
    system->initWithFile(plistFile);
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    auto* system = new ParticleSystem();
    if (!system->initWithConfig(config)) {
        // Deleted directly, as autorelease has not been called on it yet.
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    if (!Node::init()) {
        return false;
    }
    // Stored before the file is looked for, so getPlistFile() gives the name even when loading
    // fails.
    plistFile_ = plistFile;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(plistFile);
    std::string xml;
    if (path.empty() || !FileUtils::readFile(path, xml)) {
        logWarning("particle file not found: \"%s\"", plistFile.c_str());
        // usable_ is still false here, so the node exists but a later resetSystem() does not make
        // it emit.
        return true;
    }
    ParticleConfig config;
    std::string error, adjusted;
    if (!ParticleFileCache::lookup(path, xml, config, error, &adjusted)) {
        logWarning("particle file \"%s\" is unusable: %s", plistFile.c_str(), error.c_str());
        return true;
    }
    if (!adjusted.empty())
        logWarning("particle file \"%s\" asks too much: %s", plistFile.c_str(), adjusted.c_str());
    // Has to precede findTexture, which takes the texture name from config_, and usable_ has to be
    // set before resetSystem, which copies it into active_.
    config_ = config;
    findTexture(path);
    usable_ = true;
    resetSystem();
    return true;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config) {
    if (!Node::init()) {
        return false;
    }
    config_ = config;
    // Both conditions keep emissionRate() above zero, which update divides by.
    usable_ = config.maxParticles > 0 && config.lifespan > 0.0f;
    resetSystem();
    return true;
}

void ParticleSystem::findTexture(const std::string& plistPath) {
    const std::string& name = config_.textureFile;
    if (name.empty()) {
        return;
    }
    // Search paths first; then next to the plist, where designers keep the texture.
    FileUtils* files = FileUtils::getInstance();
    if (files->fullPathForFilename(name).empty()) {
        const std::string besidePlist =
            (std::filesystem::path(plistPath).parent_path() / name).string();
        if (files->isFileExist(besidePlist)) {
            texture_ = TextureCache::getInstance()->addImage(besidePlist);
            return;
        }
    }
    texture_ = TextureCache::getInstance()->addImage(name);
}

void ParticleSystem::setTextureFile(const std::string& file) {
    config_.textureFile = file;
    texture_ = FileUtils::getInstance()->isFileExist(file)
                   ? TextureCache::getInstance()->addImage(file)
                   : nullptr;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0.0f;
}

// Clears the elapsed time as well, so a finite duration runs in full again. An unusable system
// stays inactive.
void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = usable_;
    elapsed_ = 0.0f;
    emitCounter_ = 0.0f;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void ParticleSystem::update(float dt) {
    if (active_) {
        const float rate = config_.emissionRate();
        const std::size_t capacity = static_cast<std::size_t>(config_.maxParticles);
        // Time is banked only while there is room. Otherwise a full system would save it up and
        // release a clump of particles as soon as some died.
        if (particles_.size() < capacity) {
            emitCounter_ += dt;
        }
        // 100 particles living 2 s give a rate of 50 and an interval of 0.02 s: an update of 0.05
        // s emits two and carries 0.01 s over to the next.
        const float interval = 1.0f / rate;
        while (particles_.size() < capacity && emitCounter_ > interval) {
            emitParticle();
            emitCounter_ -= interval;
        }
        elapsed_ += dt;
        // The small tolerance absorbs rounding in the summed frame times, which could otherwise
        // add a frame of emission. Checking after the emission above gives even a very short burst
        // one update's worth of particles.
        if (config_.duration != ParticleConfig::kForever && elapsed_ >= config_.duration - 1e-5f) {
            stopSystem();
        }
    }
    // The index moves on only past survivors, so a particle swapped into a freed slot is aged too.
    // Particles emitted just above are also in this loop and age by the full dt at once.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0.0f) {
            advance(p, dt);
            ++i;
        } else {
            // Order among particles does not matter: swap the last one in.
            p = particles_.back();
            particles_.pop_back();
        }
    }
}

void ParticleSystem::emitParticle() {
    const ParticleConfig& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0f, vary(c.lifespan, c.lifespanVariance));
    // A floor for the divisions below: a lifetime varied down to 0 would give infinite rates. Such
    // a particle is still added, and the ageing loop of the same update removes it.
    const float life = std::max(p.timeToLive, 1e-3f);
    p.position = {c.positionVariance.x * randomMinus1To1(),
                  c.positionVariance.y * randomMinus1To1()};

    p.color = varyColour(c.startColor, c.startColorVariance);
    const Color4F end = varyColour(c.finishColor, c.finishColorVariance);
    // Rates per second that reach the end colour when the lifetime runs out: from 1 to 0 over 2 s
    // is -0.5.
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life,
                    (end.b - p.color.b) / life, (end.a - p.color.a) / life};

    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVariance));
    // With the sentinel deltaSize stays 0 and the finish variance is not used.
    if (c.finishSize != ParticleConfig::kSameSizeAsStart) {
        const float endSize = std::max(0.0f, vary(c.finishSize, c.finishSizeVariance));
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = vary(c.rotationStart, c.rotationStartVariance);
    p.deltaRotation = (vary(c.rotationEnd, c.rotationEndVariance) - p.rotation) / life;

    const float angle = vary(c.angle, c.angleVariance) * kRadiansPerDegree;
    if (c.mode == ParticleConfig::Mode::Gravity) {
        const float speed = vary(c.speed, c.speedVariance);
        p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
        p.radialAccel = vary(c.radialAccel, c.radialAccelVariance);
        p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVariance);
    } else {
        p.radius = vary(c.maxRadius, c.maxRadiusVariance);
        p.deltaRadius = (vary(c.minRadius, c.minRadiusVariance) - p.radius) / life;
        p.angle = angle;
        p.angularSpeed = vary(c.rotatePerSecond, c.rotatePerSecondVariance) * kRadiansPerDegree;
        // Adds the radius to the random offset set above, so the offset becomes the centre the
        // particle turns around.
        p.position += Vec2(std::cos(angle), std::sin(angle)) * p.radius;
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
    if (config_.mode == ParticleConfig::Mode::Gravity) {
        // Radial acceleration pushes away from the emitter, tangential turns around it.
        const float distance = p.position.length();
        // At the emitter's very origin there is no direction outwards, so both accelerations are
        // zero there and only gravity acts.
        const Vec2 radial = distance > 0.0f ? p.position / distance : Vec2();
        // A quarter turn counter-clockwise from radial: (1, 0) gives (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel =
            radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
        // The velocity is updated first, so this step's acceleration already moves the particle in
        // this step.
        p.velocity += accel * dt;
        p.position += p.velocity * dt;
    } else {
        // Radius mode keeps the variance offset of the emission point as its centre.
        const Vec2 before = Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
        p.angle += p.angularSpeed * dt;
        p.radius = std::max(0.0f, p.radius + p.deltaRadius * dt);
        // Adds only the change in the offset from the centre, so the centre need not be stored:
        // shrinking from radius 10 to 9 at angle 0 moves the particle by (-1, 0).
        p.position += Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius - before;
    }
    // Colours are not clamped here; toByte does that when they are drawn.
    p.color.r += p.deltaColor.r * dt;
    p.color.g += p.deltaColor.g * dt;
    p.color.b += p.deltaColor.b * dt;
    p.color.a += p.deltaColor.a * dt;
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

// Without a texture nothing is drawn, but update goes on simulating.
void ParticleSystem::draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) {
    if (texture_ == nullptr || opacity <= 0.0f) {
        return;
    }
    // Corners run bottom-left, bottom-right, top-right, top-left. v is 1 at the lower two because
    // y points up here while v grows down the image.
    static constexpr float kU[4] = {0, 1, 1, 0};
    static constexpr float kV[4] = {1, 1, 0, 0};
    static constexpr float kX[4] = {-0.5f, 0.5f, 0.5f, -0.5f};
    static constexpr float kY[4] = {-0.5f, -0.5f, 0.5f, 0.5f};
    for (const Particle& p : particles_) {
        if (p.size <= 0.0f) {
            continue;
        }
        // Clockwise spin, like node rotation.
        const float r = -p.rotation * kRadiansPerDegree;
        // The size is folded into the sine and cosine, so the half-unit corners become a square of
        // that edge: size 10 without spin puts them 5 from the centre on each axis.
        const float cs = std::cos(r) * p.size;
        const float sn = std::sin(r) * p.size;
        DrawQuad quad;
        // Points at the texture's own path string, so the texture must outlive the use of the draw
        // list.
        quad.texturePath = &texture_->path;
        quad.blend = config_.blend;
        for (int i = 0; i < 4; ++i) {
            DrawVertex& v = quad.corners[i];
            const Vec2 local(p.position.x + cs * kX[i] - sn * kY[i],
                             p.position.y + sn * kX[i] + cs * kY[i]);
            // Corners are built in the node's space and then mapped, so the node's scale and
            // rotation act on each particle's size and spin as well as on its position.
            v.position = nodeToWorld.apply(local);
            v.u = kU[i];
            v.v = kV[i];
            v.r = toByte(p.color.r);
            v.g = toByte(p.color.g);
            v.b = toByte(p.color.b);
            // The node's opacity scales alpha alone; red, green and blue are passed on unscaled.
            v.a = toByte(p.color.a * opacity);
        }
        list.quads.push_back(quad);
    }
}

}  // namespace hearth
