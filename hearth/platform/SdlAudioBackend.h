/// The SDL_mixer backend of the audio engine: looped music, effects on mixer channels under
/// the ids the engine hands out, and a chunk cache by path. Owned by the AudioEngine; a
/// missing device or file, or an effect longer than kMaxEffectSeconds (effects are decoded
/// whole; music streams and may be any length), means silence and one log line, never a
/// crash. Volumes are 0..1.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "hearth/services/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;  // NOLINT(bugprone-reserved-identifier): SDL_mixer's name

namespace hearth {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr double kMaxEffectSeconds = 30.0;

    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    /// Opens the device. Without SDL_AUDIODRIVER and with no sound output found, it says so
    /// in one line and stays silent instead of letting SDL probe every driver in turn.
    bool open() override;
    void close() override;

    /// A sound server socket under `runtimeDir` (PulseAudio, PipeWire), PULSE_SERVER, or a
    /// playback device in `deviceDir` (ALSA's pcmC*D*p) or OSS's /dev/dsp.
    static bool soundOutputFound(const std::string& runtimeDir, const std::string& deviceDir);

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

    /// Decodes these effect files on a worker thread, in order, so that their first play
    /// finds them ready; one played before its turn is decoded then. Needs an open device;
    /// close() stops the worker.
    void decodeAhead(std::vector<std::string> paths);

    // What the mixer is doing, for tests and the desktop's diagnostics.
    bool isOpen() const { return open_; }
    bool isMusicPlaying() const;
    bool isMusicPaused() const;
    /// 0..128, as the mixer holds it.
    int mixerMusicVolume() const;
    bool isEffectPlaying(unsigned id) const;
    /// 0..128 on the effect's channel, or -1 when the effect is not playing.
    int mixerEffectVolume(unsigned id) const;

private:
    struct Effect {
        int channel = -1;
        float gain = 1.0f;
        std::string path;
    };
    Mix_Chunk* chunk(const std::string& path);
    /// How long a decoded chunk plays at the mixer's format.
    static double chunkSeconds(const Mix_Chunk& c);
    /// The channel of a still-playing effect, or -1 (its channel may have been reused).
    int liveChannel(unsigned id) const;
    void warnOnce(const std::string& path, const char* what);
    /// The same with the reason given, for a file the backend itself turned away.
    void refuseOnce(const std::string& path, const char* what, const std::string& why);
    /// Decodes an effect whole, unless it is no plain file, no sound the game plays (see
    /// SoundFile) or longer than kMaxEffectSeconds; null with `why` when it cannot or must
    /// not be. Safe on the decoding worker (loads under loadMutex_).
    Mix_Chunk* loadEffect(const std::string& path, std::string& why);
    void decodeWork();
    void stopDecoding();

    bool open_ = false;
    bool ownsAudioSubsystem_ = false;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  ///< null: failed to load
    std::map<unsigned, Effect> effects_;
    std::unordered_map<int, unsigned> channelOwner_;
    std::set<std::string> warned_;

    // Decoding ahead: the worker takes paths from the front of `ahead_` and leaves chunks in
    // `decoded_` (a null chunk with the reason: failed) for chunk() to adopt on the main thread.
    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::string why;
    };
    std::mutex aheadMutex_;
    /// Held around every load: SDL_mixer's loaders are not known to be safe side by side.
    std::mutex loadMutex_;
    std::condition_variable aheadChanged_;
    std::deque<std::string> ahead_;
    std::string decoding_;
    std::unordered_map<std::string, Decoded> decoded_;
    bool stopAhead_ = false;
    std::thread aheadWorker_;
};

}  // namespace hearth
