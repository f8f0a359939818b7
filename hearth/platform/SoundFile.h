/// What a sound file is before a decoder sees it: MP3, Ogg or WAV, the only kinds the game
/// plays. A WAV's header is checked first (a decoder divides by its channels, rate and sizes,
/// so a zero there would crash the game) and gives its length. Used by the SDL audio backend.
#pragma once

#include <string>

namespace hearth {

struct SoundFile {
    enum class Kind { Mp3, Ogg, Wav, Other };
    Kind kind = Kind::Other;
    /// A WAV's length in seconds from its header (capped by the bytes really there); -1 for
    /// the other kinds, whose length only their decoder knows.
    double seconds = -1.0;
    /// Why the file must not reach a decoder; empty when it may.
    std::string problem;
};

/// Looks at the start of the file at `path` (a few dozen bytes, or a WAV's chunk headers).
SoundFile inspectSoundFile(const std::string& path);

}  // namespace hearth
