/*
 * Sets up the view and the saved settings at launch, then starts the first scene through a factory
 * handed in beforehand. The music and sound switches each live in three places, a global, the
 * settings store and the audio engine's volume, and the two static setters keep these in step.
 * Going to the background stops animation and audio, and coming back resumes both.
 */
#include "game/app/GameApplication.h"

#include <string>

#include "game/app/Globals.h"
#include "hearth/director/Director.h"
#include "hearth/director/GLView.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/UserDefault.h"

namespace {

const hearth::Size designResolutionSize(1024, 768);

}  // namespace

GameApplication::~GameApplication() {
    hearth::AudioEngine::getInstance()->end();
}

// The attributes are handed over statically, without a view: a GL context's formats are fixed when
// it is created, so they must be set before that.
void GameApplication::initGLContextAttrs() {
    hearth::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    hearth::GLView::setGLContextAttrs(attrs);
}

bool GameApplication::applicationDidFinishLaunching() {
    hearth::Director* director = hearth::Director::getInstance();
    // Read before the design resolution is applied below. CommanBridge::bannerRatio later measures
    // banner heights in pixels against this size, not against screenSize.
    CurscreenSize = director->getWinSize();

    hearth::GLView* glview = director->getOpenGLView();
    if (!glview) {
        glview = hearth::GLView::create("lanternbloom");
        director->setOpenGLView(glview);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(0.016666668f);

    // Makes the factors in DesignCoordinates exactly 1, since both sides are divided by the same
    // 1024 x 768.
    screenSize = designResolutionSize;
    glview->setDesignResolutionSize(designResolutionSize.width, designResolutionSize.height,
                                    hearth::ResolutionPolicy::EXACT_FIT);
    director->setContentScaleFactor(1.0f);

    hearth::UserDefault* settings = hearth::UserDefault::getInstance();
    // Reset on every launch, because the bridge stores a smaller ratio while a banner is up and
    // that value would otherwise outlive the banner.
    settings->setFloatForKey("AdScaleRatio", 1.0f);
    // A first launch seeds the whole store in this same save: a kill at any moment leaves
    // either no store, so the next launch is a first launch again, or all of it.
    if (!settings->getBoolForKey("isGameLaunchFirstTime")) {
        // True means a launch has already happened, so the block is entered only while the key
        // reads false.
        settings->setBoolForKey("isGameLaunchFirstTime", true);
        settings->setBoolForKey("isMusicOn", true);
        settings->setBoolForKey("isSoundOn", true);
        settings->setIntegerForKey("isReviewCancle", 0);
        for (int level = 1; level <= 8; ++level)
            settings->setIntegerForKey("Level_" + std::to_string(level) + "_open", 0);
    }
    settings->flush();

    // A 2 lasts until the next launch and then becomes 0, which allows the rate popup again. The 1
    // that CommanBridge stores after an answer is left alone.
    if (settings->getIntegerForKey("isReviewCancle") == 2) {
        settings->setIntegerForKey("isReviewCancle", 0);
        settings->flush();
    }

    isMusicOn = settings->getBoolForKey("isMusicOn");
    // Writes the value just read back to the store; the call is needed for the engine volume,
    // which is set from the switch.
    setMusicStatus(isMusicOn ? 1.0f : 0.0f);
    isSoundOn = settings->getBoolForKey("isSoundOn");
    setSoundStatus(isSoundOn ? 1.0f : 0.0f);

    // The factory must be set before launch, as crustwick_main does; it runs last, so the first
    // scene finds sizes, switches and volumes ready.
    if (first_scene_factory_)
        director->runWithScene(first_scene_factory_());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    hearth::Director::getInstance()->stopAnimation();
    hearth::AudioEngine::getInstance()->pauseBackgroundMusic();
    hearth::AudioEngine::getInstance()->pauseAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    hearth::Director::getInstance()->startAnimation();
    hearth::AudioEngine::getInstance()->resumeBackgroundMusic();
    hearth::AudioEngine::getInstance()->resumeAllEffects();
}

void GameApplication::setMusicStatus(float value) {
    isMusicOn = value != 0.0f;
    hearth::UserDefault::getInstance()->setBoolForKey("isMusicOn", isMusicOn);
    hearth::UserDefault::getInstance()->flush();
    hearth::AudioEngine::getInstance()->setBackgroundMusicVolume(isMusicOn ? 0.5f : 0.0f);
}

void GameApplication::setSoundStatus(float value) {
    isSoundOn = value != 0.0f;
    hearth::UserDefault::getInstance()->setBoolForKey("isSoundOn", isSoundOn);
    hearth::UserDefault::getInstance()->flush();
    hearth::AudioEngine::getInstance()->setEffectsVolume(isSoundOn ? 1.0f : 0.0f);
}

void GameApplication::setFirstSceneFactory(std::function<hearth::Scene*()> factory) {
    first_scene_factory_ = std::move(factory);
}
