/// Where the settings overlay's home button and back key lead: a fresh pizza selection. The
/// scenes fill the route in once that scene exists; unset, the overlay replaces nothing.
/// A process-wide function; the scenes it makes are owned by the director once handed over.
#pragma once

#include <functional>

namespace hearth {
class Scene;
}

using SceneFactory = std::function<hearth::Scene*()>;

/// Sets (or, with an empty function, clears) the factory of the pizza selection.
void setLevelScreenFactory(SceneFactory factory);
/// A fresh pizza selection scene, or null while no factory is set.
hearth::Scene* createLevelScreen();
