/// Where the audio engine's sound actually goes: a device backend (SDL_mixer on the desktop)
/// or the silent NullAudioBackend. Owned by AudioEngine; paths are already resolved, volumes
/// and gains are 0..1, pan -1 (left) .. 1 (right), pitch 1 = unchanged.
#pragma once

#include <string>

namespace hearth {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// False if the device cannot be opened; the engine then falls back to silence.
    virtual bool open() = 0;
    virtual void close() = 0;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;

    /// `volume` is the effects volume at the time of the call; `gain` is this effect's own.
    virtual void playEffect(const std::string& path, unsigned id, bool loop, float pitch, float pan,
                            float gain, float volume) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void pauseEffect(unsigned id) = 0;
    virtual void resumeEffect(unsigned id) = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    virtual void stopAllEffects() = 0;
    /// Applies to effects that are playing as well as later ones.
    virtual void setEffectsVolume(float volume) = 0;

    virtual void preload(const std::string& path) = 0;
    virtual void unload(const std::string& path) = 0;
};

/// Silence: the default backend for headless runs and tests.
class NullAudioBackend : public AudioBackend {
public:
    bool open() override { return true; }
    void close() override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    void playEffect(const std::string&, unsigned, bool, float, float, float, float) override {}
    void stopEffect(unsigned) override {}
    void pauseEffect(unsigned) override {}
    void resumeEffect(unsigned) override {}
    void pauseAllEffects() override {}
    void resumeAllEffects() override {}
    void stopAllEffects() override {}
    void setEffectsVolume(float) override {}
    void preload(const std::string&) override {}
    void unload(const std::string&) override {}
};

}  // namespace hearth
