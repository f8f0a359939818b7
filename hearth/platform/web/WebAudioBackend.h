/// The audio engine's backend in the browser: Web Audio, with the MP3s decoded by the browser
/// from the in-memory files. Sound waits for the page's first touch, click or key (browsers
/// allow none before); music asked for earlier starts then, effects asked for earlier are
/// dropped. Owned by the AudioEngine; main thread; volumes 0..1.
#pragma once

#include "hearth/services/AudioBackend.h"

namespace hearth {

class WebAudioBackend : public AudioBackend {
public:
    WebAudioBackend() = default;
    ~WebAudioBackend() override;
    WebAudioBackend(const WebAudioBackend&) = delete;
    WebAudioBackend& operator=(const WebAudioBackend&) = delete;

    /// False when the browser has no Web Audio (the engine then goes silent).
    bool open() override;
    void close() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;

    void playEffect(const std::string& path, unsigned id, bool loop, float pitch, float pan,
                    float gain, float volume) override;
    void stopEffect(unsigned id) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    void preload(const std::string& path) override;
    void unload(const std::string& path) override;

private:
    bool open_ = false;
};

}  // namespace hearth
