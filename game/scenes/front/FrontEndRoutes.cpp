/*
 * Registers two createScene functions as factories, so no scene is built until one of them is
 * called.
 */
#include "game/scenes/front/FrontEndRoutes.h"

#include "game/app/GameApplication.h"
#include "game/bridge/LevelScreenRoute.h"
#include "game/scenes/front/LevelScreen.h"
#include "game/scenes/front/SplashScreen.h"

void installFrontEndRoutes(GameApplication& app) {
    app.setFirstSceneFactory(&SplashScreen::createScene);
    setLevelScreenFactory(&LevelScreen::createScene);
}
