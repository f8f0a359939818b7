/*
 * Hands the next scene to the director's replaceScene, either bare or wrapped in a half-second
 * transition.
 */
#include "game/app/Transitions.h"

#include "hearth/director/Director.h"
#include "hearth/director/TransitionScene.h"

void replaceWithSlide(hearth::Scene* next) {
    hearth::Director::getInstance()->replaceScene(hearth::TransitionSlideInT::create(0.5f, next));
}

void replaceWithFade(hearth::Scene* next) {
    hearth::Director::getInstance()->replaceScene(hearth::TransitionFade::create(0.5f, next));
}

void replaceWith(SceneTransition how, hearth::Scene* next) {
    // There is no default, so a way added to SceneTransition needs its own case here, or the call
    // would leave the running scene in place.
    switch (how) {
        case SceneTransition::SlideInFromTop:
            replaceWithSlide(next);
            break;
        case SceneTransition::Fade:
            replaceWithFade(next);
            break;
        case SceneTransition::None:
            hearth::Director::getInstance()->replaceScene(next);
            break;
    }
}
