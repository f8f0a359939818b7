/*
 * Follows a timed switch between two scenes from its first frame to its last, by counting
 * lifecycle calls and input and by reading back the quads that would be drawn. A transition is
 * itself a scene: the director runs it in place of the outgoing one, and it hands over to the
 * incoming scene when its time is up. The frame that installs the transition does not advance it,
 * so a half-second transition ends 30 frames after that first one. The tests check this timing,
 * the blocked input, the picture at chosen moments and an early interruption.
 */
#include "hearth/director/TransitionScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SceneProbe.h"
#include "hearth/base/FileUtils.h"
#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/render/DrawList.h"
#include "hearth/scene/Sprite.h"

namespace hearth {
namespace {

using testing_support::ProbeScene;
using testing_support::SceneRecord;

constexpr float kFrame = 1.0f / 60.0f;

// Pairs a label for failure messages with a factory, so that one test body can run over different
// transition classes.
struct TransitionKind {
    const char* name;
    std::function<TransitionScene*(float, Scene*)> make;
};

const TransitionKind kKinds[] = {
    {"slide in from top", [](float t, Scene* s) { return TransitionSlideInT::create(t, s); }},
    {"fade", [](float t, Scene* s) { return TransitionFade::create(t, s); }},
};

class TransitionSceneTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::getInstance()->addSearchPath(HEARTH_TEST_DATA); }
    void TearDown() override { resetEngineForTests(); }
    Director& director() { return *Director::getInstance(); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            director().mainLoop(kFrame);
    }
    // Counts every touch and key that reaches `scene`.
    void countInput(Scene* scene, int& count) {
        // Two listeners share one counter. Only the start of a touch and the release of a key are
        // counted, so one tapAndKey() that gets through adds 2.
        auto* touches = EventListenerTouchAllAtOnce::create();
        touches->onTouchesBegan = [&count](const std::vector<Touch*>&, Event*) { ++count; };
        auto* keys = EventListenerKeyboard::create();
        keys->onKeyReleased = [&count](KeyCode, Event*) { ++count; };
        // Tying the listeners to the scene node makes delivery depend on whether that scene is
        // running.
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, scene);
        director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    }
    void tapAndKey() {
        EventDispatcher* d = director().getEventDispatcher();
        d->touchesBegan({1}, {{500, 400}});
        d->touchesEnded({1}, {{500, 400}});
        d->keyReleased(KeyCode::Back);
    }
    Scene* sceneShowing(const std::string& image) {
        Scene* scene = Scene::create();
        Sprite* sprite = Sprite::create(image);
        // The sprite sits at the centre of the 1024 x 768 design area. With the default centred
        // anchor its bottom edge is 384 minus half its height: 380 for the 8 x 8 image, 374 for
        // the 40 x 20 one.
        sprite->setPosition(512, 384);
        scene->addChild(sprite);
        return scene;
    }
    // The image and the bottom edge of every quad drawn, "" for a solid-colour quad.
    std::vector<std::pair<std::string, float>> drawn() {
        DrawList list;
        director().buildDrawList(list);
        std::vector<std::pair<std::string, float>> out;
        for (const DrawQuad& q : list.quads) {
            const std::string path = q.texturePath ? *q.texturePath : "";
            // Keeps only the file name. Without a slash, find_last_of gives npos, and npos + 1
            // wraps to 0, so the whole string, possibly empty, is kept.
            out.emplace_back(path.substr(path.find_last_of('/') + 1), q.corners[0].position.y);
        }
        return out;
    }
};

TEST_F(TransitionSceneTest, IncomingEntersAtStartOutgoingLeavesAfterHalfASecondNoInputBetween) {
    for (const TransitionKind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // The records live for one pass of the loop, which is why the pass ends with its own
        // engine reset.
        SceneRecord outRecord, inRecord;
        int outInput = 0, inInput = 0;
        Scene* outgoing = ProbeScene::create(outRecord);
        director().runWithScene(outgoing);
        countInput(outgoing, outInput);
        Scene* incoming = ProbeScene::create(inRecord);
        countInput(incoming, inInput);

        director().replaceScene(kind.make(0.5f, incoming));
        frames(1);  // the transition starts
        auto* transition = dynamic_cast<TransitionScene*>(director().getRunningScene());
        ASSERT_NE(transition, nullptr);
        EXPECT_TRUE(director().isInTransition());
        EXPECT_EQ(transition->getInScene(), incoming);
        EXPECT_EQ(transition->getOutScene(), outgoing);
        EXPECT_EQ(inRecord.entered, 1);
        // Both scenes are live during the transition: the incoming one has entered and the
        // outgoing one has not yet left.
        EXPECT_TRUE(outgoing->isRunning());

        // Stops one frame short of the end, trying input before each frame. The transition must
        // still be running, and neither scene may have received a touch or a key.
        for (int i = 0; i < 29; ++i) {
            tapAndKey();
            frames(1);
        }
        EXPECT_TRUE(director().isInTransition());
        EXPECT_EQ(outRecord.exited, 0);
        EXPECT_EQ(outInput + inInput, 0);

        frames(1);  // 30 frames = 0.5 s after the start
        EXPECT_FALSE(director().isInTransition());
        EXPECT_EQ(director().getRunningScene(), incoming);
        EXPECT_EQ(outRecord.exited, 1);
        EXPECT_EQ(outRecord.cleanedUp, 1);
        EXPECT_TRUE(outRecord.destroyed);
        // Taking over as the running scene must not enter the incoming scene a second time.
        EXPECT_EQ(inRecord.entered, 1);
        tapAndKey();
        // One touch start and one key release: input works again once the transition is over.
        EXPECT_EQ(inInput, 2);
        resetEngineForTests();  // before the records go out of scope
        // SetUp runs once per test, not once per pass, so the search path is added again after the
        // reset for the next kind.
        FileUtils::getInstance()->addSearchPath(HEARTH_TEST_DATA);
    }
}

TEST_F(TransitionSceneTest, SlideInBringsTheIncomingSceneDownFromAboveTheTopEdge) {
    director().runWithScene(sceneShowing("image_8x8.png"));
    director().replaceScene(TransitionSlideInT::create(0.5f, sceneShowing("image_40x20.png")));
    using Drawn = std::vector<std::pair<std::string, float>>;
    frames(1);
    // The first frame shows the incoming scene one full screen height, 768, above its place. It
    // comes second in the list, so it is drawn over the outgoing scene, which stays still.
    EXPECT_EQ(drawn(), (Drawn{{"image_8x8.png", 380}, {"image_40x20.png", 374 + 768}}));
    frames(15);
    // 15 frames are 0.25 s, half the duration, so half of the offset is left: 384.
    EXPECT_EQ(drawn(), (Drawn{{"image_8x8.png", 380}, {"image_40x20.png", 374 + 384}}));
    frames(15);
    EXPECT_EQ(drawn(), (Drawn{{"image_40x20.png", 374}}));
}

TEST_F(TransitionSceneTest, FadeGoesToBlackAndBackThroughASolidColourQuad) {
    director().runWithScene(sceneShowing("image_8x8.png"));
    director().replaceScene(TransitionFade::create(0.5f, sceneShowing("image_40x20.png")));
    frames(1);
    struct Step {
        int frames;
        const char* image;
        int alpha;
    };
    // The frame counts add up to 0, 6, 15 and 24 of 30. The black quad is opaque at frame 15, when
    // the scenes are swapped. Alpha is 6/15 x 255 = 102 on the way in, and (30 - 24)/15 x 255 =
    // 102 on the way out.
    for (const Step& step : {Step{0, "image_8x8.png", 0}, Step{6, "image_8x8.png", 102},
                             Step{9, "image_40x20.png", 255}, Step{9, "image_40x20.png", 102}}) {
        frames(step.frames);
        DrawList list;
        director().buildDrawList(list);
        // One sprite and the black quad: unlike the slide, the fade draws just one of the two
        // scenes at a time.
        ASSERT_EQ(list.quads.size(), 2u);
        EXPECT_NE(list.quads[0].texturePath->find(step.image), std::string::npos);
        const DrawQuad& black = list.quads[1];
        EXPECT_EQ(black.texturePath, nullptr);
        EXPECT_EQ(black.corners[2].position, Vec2(1024, 768));
        EXPECT_EQ(black.corners[0].r + black.corners[0].g + black.corners[0].b, 0);
        // A tolerance of 1 allows for accumulated frame times and rounding to a byte.
        EXPECT_NEAR(black.corners[0].a, step.alpha, 1);
    }
}

TEST_F(TransitionSceneTest, ASwitchDuringATransitionCutsItShort) {
    SceneRecord first, second, third;
    director().runWithScene(ProbeScene::create(first));
    director().replaceScene(TransitionFade::create(0.5f, ProbeScene::create(second)));
    frames(5);
    Scene* last = ProbeScene::create(third);
    director().replaceScene(last);
    frames(1);
    EXPECT_EQ(director().getRunningScene(), last);
    EXPECT_TRUE(first.destroyed);
    // Cutting the transition short must release both of its scenes, including the incoming one
    // that has entered but not yet taken over.
    EXPECT_TRUE(second.destroyed);
    EXPECT_EQ(second.exited, 1);
    EXPECT_EQ(third.entered, 1);
    // Input is blocked during a transition, so an interrupted one has to switch the dispatcher
    // back on; otherwise the new scene would stay deaf.
    EXPECT_TRUE(director().getEventDispatcher()->isEnabled());
    // The records are locals and TearDown runs after they are gone, so the engine has to release
    // the scenes here.
    resetEngineForTests();
}

}  // namespace
}  // namespace hearth
