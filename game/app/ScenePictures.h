/// What each scene of the chain showed the last time it was left, so that the pictures of the
/// scene a tap leads to can be decoded during the 0.5 s before it opens, instead of in its
/// first frame. Learned as the round is played (the scenes' layouts live in their init), so
/// nothing here has to be kept in step with them; a scene not yet seen is decoded as it is
/// created, but for the few large pictures its chain row names. Process-wide, main thread.
#pragma once

#include "game/app/SceneChain.h"

/// Notes the pictures the running scene's nodes name as those of `id` (its hidden sprites and
/// particles included). Nothing while a transition runs.
void rememberScenePictures(SceneId id);
/// Asks the engine to decode ahead the pictures `id` showed last time, and to keep them over
/// the next texture trim; for a scene not yet seen, its chain row's read-ahead pictures
/// (mostly none); nothing without a renderer that decodes ahead.
void prefetchScenePictures(SceneId id);
/// Forgets everything learned (tests).
void forgetScenePictures();
