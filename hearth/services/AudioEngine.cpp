/*
 * Keeps the game's view of its music and effects and forwards the sound to one backend. A control
 * call is logged first, then changes the stored state, then goes to the backend through live(),
 * which gives null after end(), so the state stays current while the engine is shut down. The two
 * play calls use reopenAfterEnd() instead and so can start the backend again. An effect's id ties
 * its record in effects_ to the sound in the backend.
 */
#include "hearth/services/AudioEngine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "hearth/base/FileUtils.h"
#include "hearth/base/GameClock.h"
#include "hearth/base/Log.h"

namespace hearth {
namespace {

AudioEngine* gInstance = nullptr;

// A long session plays thousands of effects; the records keep the most recent ones.
constexpr std::size_t kMaxRecords = 100000;

template <typename T>
void trimFront(std::vector<T>& v) {
    // At 100000 entries the oldest 10000 go in one erase, so shifting the rest is paid for once
    // per 10000 additions and not on each one.
    if (v.size() >= kMaxRecords)
        v.erase(v.begin(), v.begin() + kMaxRecords / 10);
}

float clampVolume(float v) {
    // std::clamp is not meant for NaN, so that becomes 0 first; 1.5 becomes 1 and -0.2 becomes 0.
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

std::string text(const std::string& s) {
    return s;
}
std::string text(bool b) {
    return b ? "true" : "false";
}
std::string text(unsigned n) {
    return std::to_string(n);
}
std::string text(float f) {
    char buf[32];
    // %g drops trailing zeros, so 1.0f is logged as 1 and 0.25f as 0.25.
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(f));
    return buf;
}

// The fold runs over the comma operator from left to right, which keeps the arguments in call
// order: a file and true give "theme.mp3, true".
template <typename... Args>
std::string argsText(const Args&... args) {
    std::string out;
    ((out += (out.empty() ? "" : ", ") + text(args)), ...);
    return out;
}

}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!gInstance)
        gInstance = new AudioEngine();
    return gInstance;
}

void AudioEngine::destroyInstance() {
    delete gInstance;
    // With the pointer cleared, the next getInstance() builds a fresh engine whose ids start at 1
    // and whose volumes are 1.
    gInstance = nullptr;
}

// Starting with the silent backend means backend_ is set from the beginning, and calls made before
// setBackend() need no special case.
AudioEngine::AudioEngine() : backend_(std::make_unique<NullAudioBackend>()) {
    backend_->open();
}

AudioEngine::~AudioEngine() {
    // When ended_ is set, end() has already closed the backend, and it must not be closed twice.
    if (!ended_)
        backend_->close();
}

// Swaps the output and then hands over the stored volumes, since the new backend knows nothing of
// earlier volume calls. A null argument selects silence.
void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (!ended_)
        backend_->close();
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    if (!backend_->open()) {
        // The backend has said why in its one log line; carry on in silence.
        backend_ = std::make_unique<NullAudioBackend>();
        backend_->open();
    }
    ended_ = false;
    backend_->setMusicVolume(music_.volume);
    backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::record(const char* call, std::string args) {
    trimFront(calls_);
    calls_.push_back(AudioCall{GameClock::now(), call, std::move(args)});
}

std::string AudioEngine::resolve(const std::string& file) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    // insert() reports true only for a name not yet in the set, so ten plays of one missing file
    // log a single warning. Files that are found never enter the set.
    if (path.empty() && warnedMissing_.insert(file).second) {
        logWarning("sound file not found: %s", file.c_str());
    }
    return path;
}

// A binary search, which relies on playEffect() appending rising ids and on trimming only from the
// front. Returns null for an id that was never given out or whose record has been trimmed or
// cleared. The pointer must not be kept across a change to the size of effects_.
AudioEffectRecord* AudioEngine::effect(unsigned id) {
    const auto it =
        std::lower_bound(effects_.begin(), effects_.end(), id,
                         [](const AudioEffectRecord& r, unsigned v) { return r.id < v; });
    return it != effects_.end() && it->id == id ? &*it : nullptr;
}

const AudioEffectRecord* AudioEngine::findEffect(unsigned id) const {
    return const_cast<AudioEngine*>(this)->effect(id);
}

// Drops the history only: nextId_ stays, so later effects do not reuse ids from before the
// clearing.
void AudioEngine::clearRecords() {
    effects_.clear();
    calls_.clear();
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    record("preloadBackgroundMusic", argsText(file));
    const std::string path = resolve(file);
    if (AudioBackend* b = live(); b && !path.empty())
        b->preload(path);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    record("playBackgroundMusic", argsText(file, loop));
    // The state follows what the game asked for and is set before the file is looked up, so a
    // missing track still counts as playing.
    music_.file = file;
    music_.loop = loop;
    music_.playing = true;
    music_.paused = false;
    const std::string path = resolve(file);
    if (AudioBackend* b = reopenAfterEnd()) {
        if (path.empty()) {
            b->stopMusic();  // the new track replaces the old one even when it cannot play
        } else {
            b->playMusic(path, loop);
        }
    }
}

void AudioEngine::stopBackgroundMusic() {
    record("stopBackgroundMusic", {});
    music_.file.clear();
    music_.playing = false;
    music_.paused = false;
    if (AudioBackend* b = live())
        b->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    record("pauseBackgroundMusic", {});
    // Without this test a pause before any music would set paused on its own; as it stands, paused
    // implies playing.
    if (music_.playing)
        music_.paused = true;
    if (AudioBackend* b = live())
        b->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    record("resumeBackgroundMusic", {});
    music_.paused = false;
    if (AudioBackend* b = live())
        b->resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    record("setBackgroundMusicVolume", argsText(volume));
    music_.volume = clampVolume(volume);
    if (AudioBackend* b = live())
        b->setMusicVolume(music_.volume);
}

void AudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect", argsText(file));
    const std::string path = resolve(file);
    if (AudioBackend* b = live(); b && !path.empty())
        b->preload(path);
}

void AudioEngine::unloadEffect(const std::string& file) {
    record("unloadEffect", argsText(file));
    // Asks FileUtils directly and not through resolve(), so unloading a missing file does not use
    // up its one warning.
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    if (AudioBackend* b = live(); b && !path.empty())
        b->unload(path);
}

// A missing file still gets an id and a record, so the caller can stop or pause it like any other
// effect. Its found flag is false, which keeps those calls from reaching a backend that never saw
// the id.
unsigned AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan,
                                 float gain) {
    record("playEffect", argsText(file, loop, pitch, pan, gain));
    const unsigned id = nextId_++;
    if (nextId_ == 0)
        nextId_ = 1;  // 0 means "no effect" to callers
    const std::string path = resolve(file);

    trimFront(effects_);
    AudioEffectRecord r;
    r.time = GameClock::now();
    r.file = file;
    r.id = id;
    r.loop = loop;
    r.pitch = pitch;
    r.pan = pan;
    r.gain = gain;
    r.volume = effectsVolume_;
    r.found = !path.empty();
    effects_.push_back(std::move(r));

    if (AudioBackend* b = reopenAfterEnd(); b && !path.empty()) {
        b->playEffect(path, id, loop, pitch, pan, gain, effectsVolume_);
    }
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    record("stopEffect", argsText(id));
    AudioEffectRecord* r = effect(id);
    // An unknown or already stopped id is logged and otherwise ignored, so the first stop time is
    // kept.
    if (!r || r->stoppedAt)
        return;
    r->stoppedAt = GameClock::now();
    if (AudioBackend* b = live(); b && r->found)
        b->stopEffect(id);
}

void AudioEngine::pauseEffect(unsigned id) {
    record("pauseEffect", argsText(id));
    AudioEffectRecord* r = effect(id);
    if (!r || r->stoppedAt)
        return;
    r->paused = true;
    if (AudioBackend* b = live(); b && r->found)
        b->pauseEffect(id);
}

void AudioEngine::resumeEffect(unsigned id) {
    record("resumeEffect", argsText(id));
    AudioEffectRecord* r = effect(id);
    if (!r || r->stoppedAt)
        return;
    r->paused = false;
    if (AudioBackend* b = live(); b && r->found)
        b->resumeEffect(id);
}

void AudioEngine::pauseAllEffects() {
    record("pauseAllEffects", {});
    for (AudioEffectRecord& r : effects_) {
        if (!r.stoppedAt)
            r.paused = true;
    }
    if (AudioBackend* b = live())
        b->pauseAllEffects();
}

void AudioEngine::resumeAllEffects() {
    record("resumeAllEffects", {});
    for (AudioEffectRecord& r : effects_)
        r.paused = false;
    if (AudioBackend* b = live())
        b->resumeAllEffects();
}

// The clock is read once so that effects stopped together carry the same time; those stopped
// earlier keep their own.
void AudioEngine::markAllStopped() {
    const double now = GameClock::now();
    for (AudioEffectRecord& r : effects_) {
        if (!r.stoppedAt)
            r.stoppedAt = now;
        r.paused = false;
    }
}

void AudioEngine::stopAllEffects() {
    record("stopAllEffects", {});
    markAllStopped();
    if (AudioBackend* b = live())
        b->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume) {
    record("setEffectsVolume", argsText(volume));
    effectsVolume_ = clampVolume(volume);
    if (AudioBackend* b = live())
        b->setEffectsVolume(effectsVolume_);
}

AudioBackend* AudioEngine::reopenAfterEnd() {
    // A new application after a shutdown (the entry point called again) plays again, as the
    // phone engine restarts its audio on next use.
    if (ended_) {
        // On failure ended_ stays true, so this sound is silent and the next play call tries to
        // open the backend again.
        if (!backend_->open())
            return nullptr;
        ended_ = false;
        backend_->setMusicVolume(music_.volume);
        backend_->setEffectsVolume(effectsVolume_);
    }
    return backend_.get();
}

// live() has to be asked before ended_ is set, because it returns null from then on. The same
// check makes a second end() leave the closed backend alone. The volumes are kept for
// reopenAfterEnd() to apply.
void AudioEngine::end() {
    record("end", {});
    markAllStopped();
    music_.file.clear();
    music_.playing = false;
    music_.paused = false;
    if (AudioBackend* b = live()) {
        b->stopAllEffects();
        b->stopMusic();
        b->close();
    }
    ended_ = true;
}

}  // namespace hearth
