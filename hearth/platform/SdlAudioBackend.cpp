#include "hearth/platform/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>

#include "hearth/base/Log.h"
#include "hearth/platform/SoundFile.h"

namespace hearth {

namespace {

constexpr int kChannels = 32;
/// No effect this long needs to be decoded to know it is too long (30 s of 96 kHz, 24-bit
/// stereo WAV is 17 MB).
constexpr std::uintmax_t kMaxEffectBytes = std::uintmax_t{32} * 1024 * 1024;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and anything above 1 stays at 128.
int toMixer(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

bool SdlAudioBackend::soundOutputFound(const std::string& runtimeDir,
                                       const std::string& deviceDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (SDL_getenv("PULSE_SERVER"))
        return true;
    if (!runtimeDir.empty()) {
        for (const char* socket : {"pulse/native", "pipewire-0"}) {
            if (fs::exists(fs::path(runtimeDir) / socket, ec))
                return true;
        }
    }
    for (const auto& entry : fs::directory_iterator(deviceDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p')
            return true;
    }
    return fs::exists("/dev/dsp", ec);
}

SdlAudioBackend::~SdlAudioBackend() {
    SdlAudioBackend::close();
}

bool SdlAudioBackend::open() {
    if (open_)
        return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
#ifdef __linux__
        // SDL would try each of its drivers in turn, a tenth of a second of start-up for
        // nothing when the machine has no sound at all.
        const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
        if (!SDL_getenv("SDL_AUDIODRIVER") &&
            !soundOutputFound(runtime ? runtime : "", "/dev/snd")) {
            Log::write(LogLevel::Info, "audio: no sound device (no sound server or card), silent");
            return false;
        }
#endif
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::write(LogLevel::Info,
                       std::string("audio: no sound device (") + SDL_GetError() + "), silent");
            return false;
        }
        ownsAudioSubsystem_ = true;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::write(LogLevel::Info,
                   std::string("audio: no sound device (") + Mix_GetError() + "), silent");
        Mix_Quit();
        if (ownsAudioSubsystem_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        ownsAudioSubsystem_ = false;
        return false;
    }
    Mix_AllocateChannels(kChannels);
    // SDL_mixer marks a paused channel with the tick count, so a pause in SDL's very first
    // millisecond would not stick.
    while (SDL_GetTicks() == 0) {
        SDL_Delay(1);
    }
    open_ = true;
    Mix_VolumeMusic(toMixer(musicVolume_));
    return true;
}

void SdlAudioBackend::close() {
    if (!open_)
        return;
    stopDecoding();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_)
        Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
    for (auto& [path, c] : chunks_) {
        if (c)
            Mix_FreeChunk(c);
    }
    chunks_.clear();
    effects_.clear();
    channelOwner_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    if (ownsAudioSubsystem_)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ownsAudioSubsystem_ = false;
    open_ = false;
}

void SdlAudioBackend::warnOnce(const std::string& path, const char* what) {
    // The set is keyed by path alone and survives close(), so a file is reported once even if it
    // fails both as music and as a sound.
    if (warned_.insert(path).second)
        logWarning("audio: %s %s: %s", what, path.c_str(), Mix_GetError());
}

void SdlAudioBackend::refuseOnce(const std::string& path, const char* what,
                                 const std::string& why) {
    if (warned_.insert(path).second)
        logWarning("audio: %s %s: %s", what, path.c_str(), why.c_str());
}

void SdlAudioBackend::playMusic(const std::string& path, bool loop) {
    if (!open_)
        return;
    if (!music_ || path != musicPath_) {
        Mix_HaltMusic();
        if (music_)
            Mix_FreeMusic(music_);
        musicPath_ = path;
        // A damaged WAV header would make the streaming decoder divide by zero.
        if (const SoundFile file = inspectSoundFile(path); !file.problem.empty()) {
            music_ = nullptr;
            refuseOnce(path, "cannot play music", file.problem);
            return;
        }
        {
            std::lock_guard loading(loadMutex_);
            music_ = Mix_LoadMUS(path.c_str());
        }
        if (!music_) {
            warnOnce(path, "cannot play music");
            return;
        }
    }
    // SDL_mixer counts plays: -1 repeats for ever, 1 plays once.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0)
        warnOnce(path, "cannot play music");
    Mix_VolumeMusic(toMixer(musicVolume_));
}

void SdlAudioBackend::stopMusic() {
    if (open_)
        Mix_HaltMusic();
}

void SdlAudioBackend::pauseMusic() {
    if (open_)
        Mix_PauseMusic();
}

void SdlAudioBackend::resumeMusic() {
    if (open_)
        Mix_ResumeMusic();
}

void SdlAudioBackend::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (open_)
        Mix_VolumeMusic(toMixer(volume));
}

void SdlAudioBackend::decodeAhead(std::vector<std::string> paths) {
    if (!open_)
        return;
    stopDecoding();
    // SDL picks its sample converters the first time one is needed, unguarded: have that
    // happen here, on the main thread, before a worker and the mixer can race to it.
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 48000);
    if (SDL_AudioStream* stream =
            SDL_NewAudioStream(AUDIO_S16SYS, 1, 22050, AUDIO_F32SYS, 2, 48000))
        SDL_FreeAudioStream(stream);
    stopAhead_ = false;
    ahead_.assign(paths.begin(), paths.end());
    aheadWorker_ = std::thread([this] { decodeWork(); });
}

void SdlAudioBackend::decodeWork() {
    std::unique_lock lock(aheadMutex_);
    while (!stopAhead_ && !ahead_.empty()) {
        decoding_ = std::move(ahead_.front());
        ahead_.pop_front();
        lock.unlock();
        // The mixer's format is fixed while the device is open, which is all this reads.
        Decoded d;
        d.chunk = loadEffect(decoding_, d.why);
        lock.lock();
        decoded_.emplace(decoding_, std::move(d));
        decoding_.clear();
        aheadChanged_.notify_all();
    }
    lock.unlock();
    // A failed load leaves SDL's error text in storage SDL keeps per thread; it frees that
    // only for threads it started itself, and this one it did not.
    SDL_TLSCleanup();
}

void SdlAudioBackend::stopDecoding() {
    {
        std::lock_guard lock(aheadMutex_);
        stopAhead_ = true;
        ahead_.clear();
    }
    if (aheadWorker_.joinable())
        aheadWorker_.join();
    for (auto& [path, d] : decoded_) {
        if (d.chunk)
            Mix_FreeChunk(d.chunk);
    }
    decoded_.clear();
}

Mix_Chunk* SdlAudioBackend::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end())
        return it->second;
    {
        std::unique_lock lock(aheadMutex_);
        aheadChanged_.wait(lock, [&] { return decoding_ != path; });
        if (auto d = decoded_.find(path); d != decoded_.end()) {
            const Decoded got = d->second;
            decoded_.erase(d);
            if (!got.chunk)
                refuseOnce(path, "cannot play sound", got.why);
            chunks_.emplace(path, got.chunk);
            return got.chunk;
        }
        // Not reached yet: decoded here, and not again by the worker.
        if (auto q = std::find(ahead_.begin(), ahead_.end(), path); q != ahead_.end())
            ahead_.erase(q);
    }
    std::string why;
    Mix_Chunk* c = loadEffect(path, why);
    if (!c)
        refuseOnce(path, "cannot play sound", why);
    chunks_.emplace(path, c);
    return c;
}

Mix_Chunk* SdlAudioBackend::loadEffect(const std::string& path, std::string& why) {
    // An effect is decoded whole into memory: an hour of it would take gigabytes and stall
    // the game for seconds, so its length is known (or asked of the streaming decoder)
    // before anything is decoded.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // A device or a pipe might never end; only plain files are read.
        why = std::filesystem::exists(path, ec) ? "not a plain file" : "no such file";
        return nullptr;
    }
    const SoundFile file = inspectSoundFile(path);
    if (!file.problem.empty()) {
        why = file.problem;
        return nullptr;
    }
    const auto bytes = std::filesystem::file_size(path, ec);
    double seconds = file.seconds;
    std::lock_guard loading(loadMutex_);
    if (!ec && bytes > kMaxEffectBytes) {
        seconds = std::numeric_limits<double>::infinity();
    } else if (seconds < 0.0) {
        if (Mix_Music* probe = Mix_LoadMUS(path.c_str())) {
            seconds = Mix_MusicDuration(probe);
            Mix_FreeMusic(probe);
        }
    }
    Mix_Chunk* c = nullptr;
    if (seconds <= kMaxEffectSeconds) {
        c = Mix_LoadWAV(path.c_str());
        if (!c) {
            why = Mix_GetError();
            return nullptr;
        }
        if (seconds < 0.0)
            seconds = chunkSeconds(*c);  // the decoder could not tell: measure what it gave
    }
    if (seconds > kMaxEffectSeconds) {
        if (c)
            Mix_FreeChunk(c);
        why = "longer than 30 s, left out";
        return nullptr;
    }
    return c;
}

double SdlAudioBackend::chunkSeconds(const Mix_Chunk& c) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0)
        return 0.0;
    const double bytesPerSecond =
        static_cast<double>(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return static_cast<double>(c.alen) / bytesPerSecond;
}

int SdlAudioBackend::liveChannel(unsigned id) const {
    auto it = effects_.find(id);
    if (it == effects_.end())
        return -1;
    const int ch = it->second.channel;
    auto owner = channelOwner_.find(ch);
    // Mix_Playing() also counts a paused channel as playing, which is what lets resumeEffect() and
    // stopEffect() find a paused effect.
    if (owner == channelOwner_.end() || owner->second != id || !Mix_Playing(ch))
        return -1;
    return ch;
}

void SdlAudioBackend::playEffect(const std::string& path, unsigned id, bool loop, float pitch,
                                 float pan, float gain, float volume) {
    (void)pitch;  // SDL_mixer has no pitch control; effects play at their own pitch
    if (!open_)
        return;
    effectsVolume_ = volume;
    Mix_Chunk* c = chunk(path);
    if (!c)
        return;
    // Here the loop count means extra repeats, so 0 plays once, unlike the music call. Channel -1
    // asks for the first free one.
    const int ch = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (ch < 0)
        return;  // every channel busy: the effect is dropped, as on a phone
    // The mixer hands out only free channels, so the effect that last held this one is over.
    // Dropping its entry keeps finished effects from piling up in effects_.
    if (auto old = channelOwner_.find(ch); old != channelOwner_.end())
        effects_.erase(old->second);
    channelOwner_[ch] = id;
    effects_[id] = Effect{ch, gain, path};
    Mix_Volume(ch, toMixer(gain * volume));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    // Panning only lowers the far side: pan 0.5 gives left 128 and right 255, pan -1 gives 255 and
    // 0.
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    Mix_SetPanning(ch, left, right);  // 255/255 also clears a pan left by the channel's last use
}

void SdlAudioBackend::stopEffect(unsigned id) {
    if (!open_)
        return;
    const int ch = liveChannel(id);
    if (ch >= 0)
        Mix_HaltChannel(ch);
    // The entry goes even if the sound has already ended. The record left in channelOwner_ does no
    // harm, as liveChannel() starts from effects_.
    effects_.erase(id);
}

void SdlAudioBackend::pauseEffect(unsigned id) {
    if (!open_)
        return;
    const int ch = liveChannel(id);
    if (ch >= 0)
        Mix_Pause(ch);
}

void SdlAudioBackend::resumeEffect(unsigned id) {
    if (!open_)
        return;
    const int ch = liveChannel(id);
    if (ch >= 0)
        Mix_Resume(ch);
}

void SdlAudioBackend::pauseAllEffects() {
    if (open_)
        Mix_Pause(-1);
}

void SdlAudioBackend::resumeAllEffects() {
    // The mixer keeps one paused state per channel, so this also wakes effects paused singly
    // through pauseEffect().
    if (open_)
        Mix_Resume(-1);
}

void SdlAudioBackend::stopAllEffects() {
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    effects_.clear();
    channelOwner_.clear();
}

void SdlAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (!open_)
        return;
    for (const auto& [id, effect] : effects_) {
        const int ch = liveChannel(id);
        // Each effect keeps its own gain, so the balance between effects survives a change of the
        // overall volume: gain 0.5 at volume 0.5 gives 32 of 128.
        if (ch >= 0)
            Mix_Volume(ch, toMixer(effect.gain * volume));
    }
}

void SdlAudioBackend::preload(const std::string& path) {
    if (open_)
        chunk(path);
}

void SdlAudioBackend::unload(const std::string& path) {
    // No open_ test is needed, since close() empties the cache. Unloading a remembered failure
    // lets the file be tried again.
    auto it = chunks_.find(path);
    if (it == chunks_.end())
        return;
    for (auto e = effects_.begin(); e != effects_.end();) {
        if (e->second.path != path) {
            ++e;
            continue;
        }
        const int ch = liveChannel(e->first);
        if (ch >= 0)
            Mix_HaltChannel(ch);  // a chunk must not be freed while it plays
        e = effects_.erase(e);
    }
    if (it->second)
        Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

bool SdlAudioBackend::isMusicPlaying() const {
    // Mix_PlayingMusic() stays true while music is paused, hence the second test.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

bool SdlAudioBackend::isMusicPaused() const {
    return open_ && Mix_PausedMusic();
}

int SdlAudioBackend::mixerMusicVolume() const {
    // Passing -1 reads the volume without changing it.
    return open_ ? Mix_VolumeMusic(-1) : 0;
}

bool SdlAudioBackend::isEffectPlaying(unsigned id) const {
    const int ch = open_ ? liveChannel(id) : -1;
    return ch >= 0 && !Mix_Paused(ch);
}

int SdlAudioBackend::mixerEffectVolume(unsigned id) const {
    const int ch = open_ ? liveChannel(id) : -1;
    return ch >= 0 ? Mix_Volume(ch, -1) : -1;
}

}  // namespace hearth
