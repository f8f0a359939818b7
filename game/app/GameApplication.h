/// The game's application object: the launch configuration, the seeding and restoring of the
/// persisted settings, the lifecycle hooks and the music and sound switches. Exactly one
/// exists, held by the native entry point's owner.
#pragma once

#include <functional>

#include "hearth/director/Application.h"

namespace hearth {
class Scene;
}

class GameApplication : public hearth::Application {
public:
    GameApplication() = default;
    /// Shuts the audio engine down.
    ~GameApplication() override;

    /// Configures the director and the view, seeds or restores the settings and runs the
    /// first scene. Always true.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    /// Non-zero means on: stores "isMusicOn" and sets the music volume to 0.5 or 0.
    static void setMusicStatus(float value);
    /// Non-zero means on: stores "isSoundOn" and sets the effects volume to 1 or 0.
    static void setSoundStatus(float value);

    /// The scene the launch hook runs first; with none set the launch stops after the settings.
    void setFirstSceneFactory(std::function<hearth::Scene*()> factory);

private:
    std::function<hearth::Scene*()> first_scene_factory_;
};
