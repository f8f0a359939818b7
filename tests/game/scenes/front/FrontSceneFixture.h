/// What the front-end scene tests share: a harness on the real assets, the design-size
/// globals the launch hook would set, a fresh bridge, and an AdMob plugin that records calls.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/app/Globals.h"
#include "game/bridge/AdMobPlugin.h"
#include "game/bridge/CommanBridge.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/scene/Node.h"
#include "hearth/testing/Harness.h"

/// Records each plugin call as "init", "setListener", "cache gameover", ...; no ad is ever
/// available.
class RecordingAdMob : public AdMobPlugin {
public:
    void init() override { calls.push_back("init"); }
    void setListener(AdMobListener* l) override {
        listener = l;
        calls.push_back("setListener");
    }
    void cache(const std::string& placement) override { calls.push_back("cache " + placement); }
    bool isAvailable(const std::string&) override { return false; }
    void show(const std::string& placement) override { calls.push_back("show " + placement); }
    int getCurrentHeight(const std::string&) override { return 0; }

    std::vector<std::string> calls;
    AdMobListener* listener = nullptr;
};

class FrontSceneTest : public ::testing::Test {
protected:
    static hearth::testing::HarnessOptions options() {
        hearth::testing::HarnessOptions o;
        o.searchPaths = {CRUSTWICK_ASSETS_DIR};
        return o;
    }

    void SetUp() override {
        resetGlobalsForTests();
        screenSize = {1024, 768};
        CurscreenSize = {1024, 768};
        CommanBridge::destroyInstance();
        AdMobPlugin::setInstance(&admob);
    }
    void TearDown() override {
        CommanBridge::destroyInstance();
        AdMobPlugin::setInstance(nullptr);
        resetGlobalsForTests();
    }

    /// The running scene is a transition of type T (fade or slide) towards `target`.
    template <typename T>
    bool inTransitionTo(const std::string& target) const {
        return dynamic_cast<T*>(h.scene()) != nullptr && h.sceneName() == target;
    }
    bool isFade(const std::string& target) const {
        return inTransitionTo<hearth::TransitionFade>(target);
    }
    bool isSlide(const std::string& target) const {
        return inTransitionTo<hearth::TransitionSlideInT>(target);
    }
    /// Taps the centre of `node` as the player sees it.
    void tapNode(const hearth::Node* node) { h.tap(h.centreOf(node)); }
    /// The node's content rect as the player sees it (design GL coordinates), axis-aligned.
    static hearth::Rect seenBox(const hearth::Node* node) {
        const hearth::Size size = node->getContentSize();
        const hearth::Vec2 a = node->convertToWorldSpace({0, 0});
        const hearth::Vec2 b = node->convertToWorldSpace({size.width, size.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }
    /// Runs until `seconds` of game time have passed since the start.
    void advanceTo(double seconds) { h.advance(seconds - h.time()); }

    hearth::testing::Harness h{options()};
    RecordingAdMob admob;
};
