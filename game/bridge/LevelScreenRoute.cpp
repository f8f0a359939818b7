/*
 * Keeps the factory in a function-local static, built on first use, so setting it works even
 * during static initialisation.
 */
#include "game/bridge/LevelScreenRoute.h"

namespace {
SceneFactory& levelScreenFactory() {
    static SceneFactory factory;
    return factory;
}
}  // namespace

void setLevelScreenFactory(SceneFactory factory) {
    levelScreenFactory() = std::move(factory);
}

hearth::Scene* createLevelScreen() {
    const SceneFactory& factory = levelScreenFactory();
    // Calling an empty std::function would throw, hence the check.
    return factory ? factory() : nullptr;
}
