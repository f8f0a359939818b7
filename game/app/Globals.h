/// The game state shared between scenes: sizes, switches, the chosen pizza, the bridge's flags
/// and each scene's effects helper. Plain globals living for the whole run; only the settings
/// store persists anything.
#pragma once

#include "hearth/math/Size.h"

class helper_class;

extern hearth::Size screenSize;
extern hearth::Size CurscreenSize;
extern bool isMusicOn;
extern bool isSoundOn;
extern int which_pizza;
extern int check_order;
extern bool isReviewRunning;
extern bool isShareRunning;
extern bool isFullAdDisplay;
extern float viewScaleRatio;

extern const char* const REWARD_AD;
extern const char* const AppActivityClassName;

extern helper_class* help_main;
extern helper_class* help_level;
extern helper_class* help_phase_1;
extern helper_class* help_level_2;
extern helper_class* help_phase_3;
extern helper_class* help_phase_4;
extern helper_class* help_level_5;
extern helper_class* help_phase_6;
extern helper_class* help_level_7;
extern helper_class* help_level_8;
extern helper_class* help_order;
extern helper_class* help_last;
extern helper_class* help_wash;
extern helper_class* help_dressup;

/// Puts every global back to its value at library load (tests start each case afresh).
void resetGlobalsForTests();
