/// The `game` section of the program's dumps: the global game state, the bridge's ad counter,
/// and what the stand-in host and AdMob plugin hold. Built on demand; main thread.
#pragma once

#include <nlohmann/json.hpp>

class StandInHost;

nlohmann::json gameDump(StandInHost& host);
