/*
 * Loads or builds particle emitters, steps them by hand in fixed frames, and compares particle
 * counts, settings, logged problems and the quads that a visit yields. The fixture sets up the
 * file search path, the random seed and the log before each test and resets the engine afterwards,
 * because these are shared by the whole process. One test goes through the Director's main loop
 * instead, to see when a system updates itself.
 */
#include "hearth/particles/ParticleSystem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"
#include "hearth/base/Random.h"
#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/particles/ParticleSnow.h"
#include "hearth/render/DrawList.h"
#include "hearth/render/TextureCache.h"
#include "hearth/scene/Scene.h"
#include "tests/hearth/base/FileTestSupport.h"

namespace hearth {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        FileUtils::getInstance()->setSearchPaths({std::string(HEARTH_TEST_DATA) + "/particles"});
        Random::seed(7);
        Log::clear();
    }
    void TearDown() override { resetEngineForTests(); }

    // Accumulated steps of 1/60 can land just under `seconds`, which would add a frame. The 1e-4
    // slack absorbs that: 0.5 s gives 30 updates, not 31.
    static void run(ParticleSystem* system, float seconds) {
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): frames until `seconds`
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) {
            system->update(kFrame);
        }
    }
    // The identity transform stands in for a parent, so quad positions include the node's own
    // position and scale and nothing else.
    static DrawList drawn(Node* node) {
        DrawList list;
        node->visit(list, AffineTransform::identity(), 1.0f);
        return list;
    }
};

TEST_F(ParticleSystemTest, LoadsAGravityEmitter) {
    ParticleSystem* system = ParticleSystem::createWithFile("gravity_burst.plist");
    const ParticleConfig& c = system->getConfig();
    EXPECT_EQ(c.mode, ParticleConfig::Mode::Gravity);
    EXPECT_EQ(c.maxParticles, 60);
    EXPECT_FLOAT_EQ(c.duration, 0.5f);
    EXPECT_FLOAT_EQ(c.emissionRate(), 60.0f);
    EXPECT_EQ(c.gravity, Vec2(0, -50));
    EXPECT_FLOAT_EQ(c.speed, 100);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.finishSize, ParticleConfig::kSameSizeAsStart);
    EXPECT_EQ(c.positionVariance, Vec2(10, 0));
    EXPECT_EQ(c.blend, BlendMode::Additive);
    EXPECT_EQ(system->getImageFile(), "dot.png");
    EXPECT_EQ(system->getPlistFile(), "gravity_burst.plist");
    EXPECT_TRUE(system->isActive());
    EXPECT_EQ(Log::problemCount(), 0);
}

TEST_F(ParticleSystemTest, LoadsARadiusEmitter) {
    ParticleSystem* system = ParticleSystem::createWithFile("radius_forever.plist");
    const ParticleConfig& c = system->getConfig();
    EXPECT_EQ(c.mode, ParticleConfig::Mode::Radius);
    EXPECT_FLOAT_EQ(c.duration, ParticleConfig::kForever);
    EXPECT_FLOAT_EQ(c.maxRadius, 120);
    EXPECT_FLOAT_EQ(c.maxRadiusVariance, 10);
    EXPECT_FLOAT_EQ(c.minRadius, 20);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, 180);
    EXPECT_EQ(c.blend, BlendMode::Alpha);
    run(system, 0.5f);
    EXPECT_GT(system->getParticleCount(), 0u);
    // Each live particle gives exactly one quad, so the two counts must agree.
    EXPECT_EQ(drawn(system).quads.size(), system->getParticleCount());
    EXPECT_EQ(Log::problemCount(), 0);
}

TEST_F(ParticleSystemTest, UnusableFileGivesAnEmptySystemAndOneWarning) {
    for (const char* file : {"truncated.plist", "missing_number.plist", "no_such.plist"}) {
        // The problem count adds up over files, so it starts from zero for each one.
        Log::clear();
        ParticleSystem* system = ParticleSystem::createWithFile(file);
        ASSERT_NE(system, nullptr) << file;
        EXPECT_FALSE(system->isActive()) << file;
        // Resetting must not revive a system whose file could not be used: the run that follows
        // still emits nothing. The count of one below also covers this step, the run and the
        // drawing, so none of them may log again.
        system->resetSystem();
        run(system, 1.0f);
        EXPECT_EQ(system->getParticleCount(), 0u) << file;
        EXPECT_TRUE(drawn(system).quads.empty()) << file;
        ASSERT_EQ(Log::problemCount(), 1) << file;
        EXPECT_NE(Log::entries().back().line.find(file), std::string::npos) << file;
    }
}

TEST_F(ParticleSystemTest, AFileAskingForTooMuchRunsWithinBoundsWithAWarning) {
    std::string burst;
    ASSERT_TRUE(FileUtils::readFile(
        std::string(HEARTH_TEST_DATA) + "/particles/gravity_burst.plist", burst));
    // Returns a copy of the burst file with the value after one key replaced. The key has to be
    // present in the file.
    const auto with = [&burst](const std::string& key, const std::string& value) {
        std::string text = burst;
        const std::size_t at = text.find("<key>" + key + "</key>");
        // "<key>" and "</key>" are 11 characters together, so for maxParticles the search starts
        // 12 + 11 = 23 past `at`, right behind the closing tag. The next '<' opens the value's
        // tag, and the character after its '>' is where the value begins, whatever the tag is
        // called.
        const std::size_t open = text.find('>', text.find('<', at + key.size() + 11)) + 1;
        text.replace(open, text.find('<', open) - open, value);
        return text;
    };
    testing_support::TempDir dir;
    // The path is added, not set, so dot.png is still found in the test data. A missing texture
    // would log a second problem and break the count below.
    FileUtils::getInstance()->addSearchPath(dir.path().string(), /*front=*/true);
    struct Case {
        const char* name;
        std::string plist;
        int maxParticles;
        float lifespan;
        const char* said;
    };
    // Both cases end at the same rate, count over lifespan: 2000 / 2 s and 60 / 0.06 s are each
    // 1000 a second. In the first one the count is lowered and the lifespan is raised as well, yet
    // only one problem is logged.
    const Case cases[] = {
        {"many.plist", with("maxParticles", "1000000"), 2000, 2.0f, "maxParticles 1e+06 lowered"},
        // Every particle would be re-emitted every frame.
        {"brief.plist", with("particleLifespan", "0.000001"), 60, 0.06f, "particleLifespan 1e-06"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unnamed stream is destroyed at the end of this statement, so the file is flushed and
        // closed before it is loaded.
        std::ofstream(dir.file(c.name)) << c.plist;
        Log::clear();
        ParticleSystem* system = ParticleSystem::createWithFile(c.name);
        const ParticleConfig& config = system->getConfig();
        EXPECT_EQ(config.maxParticles, c.maxParticles);
        EXPECT_NEAR(config.lifespan, c.lifespan, 1e-3f);
        EXPECT_LE(config.emissionRate(), ParticleConfig::kMaxEmissionRate);
        ASSERT_EQ(Log::problemCount(), 1);
        EXPECT_NE(Log::entries().back().line.find(c.said), std::string::npos)
            << Log::entries().back().line;
        EXPECT_TRUE(system->isActive()) << "still a burst, not an empty system";
        run(system, 0.5f);
        EXPECT_GT(system->getParticleCount(), 0u);
        EXPECT_LE(system->getParticleCount(), 500u) << "at most 1000 a second";
    }
}

TEST_F(ParticleSystemTest, MissingTextureStillSimulatesButDrawsNothing) {
    ParticleSystem* system = ParticleSystem::createWithFile("missing_texture.plist");
    // The missing texture is reported once, at creation.
    EXPECT_EQ(Log::problemCount(), 1);
    run(system, 0.25f);
    EXPECT_GT(system->getParticleCount(), 0u);
    EXPECT_TRUE(drawn(system).quads.empty());
}

TEST_F(ParticleSystemTest, ResetBurstEmitsForItsDurationThenEndsByItself) {
    ParticleSystem* system = ParticleSystem::createWithFile("gravity_burst.plist");
    // Stopped before its first update, the system has emitted nothing, so the particles counted
    // below come from resetSystem alone.
    system->stopSystem();
    run(system, 1.0f);
    EXPECT_EQ(system->getParticleCount(), 0u);

    // The second round shows that a reset also restarts a burst that has run out by itself.
    for (int burst = 0; burst < 2; ++burst) {
        system->resetSystem();
        EXPECT_TRUE(system->isActive());
        run(system, 0.5f);
        EXPECT_FALSE(system->isActive());
        // 60 per second for half a second.
        EXPECT_GE(system->getParticleCount(), 28u);
        // 60 x 0.5 = 30 is the ceiling; the lower bound of 28 leaves room for rounding in the
        // frame steps.
        EXPECT_LE(system->getParticleCount(), 30u);
        const std::size_t emitted = system->getParticleCount();
        run(system, 0.2f);
        EXPECT_EQ(system->getParticleCount(), emitted);  // nothing new, nothing dead yet
        // The last particle is born by 0.5 s and gone by 0.5 + 1.25 = 1.75 s; this run ends at 0.5
        // + 0.2 + 1.1 = 1.8 s.
        run(system, 1.1f);                               // longest life is 1.25 s
        EXPECT_EQ(system->getParticleCount(), 0u);
    }
}

TEST_F(ParticleSystemTest, StopSystemEndsEmissionOfAnEndlessEmitter) {
    ParticleSystem* system = ParticleSystem::createWithFile("radius_forever.plist");
    run(system, 3.0f);
    EXPECT_TRUE(system->isActive());
    EXPECT_GE(system->getParticleCount(), 50u);  // about maxParticles alive at once
    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    std::size_t last = system->getParticleCount();
    // 90 frames are 1.5 s, enough for the particles alive at the stop to die. The count may only
    // fall on the way, since a rise would mean that something was still emitted.
    for (int frame = 0; frame < 90; ++frame) {
        system->update(kFrame);
        EXPECT_LE(system->getParticleCount(), last);
        last = system->getParticleCount();
    }
    EXPECT_EQ(last, 0u);
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnInTheSystemsSpace) {
    ParticleConfig c;
    c.maxParticles = 10;
    c.lifespan = 1.0f;
    c.startSize = 10.0f;
    // Equal start and finish colours keep the colour constant, so the check does not depend on a
    // particle's age.
    c.startColor = c.finishColor = {1.0f, 0.5f, 0.0f, 1.0f};
    c.blend = BlendMode::Additive;
    ParticleSystem* system = ParticleSystem::createWithConfig(c);
    system->setTextureFile("dot.png");
    system->setPosition(100, 50);
    system->setScale(2);
    run(system, 0.5f);
    const DrawList list = drawn(system);
    // Ten particles over a life of 1 s make one every 0.1 s. The fifth falls due right at the end
    // of the 0.5 s, and four are expected.
    ASSERT_EQ(list.quads.size(), 4u);
    for (const DrawQuad& q : list.quads) {
        EXPECT_EQ(q.blend, BlendMode::Additive);
        // Size 10 at scale 2 is 20 wide, so the corners lie 10 to either side of the position
        // (100, 50).
        EXPECT_EQ(q.corners[0].position, Vec2(90, 40));
        EXPECT_EQ(q.corners[2].position, Vec2(110, 60));
        // Half of 255 is 127.5, which is rounded up to 128.
        EXPECT_EQ(q.corners[0].g, 128);
        EXPECT_EQ(q.corners[0].a, 255);
    }
}

TEST_F(ParticleSystemTest, UpdatesItselfOnlyWhileInARunningScene) {
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    ParticleSystem* system = ParticleSystem::createWithFile("radius_forever.plist");
    // The test's own reference keeps the system alive while it has no parent: during the first
    // main loop, and after removeFromParent, when its count is still read.
    system->retain();
    director->mainLoop(kFrame);
    EXPECT_EQ(system->getParticleCount(), 0u);

    scene->addChild(system);
    for (int i = 0; i < 30; ++i) {
        director->mainLoop(kFrame);
    }
    const std::size_t count = system->getParticleCount();
    EXPECT_GT(count, 0u);
    system->removeFromParent();
    director->mainLoop(kFrame);
    // An unchanged count means frozen, not just stopped: with updates still running, particles
    // would go on being born and dying.
    EXPECT_EQ(system->getParticleCount(), count);
    system->release();
}

TEST_F(ParticleSystemTest, SnowFallsBelowItsLineForever) {
    ParticleSnow* snow = ParticleSnow::create();
    EXPECT_TRUE(snow->isActive());
    snow->setSpeed(50);
    EXPECT_FLOAT_EQ(snow->getSpeed(), 50);
    run(snow, 20.0f);
    EXPECT_TRUE(snow->isActive());
    EXPECT_GT(snow->getParticleCount(), 100u);
    const DrawList list = drawn(snow);
    ASSERT_EQ(list.quads.size(), snow->getParticleCount());
    for (const DrawQuad& q : list.quads) {
        // The midpoint of two opposite corners is the flake's centre whatever its size. A corner
        // of a flake just under the line could still reach above it.
        const Vec2 centre = (q.corners[0].position + q.corners[2].position) * 0.5f;
        EXPECT_LT(centre.y, 0.0f);
        EXPECT_LT(std::abs(centre.x), 700.0f);
    }
    EXPECT_EQ(Log::problemCount(), 0);
}

}  // namespace
}  // namespace hearth
