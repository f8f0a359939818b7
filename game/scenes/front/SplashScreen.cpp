/*
 * Shows one picture stretched over the whole screen and moves on by a single 2.5 s timer, whose
 * callback gotoHome sets up the SDK before it changes the scene.
 */
#include "game/scenes/front/SplashScreen.h"

#include "game/app/DesignCoordinates.h"
#include "game/app/Globals.h"
#include "game/bridge/CommanBridge.h"
#include "game/frame/SceneFrame.h"
#include "hearth/director/Director.h"
#include "hearth/scene/Sprite.h"

hearth::Scene* SplashScreen::createScene() {
    return SceneFrame::createScene<SplashScreen>();
}

SplashScreen::~SplashScreen() = default;

bool SplashScreen::init() {
    if (!Layer::init())
        return false;

    auto* picture = hearth::Sprite::create("Default1.png");
    // Each axis is scaled by itself: a 1024 x 768 picture on a 2048 x 1152 screen gets 2 and 1.5,
    // filling it without keeping its proportions.
    const hearth::Size image = picture->getContentSize();
    // A missing picture is an empty sprite; there is nothing to stretch then.
    if (image.width > 0 && image.height > 0)
        picture->setScale(screenSize.width / image.width, screenSize.height / image.height);
    picture->setPosition(designPoint(512, 384));
    addChild(picture);

    scheduleOnce([this](float) { gotoHome(); }, 2.5f, "gotoHome");
    return true;
}

void SplashScreen::gotoHome() {
    CommanBridge::getInstance()->initSDKBox();
    CommanBridge::getInstance()->loadSDKBox();
    followNext(SceneId::SplashScreen);
}
