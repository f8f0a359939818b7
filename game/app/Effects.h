/// The one way the game plays a sound effect: once, at normal pitch, centred, full gain (the
/// effects switch mutes by volume). The audio engine owns what plays.
#pragma once

#include <string>

/// Plays `file` once.
void playEffect(const std::string& file);
