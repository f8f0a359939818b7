// Crossing: the engine includes the game.
#include "game/app/Globals.h"
