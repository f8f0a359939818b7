/// The first scene: the full-screen splash picture for 2.5 s, after which the bridge starts
/// the ad plugin and the title screen takes over. A layer owned by its engine scene; it has
/// no touch or key handling.
#pragma once

#include "hearth/scene/Layer.h"

namespace hearth {
class Scene;
}

class SceneFrame;

class SplashScreen : public hearth::Layer {
public:
    static hearth::Scene* createScene();
    ~SplashScreen() override;

    bool init() override;
    /// Starts AdMob through the bridge, then shows the title screen without a transition.
    void gotoHome();
};
