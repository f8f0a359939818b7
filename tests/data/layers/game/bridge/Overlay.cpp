// Crossing: the bridge includes the frame above it.
#include "game/app/Globals.h"
#include "game/frame/SceneFrame.h"
