/// Tearing the engine down: every process-wide singleton is destroyed, the director first, so
/// scenes die while the managers they detach from still exist.
#pragma once

namespace hearth {

/// End of a program: destroys the director, caches and services.
void shutdownEngine();

/// Test support: shutdownEngine(), then the log and the game clock start afresh, so the next
/// test sees the engine as at launch.
void resetEngineForTests();

}  // namespace hearth
