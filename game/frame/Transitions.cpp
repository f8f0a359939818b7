/*
 * Wraps the next scene in a half-second transition and hands that to the director; replaceWith
 * picks the wrapper, with the slide taken for whatever is not Fade.
 */
#include "game/frame/Transitions.h"

#include "hearth/director/Director.h"
#include "hearth/director/TransitionScene.h"

void replaceWithSlide(hearth::Scene* next) {
    hearth::Director::getInstance()->replaceScene(hearth::TransitionSlideInT::create(0.5f, next));
}

void replaceWithFade(hearth::Scene* next) {
    hearth::Director::getInstance()->replaceScene(hearth::TransitionFade::create(0.5f, next));
}

void replaceWith(SceneTransition how, hearth::Scene* next) {
    if (how == SceneTransition::Fade)
        replaceWithFade(next);
    else
        replaceWithSlide(next);
}
