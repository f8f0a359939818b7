/// The `game` section of the program's dumps: the global game state, the bridge's ad counter,
/// and what the stand-in host and AdMob plugin hold. Built on demand; main thread.
#pragma once

#include <nlohmann/json.hpp>

class StandInHost;

nlohmann::json gameDump(StandInHost& host);
/// The same with the AdMob stand-in's and the host's parts given, for a host that keeps its
/// state elsewhere (the JVM's).
nlohmann::json gameDump(const nlohmann::json& admob, const nlohmann::json& host);
