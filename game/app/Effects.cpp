/*
 * Forwards to the shared audio engine with looping off.
 */
#include "game/app/Effects.h"

#include "hearth/services/AudioEngine.h"

void playEffect(const std::string& file) {
    hearth::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}
