/*
 * Drives the Director frame by frame and checks when its requests take effect: scene changes,
 * shutdown, drawing and screen capture. Most requests are only noted when made and carried out by
 * a later mainLoop() call, so tests check the state before and after stepping with frames(). Scene
 * probes write their life-cycle events into records owned by the fixture, and a recording renderer
 * logs the calls it gets in order. The engine is reset after each test because the Director is a
 * singleton.
 */
#include "hearth/director/Director.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "SceneProbe.h"
#include "hearth/base/FileUtils.h"
#include "hearth/director/EngineReset.h"
#include "hearth/director/GLView.h"
#include "hearth/render/DrawList.h"
#include "hearth/render/FrameFile.h"
#include "hearth/render/Renderer.h"
#include "hearth/time/Scheduler.h"

namespace hearth {
namespace {

using testing_support::ProbeScene;
using testing_support::SceneRecord;

constexpr float kFrame = 1.0f / 60.0f;

class DirectorTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so scenes released here can still write to
    // their records.
    void TearDown() override { resetEngineForTests(); }
    Director& director() { return *Director::getInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            director().mainLoop(kFrame);
    }
    // Outlive the scenes, which the engine may release as late as TearDown.
    SceneRecord first, second, third;
};

TEST_F(DirectorTest, ReplaceSceneTakesEffectAtTheNextFrame) {
    director().runWithScene(ProbeScene::create(first));
    EXPECT_EQ(first.entered, 1);

    Scene* next = ProbeScene::create(second);
    director().replaceScene(next);
    // The request alone changes nothing: the old scene keeps running and the new one has not been
    // entered.
    EXPECT_NE(director().getRunningScene(), next);
    EXPECT_EQ(second.entered, 0);

    frames(1);
    EXPECT_EQ(director().getRunningScene(), next);
    EXPECT_EQ(second.entered, 1);
    EXPECT_EQ(first.exited, 1);
    // The replaced scene is exited, cleaned up and destroyed within the same frame that enters its
    // successor.
    EXPECT_EQ(first.cleanedUp, 1);
    EXPECT_TRUE(first.destroyed);
}

TEST_F(DirectorTest, LaterReplaceInTheSameFrameSupersedesAndTheFirstSceneNeverEnters) {
    SceneRecord& running = first;
    SceneRecord& superseded = second;
    SceneRecord& winner = third;
    director().runWithScene(ProbeScene::create(running));
    director().replaceScene(ProbeScene::create(superseded));
    Scene* last = ProbeScene::create(winner);
    director().replaceScene(last);

    frames(1);
    EXPECT_EQ(director().getRunningScene(), last);
    EXPECT_EQ(superseded.entered, 0);
    // Dropped without ever being entered: the director must let go of the scene it held as pending
    // when a later request takes its place.
    EXPECT_TRUE(superseded.destroyed);
    EXPECT_EQ(winner.entered, 1);
    EXPECT_TRUE(running.destroyed);
}

TEST_F(DirectorTest, StoppedAnimationOnlyAdvancesTheClockAndTheMainThreadQueue) {
    director().runWithScene(ProbeScene::create(first));
    int updates = 0;
    int queued = 0;
    // The fixture's address serves as the key, and the same key removes the callback at the end of
    // the test.
    director().getScheduler()->scheduleUpdate([&](float) { ++updates; }, this, 0, false);

    director().stopAnimation();
    // Requested while stopped, so it has to stay pending through the three frames below and be
    // applied once animation resumes.
    director().replaceScene(ProbeScene::create(second));
    director().getScheduler()->performFunctionInMainThread([&] { ++queued; });
    frames(3);
    EXPECT_EQ(updates, 0);
    // Three frames ran but the function was queued once, so it must run once and then leave the
    // queue.
    EXPECT_EQ(queued, 1);
    EXPECT_EQ(second.entered, 0);
    EXPECT_EQ(director().getTotalFrames(), 3u);
    // The clock advances by the step passed to each frame even while stopped: 3/60, or 0.05
    // seconds.
    EXPECT_NEAR(director().getTotalTime(), 3 * kFrame, 1e-6);

    director().startAnimation();
    frames(1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(second.entered, 1);
    // The callback refers to a local variable of this test, so it must not stay scheduled after
    // the test returns.
    director().getScheduler()->unscheduleUpdate(this);
}

TEST_F(DirectorTest, EndTearsTheRunningSceneDown) {
    SceneRecord& record = first;
    director().runWithScene(ProbeScene::create(record));
    // Only marks the director as ended; the teardown waits for the next frame.
    director().end();
    EXPECT_TRUE(director().isEnded());
    // Called between frames (from an input handler, say): the scene lives until the next frame.
    EXPECT_NE(director().getRunningScene(), nullptr);
    EXPECT_EQ(record.exited, 0);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    EXPECT_EQ(record.exited, 1);
    EXPECT_EQ(record.cleanedUp, 1);
    EXPECT_TRUE(record.destroyed);
    EXPECT_EQ(record.entered, 1);
}

// Records what the director asks of it; saving succeeds when `saves` is set.
class RecordingRenderer : public Renderer {
public:
    // The first flag is the answer to wantsEveryFrame(), the second decides whether saving works.
    explicit RecordingRenderer(bool everyFrame, bool saves)
        : everyFrame_(everyFrame), saves_(saves) {}
    bool wantsEveryFrame() const override { return everyFrame_; }
    void willReadBack() override { calls.push_back("read back"); }
    void render(const DrawList&, const Size& size) override {
        // Only the width is logged, which is enough to show that a draw took place and at what
        // size.
        calls.push_back("render " + std::to_string(int(size.width)));
    }
    bool saveLastFrame(const std::string& path, PngCompression compression) override {
        // The compression shows up as a " small" suffix, so a test can check it from the call log
        // alone.
        calls.push_back("save " + path + (compression == PngCompression::Small ? " small" : ""));
        // Copies a real picture, so a completeness check on the finished file has a valid PNG to
        // look at. Overwriting is allowed because a file may already exist at the path.
        if (saves_)
            std::filesystem::copy_file(HEARTH_TEST_DATA "/image_8x8.png", path,
                                       std::filesystem::copy_options::overwrite_existing);
        return saves_;
    }
    std::vector<std::string> calls;

private:
    bool everyFrame_, saves_;
};

TEST_F(DirectorTest, DrawsOnlyWhenTheRendererWantsEveryFrameOrADrawIsRequested) {
    director().runWithScene(Scene::create());
    RecordingRenderer lazy(false, false), eager(true, false);
    director().setRenderer(&lazy);
    frames(2);
    EXPECT_TRUE(lazy.calls.empty());
    // One request pays for one draw: of the two frames that follow, only the first renders.
    director().requestDraw();
    frames(2);
    // 1024 is the width of the default window size, as no view has been set.
    EXPECT_EQ(lazy.calls, std::vector<std::string>{"render 1024"});

    director().setRenderer(&eager);
    frames(2);
    // Without any request, two frames give two draws.
    EXPECT_EQ(eager.calls.size(), 2u);
}

TEST_F(DirectorTest, CaptureCompletesAfterTheNextDrawnFrameWithTheWritablePath) {
    const std::string dir = ::testing::TempDir() + "capture/";
    FileUtils::getInstance()->setWritablePath(dir);
    // Asking for the path also creates the directory, which the save below needs.
    const std::string path = FileUtils::getInstance()->getWritablePath() + "Saved_Image.png";
    director().runWithScene(Scene::create());

    struct Case {
        const char* name;
        bool hasRenderer;
        bool saves;
    };
    // Covers no renderer at all, one that cannot save, and one that can. The callback must fire in
    // all three, so a caller is not left waiting.
    for (const Case& c : {Case{"no renderer", false, false}, Case{"null renderer", true, false},
                          Case{"saving renderer", true, true}}) {
        SCOPED_TRACE(c.name);
        RecordingRenderer saving(false, true);
        NullRenderer null;
        Renderer* renderer = !c.hasRenderer ? nullptr
                             : c.saves      ? static_cast<Renderer*>(&saving)
                                            : &null;
        director().setRenderer(renderer);
        std::vector<std::pair<bool, std::string>> results;
        utils::captureScreen([&](bool ok, const std::string& p) { results.emplace_back(ok, p); },
                             "Saved_Image.png");
        // The callback must not run from inside captureScreen(); it waits for the frame.
        EXPECT_TRUE(results.empty());
        frames(1);
        ASSERT_EQ(results.size(), 1u);
        // The full target path is reported on failure too; only the flag tells the cases apart.
        EXPECT_EQ(results[0], std::make_pair(c.saves, path));
        if (c.saves) {
            // Read back from a frame drawn for it, saved beside the picture (kept small: the
            // player shares it), then moved over it.
            ASSERT_EQ(saving.calls.size(), 3u);
            // The renderer is told before the draw that this frame will be read back. It does not
            // want every frame, so the render that follows was caused by the capture itself.
            EXPECT_EQ(saving.calls[0], "read back");
            EXPECT_EQ(saving.calls[1], "render 1024");
            // rfind with position 0 matches only at the start, so this is a prefix test; the
            // random end of the temporary's name is left out.
            EXPECT_EQ(saving.calls[2].rfind("save " + dir + ".Saved_Image.png.tmp-", 0), 0u)
                << saving.calls[2];
            EXPECT_NE(saving.calls[2].find(" small"), std::string::npos);
            EXPECT_TRUE(isCompletePng(path));
        }
        // A further frame must not report the same capture again.
        frames(1);
        EXPECT_EQ(results.size(), 1u);
    }
}

TEST_F(DirectorTest, WinSizeIsTheDesignSizeAndGlCoordinatesFlipItsHeight) {
    // Without a view, the director falls back to 1024 by 768.
    EXPECT_EQ(director().getWinSize(), Size(1024, 768));
    GLView* view = GLView::createWithRect("test", Rect(0, 0, 1280, 720));
    // With EXACT_FIT the whole design area is visible, so the 1280 by 720 frame does not show in
    // the sizes below.
    view->setDesignResolutionSize(800, 600, ResolutionPolicy::EXACT_FIT);
    director().setOpenGLView(view);
    EXPECT_EQ(director().getOpenGLView(), view);
    EXPECT_EQ(director().getWinSize(), Size(800, 600));
    EXPECT_EQ(director().getVisibleSize(), Size(800, 600));
    // The y axis flips within the design height: 600 - 20 = 580. The reverse conversion takes 580
    // back to 20.
    EXPECT_EQ(director().convertToGL({10, 20}), Vec2(10, 580));
    EXPECT_EQ(director().convertToUI({10, 580}), Vec2(10, 20));
}

}  // namespace
}  // namespace hearth
