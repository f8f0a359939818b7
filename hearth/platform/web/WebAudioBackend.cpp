/*
 * Forwards the audio calls to JavaScript functions on the page and keeps one piece of state here,
 * whether the page's audio is open. The playback and loading calls do nothing while it is closed,
 * so callers need no checks of their own in a browser without Web Audio. Effects are addressed by
 * the id given to playEffect, and booleans cross as 0 or 1.
 */
#include "hearth/platform/web/WebAudioBackend.h"

#include "hearth/base/Log.h"

extern "C" {
// library_hearth_audio.js
int hearth_audio_open();
void hearth_audio_close();
void hearth_audio_music(const char* path, int loop);
void hearth_audio_music_stop();
void hearth_audio_music_pause(int paused);
void hearth_audio_music_volume(float volume);
void hearth_audio_effect(const char* path, unsigned id, int loop, float pitch, float pan,
                         float gain);
void hearth_audio_effect_stop(unsigned id);
void hearth_audio_effect_pause(unsigned id, int paused);
void hearth_audio_effects_pause(int paused);
void hearth_audio_effects_stop();
void hearth_audio_effects_volume(float volume);
void hearth_audio_preload(const char* path);
void hearth_audio_unload(const char* path);
}

namespace hearth {

WebAudioBackend::~WebAudioBackend() {
    // Does nothing if the owner has already closed the backend, since open_ is false by then.
    close();
}

bool WebAudioBackend::open() {
    if (open_)
        return true;
    // A failure leaves open_ false, so a later open() asks the page again, while a second call
    // after success returns early.
    open_ = hearth_audio_open() != 0;
    if (!open_)
        logWarning("Web Audio: this browser has none; the game stays silent");
    return open_;
}

void WebAudioBackend::close() {
    if (!open_)
        return;
    hearth_audio_close();
    open_ = false;
}

void WebAudioBackend::playMusic(const std::string& path, bool loop) {
    // A request made while closed is dropped and not remembered; it has to be repeated after
    // open().
    if (open_)
        hearth_audio_music(path.c_str(), loop ? 1 : 0);
}
void WebAudioBackend::stopMusic() {
    if (open_)
        hearth_audio_music_stop();
}
void WebAudioBackend::pauseMusic() {
    // One page function serves both directions: 1 pauses, 0 resumes.
    if (open_)
        hearth_audio_music_pause(1);
}
void WebAudioBackend::resumeMusic() {
    if (open_)
        hearth_audio_music_pause(0);
}
void WebAudioBackend::setMusicVolume(float volume) {
    if (open_)
        hearth_audio_music_volume(volume);
}

void WebAudioBackend::playEffect(const std::string& path, unsigned id, bool loop, float pitch,
                                 float pan, float gain, float volume) {
    if (!open_)
        return;
    // The effects volume also applies to effects already playing, so the page keeps it.
    hearth_audio_effects_volume(volume);
    // gain belongs to this one effect, volume to all of them. The shared volume is set first, so
    // the new effect starts at the right level.
    hearth_audio_effect(path.c_str(), id, loop ? 1 : 0, pitch, pan, gain);
}
void WebAudioBackend::stopEffect(unsigned id) {
    if (open_)
        hearth_audio_effect_stop(id);
}
void WebAudioBackend::pauseEffect(unsigned id) {
    if (open_)
        hearth_audio_effect_pause(id, 1);
}
void WebAudioBackend::resumeEffect(unsigned id) {
    if (open_)
        hearth_audio_effect_pause(id, 0);
}
void WebAudioBackend::pauseAllEffects() {
    if (open_)
        hearth_audio_effects_pause(1);
}
void WebAudioBackend::resumeAllEffects() {
    if (open_)
        hearth_audio_effects_pause(0);
}
void WebAudioBackend::stopAllEffects() {
    if (open_)
        hearth_audio_effects_stop();
}
void WebAudioBackend::setEffectsVolume(float volume) {
    if (open_)
        hearth_audio_effects_volume(volume);
}

void WebAudioBackend::preload(const std::string& path) {
    if (open_)
        hearth_audio_preload(path.c_str());
}
void WebAudioBackend::unload(const std::string& path) {
    if (open_)
        hearth_audio_unload(path.c_str());
}

}  // namespace hearth
