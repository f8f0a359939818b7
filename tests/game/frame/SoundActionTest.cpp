/*
 * Checks that a clip wrapped as an action follows the action's life: it starts when its turn in a
 * sequence comes and stops when the action runs out or is stopped. Each test runs actions on a
 * layer of a running scene and compares the audio engine's record with the harness clock.
 */
#include "game/frame/SoundAction.h"

#include <gtest/gtest.h>

#include <optional>

#include "hearth/scene/Layer.h"
#include "hearth/scene/Scene.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/testing/Harness.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/Sequence.h"

namespace {

using hearth::testing::Harness;

class SoundActionTest : public ::testing::Test {
protected:
    SoundActionTest() {
        hearth::Scene* scene = hearth::Scene::create();
        layer = hearth::Layer::create();
        scene->addChild(layer);
        h.run(scene);
        h.step();
    }
    Harness h{[] {
        hearth::testing::HarnessOptions options;
        options.searchPaths = {CRUSTWICK_ASSETS_DIR};
        return options;
    }()};
    hearth::Layer* layer = nullptr;
};

// An empty stopAllAt lets the sequence run to its end, and an empty playedAt means the clip must
// never start. A case that sets playedAt must set stoppedAt too, because the test reads it without
// asking.
struct CutCase {
    const char* name;
    std::optional<double> stopAllAt;  // seconds after the run
    std::optional<double> playedAt;
    std::optional<double> stoppedAt;
};

class SoundActionCut : public SoundActionTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(SoundActionCut, PlaysBehindTheDelayAndStopsWithTheAction) {
    const CutCase& c = GetParam();
    const double start = h.time();
    layer->runAction(hearth::Sequence::create(hearth::DelayTime::create(7.5f),
                                              SoundAction::create("Appri_vocal_3.mp3", 2.0f)));
    if (c.stopAllAt) {
        h.advance(*c.stopAllAt);
        layer->stopAllActions();
    }
    // Long enough to pass 9.5 s even when nothing was stopped, so a late start or stop would be
    // seen.
    h.advance(12.0);

    const auto& effects = h.audio().effects();
    if (!c.playedAt) {
        EXPECT_TRUE(effects.empty());
        return;
    }
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].file, "Appri_vocal_3.mp3");
    EXPECT_NEAR(effects[0].time - start, *c.playedAt, 1e-6);
    ASSERT_TRUE(effects[0].stoppedAt.has_value());
    EXPECT_NEAR(*effects[0].stoppedAt - start, *c.stoppedAt, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Cuts, SoundActionCut,
                         ::testing::Values(CutCase{"RunsOut", std::nullopt, 7.5, 9.5},
                                           CutCase{"StoppedDuringTheClip", 8.5, 7.5, 8.5},
                                           CutCase{"StoppedDuringTheDelay", 3.0, std::nullopt,
                                                   std::nullopt}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(SoundActionTest, ReverseAndClonePlayTheSameClip) {
    SoundAction* original = SoundAction::create("Appri_vocal_5.mp3", 2.0f);
    // The ID is 0 until the action runs and then identifies the playing effect, so each copy gets
    // its own on runAction().
    EXPECT_EQ(original->getID(), 0u);
    for (SoundAction* copy : {original->reverse(), original->clone()}) {
        EXPECT_EQ(copy->getFileName(), "Appri_vocal_5.mp3");
        EXPECT_FLOAT_EQ(copy->getDuration(), 2.0f);
        layer->runAction(copy);
        EXPECT_NE(copy->getID(), 0u);
        EXPECT_EQ(h.audio().findEffect(copy->getID())->file, "Appri_vocal_5.mp3");
    }
    // A negative length yields no action at all, so callers must be ready for null.
    EXPECT_EQ(SoundAction::create("Appri_vocal_5.mp3", -1.0f), nullptr);
}

}  // namespace
