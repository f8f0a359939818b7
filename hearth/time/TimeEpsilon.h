/// The tolerance of every "has this much time elapsed" test in timers and actions, in seconds.
/// Frame steps of 1/60 s do not add up exactly, so 0.5 s must count as reached on frame 30.
#pragma once

namespace hearth {

inline constexpr double kTimeEpsilon = 1e-5;

/// True once `elapsed` seconds count as having reached `target` seconds.
inline bool timeReached(double elapsed, double target) {
    return elapsed >= target - kTimeEpsilon;
}

}  // namespace hearth
