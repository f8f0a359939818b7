// Crossing: a scene includes another; its own header is fine.
#include "game/scenes/production/Phase_2.h"
#include "game/frame/SceneFrame.h"
#include "game/scenes/production/Phase_3.h"
