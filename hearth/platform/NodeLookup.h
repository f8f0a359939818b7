/// Node lookup moved into the core (the test harness shares it).
#pragma once

#include "hearth/scene/NodeLookup.h"
