/*
 * Defines the state that the scenes, the application object and the bridge share, with the values
 * it has at library load. The initial values are repeated in resetGlobalsForTests, so a change to
 * one must be made in both.
 */
#include "game/app/Globals.h"

#include <initializer_list>

#include "game/app/ProductConfig.h"

hearth::Size screenSize;
hearth::Size CurscreenSize;
bool isMusicOn = true;
bool isSoundOn = true;
int which_pizza = 0;
int check_order = 1;
bool isReviewRunning = false;
bool isShareRunning = false;
bool isFullAdDisplay = false;
// The bridge's hideBannerAd passes this as the ratio to return to once the host's banner goes; 1
// is full height.
float viewScaleRatio = 1.0f;

// The settings key for the last reward result: the bridge stores 1 for success and 2 for failure.
// Its spelling is part of the stored data, so changing it would orphan existing values.
const char* const REWARD_AD = "isRecievedVideoAd";
const char* const AppActivityClassName = HOST_CLASS_PATH;

helper_class* help_main = nullptr;
helper_class* help_level = nullptr;
helper_class* help_phase_1 = nullptr;
helper_class* help_level_2 = nullptr;
helper_class* help_phase_3 = nullptr;
helper_class* help_phase_4 = nullptr;
helper_class* help_level_5 = nullptr;
helper_class* help_phase_6 = nullptr;
helper_class* help_level_7 = nullptr;
helper_class* help_level_8 = nullptr;
helper_class* help_order = nullptr;
helper_class* help_last = nullptr;
helper_class* help_wash = nullptr;
helper_class* help_dressup = nullptr;

void resetGlobalsForTests() {
    screenSize = {};
    CurscreenSize = {};
    isMusicOn = true;
    isSoundOn = true;
    which_pizza = 0;
    check_order = 1;
    isReviewRunning = false;
    isShareRunning = false;
    isFullAdDisplay = false;
    viewScaleRatio = 1.0f;
    // Addresses are listed so the loop can write to the globals themselves. The helpers are only
    // forgotten, not deleted, and a newly added one must join this list.
    for (helper_class** h : {&help_main, &help_level, &help_phase_1, &help_level_2, &help_phase_3,
                             &help_phase_4, &help_level_5, &help_phase_6, &help_level_7,
                             &help_level_8, &help_order, &help_last, &help_wash, &help_dressup}) {
        *h = nullptr;
    }
}
