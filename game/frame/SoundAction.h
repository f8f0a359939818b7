/// A timed action that plays one sound effect when it starts and stops it when it ends or is
/// cancelled, so a sound can sit in a sequence behind a delay. Owned by the action manager
/// while it runs; the duration is in seconds.
#pragma once

#include <cstdint>
#include <string>

#include "hearth/time/Action.h"

class SoundAction : public hearth::ActionInterval {
public:
    /// Null when the duration is not a valid interval (negative or NaN).
    static SoundAction* create(const std::string& file, float duration);
    virtual bool init(const std::string& file, float duration);

    /// Starts the effect and keeps its id.
    void startWithTarget(hearth::Node* target) override;
    /// Stops the effect it started (nothing when it never started).
    void stop() override;
    SoundAction* clone() const override;
    /// The same sound and duration: a sound has no backwards.
    SoundAction* reverse() const override;

    virtual const std::string& getFileName() const;
    /// The audio engine's id of the playing effect; 0 before the start.
    virtual std::uint32_t getID() const;

protected:
    SoundAction() = default;

private:
    std::string file_name;
    std::uint32_t sound_id = 0;
};
