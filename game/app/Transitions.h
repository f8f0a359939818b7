/// The ways a scene leaves: the new scene slides in from the top, the screen fades through
/// black (both 0.5 s), or the new scene simply takes over. The director owns the scenes once
/// handed over.
#pragma once

namespace hearth {
class Scene;
}

enum class SceneTransition { SlideInFromTop, Fade, None };

/// Replaces the running scene by `next`, sliding it in from the top over 0.5 s.
void replaceWithSlide(hearth::Scene* next);
/// Replaces the running scene by `next`, fading out to black and in again over 0.5 s.
void replaceWithFade(hearth::Scene* next);
/// Any of the three, as `how` says.
void replaceWith(SceneTransition how, hearth::Scene* next);
