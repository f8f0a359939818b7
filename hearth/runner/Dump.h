/// The runner's state dump: one JSON document with the game time, the scene and transition,
/// the asset folder, the settings store, the recorded audio, host calls, URLs and log, the
/// node tree of the scene the game is in and what the application adds. Built on demand from
/// the singletons.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "hearth/math/AffineTransform.h"

namespace hearth {

class Node;
class Scene;

/// What the application puts under "game".
using GameDumpHook = std::function<nlohmann::json()>;

/// The whole dump of the current moment.
nlohmann::ordered_json makeDump(const GameDumpHook& game);

/// One node and its subtree (children in draw order); `parentToWorld` maps the node's
/// parent space to design GL coordinates.
nlohmann::ordered_json dumpNodeTree(const Node& node, const AffineTransform& parentToWorld);

/// The running scene, or during a transition the incoming one: the scene the game is in.
Scene* sceneOfInterest();

/// The type name of the running scene's top layer (during a transition, the incoming
/// scene's), or null when nothing runs.
nlohmann::ordered_json runningSceneName();
/// null, "slide_in_top" or "fade".
nlohmann::ordered_json runningTransitionName();

/// A float as its shortest decimal form (0.1f is 0.1, not 0.10000000149011612), so dumps
/// read well and still round-trip to the same float.
double dumpNumber(float f);

/// Writes `json` (indented) to `path`, creating missing directories; false (logged) on failure.
bool writeJsonFile(const std::string& path, const nlohmann::ordered_json& json);

}  // namespace hearth
