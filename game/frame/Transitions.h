/// The two ways a scene leaves: the new scene slides in from the top, or the screen fades
/// through black. Both take 0.5 s; the director owns the scenes once handed over.
#pragma once

namespace hearth {
class Scene;
}

enum class SceneTransition { SlideInFromTop, Fade };

/// Replaces the running scene by `next`, sliding it in from the top over 0.5 s.
void replaceWithSlide(hearth::Scene* next);
/// Replaces the running scene by `next`, fading out to black and in again over 0.5 s.
void replaceWithFade(hearth::Scene* next);
/// Either of the two, as `how` says.
void replaceWith(SceneTransition how, hearth::Scene* next);
