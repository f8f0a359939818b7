/// A node that emits and draws particles described by a ParticleConfig, usually read from a
/// particle-designer plist. Particles live in the system's own space (they move with it).
/// Owned like any node by its parent; runs its own per-frame update while it is running.
/// A missing or malformed file gives an empty, inactive system after one logged warning.
#pragma once

#include <string>
#include <vector>

#include "hearth/particles/ParticleConfig.h"
#include "hearth/scene/Node.h"

namespace hearth {

struct Texture2D;

class ParticleSystem : public Node {
public:
    static ParticleSystem* createWithFile(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    /// Always succeeds: a file that cannot be used gives an empty system.
    bool initWithFile(const std::string& plistFile);
    bool initWithConfig(const ParticleConfig& config);

    /// Ends emission; particles already out live their lives.
    void stopSystem();
    /// Removes every particle and starts emitting from the beginning (a burst restarts).
    void resetSystem();
    /// Emitting: not stopped, not past its duration, and built from a usable description.
    bool isActive() const { return active_; }
    std::size_t getParticleCount() const { return particles_.size(); }

    /// Initial speed of new particles in gravity mode, points per second.
    void setSpeed(float speed) { config_.speed = speed; }
    float getSpeed() const { return config_.speed; }
    const ParticleConfig& getConfig() const { return config_; }
    /// Draws the particles with `file` (no warning and nothing drawn when it is missing).
    void setTextureFile(const std::string& file);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) override;
    /// The particle texture's file name.
    const std::string& getImageFile() const override { return config_.textureFile; }
    /// The plist the system was made from (empty for built-in emitters).
    const std::string& getPlistFile() const { return plistFile_; }

protected:
    ParticleSystem() = default;

private:
    struct Particle {
        Vec2 position;
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // Gravity mode.
        Vec2 velocity;
        float radialAccel = 0, tangentialAccel = 0;
        // Radius mode (radians).
        float angle = 0, angularSpeed = 0, radius = 0, deltaRadius = 0;
    };

    void emitParticle();
    void advance(Particle& p, float dt) const;
    void findTexture(const std::string& plistPath);

    ParticleConfig config_;
    std::string plistFile_;
    const Texture2D* texture_ = nullptr;
    std::vector<Particle> particles_;
    float emitCounter_ = 0.0f;
    float elapsed_ = 0.0f;
    bool active_ = false;
    bool usable_ = false;
};

}  // namespace hearth
