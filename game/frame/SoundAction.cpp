/*
 * Ties one sound effect to the life of a timed action: the start hook plays it and keeps the id,
 * and the stop hook uses that id to silence it.
 */
#include "game/frame/SoundAction.h"

#include "hearth/services/AudioEngine.h"

SoundAction* SoundAction::create(const std::string& file, float duration) {
    SoundAction* action = new SoundAction();
    if (!action->init(file, duration)) {
        // Drops the reference that new gave, so a failed init leaves no object behind.
        action->release();
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool SoundAction::init(const std::string& file, float duration) {
    if (!initWithDuration(duration))
        return false;
    file_name = file;
    return true;
}

void SoundAction::startWithTarget(hearth::Node* target) {
    ActionInterval::startWithTarget(target);
    sound_id = hearth::AudioEngine::getInstance()->playEffect(file_name, false, 1.0f, 0.0f, 1.0f);
}

void SoundAction::stop() {
    ActionInterval::stop();
    if (sound_id != 0)
        hearth::AudioEngine::getInstance()->stopEffect(sound_id);
}

// The copy goes through create, so it starts with id 0 and cannot stop this action's sound.
SoundAction* SoundAction::clone() const {
    return create(file_name, getDuration());
}

SoundAction* SoundAction::reverse() const {
    return create(file_name, getDuration());
}

const std::string& SoundAction::getFileName() const {
    return file_name;
}

std::uint32_t SoundAction::getID() const {
    return sound_id;
}
