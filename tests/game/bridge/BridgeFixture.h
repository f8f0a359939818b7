/// What the bridge's tests share: a scriptable AdMob plugin, host methods in the registry and
/// a harness running a plain scene on a 1280 x 720 window, with the game's globals at launch.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/app/Globals.h"
#include "game/bridge/AdMobPlugin.h"
#include "game/bridge/CommanBridge.h"
#include "hearth/director/Director.h"
#include "hearth/scene/Layer.h"
#include "hearth/scene/Scene.h"
#include "hearth/services/HostRegistry.h"
#include "hearth/services/UserDefault.h"
#include "hearth/testing/Harness.h"

/// Placements are available when listed; nothing is delivered unless a test does it.
class FakeAdMob : public AdMobPlugin {
public:
    void init() override { initialised = true; }
    void setListener(AdMobListener* l) override { listener = l; }
    void cache(const std::string& placement) override { cached.push_back(placement); }
    bool isAvailable(const std::string& placement) override {
        return available.count(placement) != 0;
    }
    void show(const std::string& placement) override { shown.push_back(placement); }
    int getCurrentHeight(const std::string&) override { return bannerPx; }

    std::set<std::string> available;
    int bannerPx = 90;
    bool initialised = false;
    AdMobListener* listener = nullptr;
    std::vector<std::string> cached, shown;
};

class BridgeFixture : public ::testing::Test {
protected:
    BridgeFixture() {
        resetGlobalsForTests();
        screenSize = {1024, 768};
        CurscreenSize = {1280, 720};
        CommanBridge::destroyInstance();
        AdMobPlugin::setInstance(&admob);
        settings()->setFloatForKey("AdScaleRatio", 1.0f);
        settings()->setIntegerForKey("isReviewCancle", 0);
        scene = hearth::Scene::create();
        scene->addChild(hearth::Layer::create());
        h.run(scene);
    }
    ~BridgeFixture() override {
        CommanBridge::destroyInstance();
        AdMobPlugin::setInstance(nullptr);
        resetGlobalsForTests();
    }

    static hearth::testing::HarnessOptions options() {
        hearth::testing::HarnessOptions o;
        o.searchPaths = {CRUSTWICK_ASSETS_DIR};
        return o;
    }
    static hearth::UserDefault* settings() { return hearth::UserDefault::getInstance(); }
    static CommanBridge* bridge() { return CommanBridge::getInstance(); }

    /// Registers a host method of the host activity class; `result` for "()Z" methods.
    void hostMethod(const std::string& name, const std::string& signature, bool result = false) {
        h.host().registerStaticMethod(AppActivityClassName, name, signature,
                                      [signature, result](const std::vector<hearth::HostValue>&) {
                                          return signature == "()Z" ? hearth::HostValue{result}
                                                                    : hearth::HostValue{};
                                      });
    }
    /// How often the host method ran.
    std::size_t hostCalls(const std::string& name) const { return h.host().calls(name).size(); }
    hearth::Node* popup() const { return scene->getChildByName("RatePopup"); }

    hearth::testing::Harness h{options()};
    FakeAdMob admob;
    hearth::Scene* scene = nullptr;
};
