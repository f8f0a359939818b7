/// Test support: returns the engine to its state at launch by destroying every process-wide
/// singleton (director first, so scenes die while the managers they detach from exist).
#pragma once

namespace hearth {

void resetEngineForTests();

}  // namespace hearth
