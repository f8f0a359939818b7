// Crossing: the game includes a program.
#include "desktop/DesktopHost.h"
