// Crossing: the core includes SDL.
#include <SDL.h>
