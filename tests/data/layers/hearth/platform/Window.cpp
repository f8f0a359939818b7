// Allowed: the platform includes SDL.
#include <SDL.h>
#include "hearth/base/Log.h"
