/*
 * Starts the demo screen through the director, and pauses or resumes animation and sound together
 * as the application leaves and returns. It also holds the process-wide demo state, built on the
 * first call to state().
 */
#include "hearth/platform/demo/DemoApp.h"

#include "hearth/director/Director.h"
#include "hearth/director/GLView.h"
#include "hearth/platform/demo/DemoLayer.h"
#include "hearth/platform/demo/DemoState.h"
#include "hearth/services/AudioEngine.h"

namespace hearth::demo {

DemoState& state() {
    static DemoState s;
    return s;
}

bool DemoApp::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // A view installed earlier is kept; a plain one is made only when there is none.
    if (!director->getOpenGLView())
        director->setOpenGLView(GLView::create("hearth demo"));
    director->setAnimationInterval(1.0f / 60.0f);
    // Set before the scene is built, because a layer takes its size from the director in init().
    director->getOpenGLView()->setDesignResolutionSize(1024, 768, ResolutionPolicy::EXACT_FIT);
    AudioEngine::getInstance()->setBackgroundMusicVolume(0.5f);
    director->runWithScene(DemoLayer::createScene());
    return true;
}

void DemoApp::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    AudioEngine::getInstance()->pauseBackgroundMusic();
    AudioEngine::getInstance()->pauseAllEffects();
}

void DemoApp::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    AudioEngine::getInstance()->resumeBackgroundMusic();
    AudioEngine::getInstance()->resumeAllEffects();
}

}  // namespace hearth::demo
