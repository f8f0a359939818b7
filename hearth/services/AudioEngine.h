/// The audio facade the game calls: background music and sound effects. It records every
/// call and the resulting state with its game time (queryable by tests and dumps) and passes
/// the sound to an AudioBackend. Process-wide, main thread; volumes are 0..1.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "hearth/services/AudioBackend.h"

namespace hearth {

struct AudioMusicState {
    std::string file;  ///< as the game named it; empty when no music was started or it stopped
    bool loop = false;
    bool playing = false;  ///< started and not stopped (true while paused too)
    bool paused = false;
    float volume = 1.0f;
};

struct AudioEffectRecord {
    double time = 0.0;  ///< game seconds when it was started
    std::string file;   ///< as the game named it
    unsigned id = 0;
    bool loop = false;
    float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
    float volume = 1.0f;  ///< effects volume when it started
    bool found = true;    ///< false: the file was missing and nothing was played
    bool paused = false;
    /// Set by stopEffect/stopAllEffects/end; an effect that simply ran out is never marked.
    std::optional<double> stoppedAt;
};

struct AudioCall {
    double time = 0.0;
    std::string call;  ///< the facade method, e.g. "playEffect"
    std::string args;  ///< its arguments, comma-separated, e.g. "tap.mp3, false, 1, 0, 1"
};

class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void destroyInstance();

    /// Installs the device backend (the platform does this at start-up); a backend that fails
    /// to open is replaced by silence with a warning.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return backend_.get(); }

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const { return music_.playing && !music_.paused; }
    float getBackgroundMusicVolume() const { return music_.volume; }
    void setBackgroundMusicVolume(float volume);

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    /// Returns the effect's id: 1 for the first, then increasing; never 0.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f,
                        float pan = 0.0f, float gain = 1.0f);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    float getEffectsVolume() const { return effectsVolume_; }
    /// Applies to effects already playing and to later ones.
    void setEffectsVolume(float volume);

    /// Shutdown: stops everything and closes the backend. The next music or effect played
    /// opens it again; other calls until then are recorded but make no sound.
    void end();
    bool hasEnded() const { return ended_; }

    const AudioMusicState& music() const { return music_; }
    const std::vector<AudioEffectRecord>& effects() const { return effects_; }
    const AudioEffectRecord* findEffect(unsigned id) const;
    const std::vector<AudioCall>& calls() const { return calls_; }
    void clearRecords();

    ~AudioEngine();

private:
    AudioEngine();
    AudioBackend* live() const { return ended_ ? nullptr : backend_.get(); }
    /// The backend for a new sound, opening it again if end() had closed it.
    AudioBackend* reopenAfterEnd();
    void record(const char* call, std::string args);
    /// The full path, or empty (with one warning per name) when the file is missing.
    std::string resolve(const std::string& file);
    AudioEffectRecord* effect(unsigned id);
    void markAllStopped();

    std::unique_ptr<AudioBackend> backend_;
    bool ended_ = false;
    AudioMusicState music_;
    float effectsVolume_ = 1.0f;
    unsigned nextId_ = 1;
    std::vector<AudioEffectRecord> effects_;  // ordered by id
    std::vector<AudioCall> calls_;
    std::set<std::string> warnedMissing_;
};

}  // namespace hearth
