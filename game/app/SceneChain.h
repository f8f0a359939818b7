/// The chain of the fifteen scenes as one table: each scene's factory, where its next step and
/// its back key lead, and with which transition. Declared here, below every layer that follows
/// an edge; the table is built at the top, in game/scenes/SceneChain.cpp, the one file that
/// knows every scene. The scenes made are owned by the director once handed over.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/app/Transitions.h"

namespace hearth {
class Scene;
}

/// The scenes in the order a round plays them.
enum class SceneId {
    SplashScreen,
    Main_Scrren,
    LevelScreen,
    Phase_1,
    Phase_2,
    Phase_3,
    Phase_4,
    Phase_5,
    Phase_6,
    Phase_7,
    Phase_8,
    Order_scean,
    Last_scean,
    Scooter_wash,
    Dressup,
};

/// Where an edge leads and how the new scene comes in.
struct SceneEdge {
    SceneId to = SceneId::Main_Scrren;
    SceneTransition transition = SceneTransition::SlideInFromTop;
};

/// One row of the chain.
struct SceneLink {
    SceneId id = SceneId::SplashScreen;
    const char* name = "";
    hearth::Scene* (*factory)() = nullptr;
    /// The scene's way on (its next button or its own choice).
    std::optional<SceneEdge> next;
    /// Where the back key leads; none where the scene's back key does something else.
    std::optional<SceneEdge> back;
    /// Large pictures its first frame draws, decoded during the leave towards it even before
    /// it was ever seen (from then on, what it showed last time is decoded instead).
    std::vector<std::string> readAhead = {};
};

/// The row of `id`.
const SceneLink& sceneLink(SceneId id);
/// A fresh instance of `id`.
hearth::Scene* createScene(SceneId id);
/// Replaces the running scene by a fresh instance of the edge's target, as the edge says.
void follow(const SceneEdge& edge);
/// Follows the next edge of `from`; a scene without one stays.
void followNext(SceneId from);
/// Follows the back edge of `from`; a scene without one stays.
void followBack(SceneId from);
