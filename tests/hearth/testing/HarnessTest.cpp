/*
 * Performs the same gestures twice, once in design coordinates and once in view coordinates, and
 * compares the touches a layer receives. A fresh harness is used for each pass, so both start from
 * the same state and even the touch times must agree. The listener reports phase, position and
 * time into a vector that outlives its harness.
 */
#include "hearth/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hearth/director/Director.h"
#include "hearth/input/EventDispatcher.h"
#include "hearth/input/EventListener.h"
#include "hearth/input/Touch.h"
#include "hearth/scene/Layer.h"
#include "hearth/scene/Scene.h"

namespace hearth::testing {
namespace {

struct Seen {
    char phase;
    Vec2 gl;
    double time;
};

/// Runs a scene whose one layer records every touch into `seen`, in GL coordinates.
void listen(Harness& h, std::vector<Seen>& seen) {
    auto* scene = Scene::create();
    auto* layer = Layer::create();
    scene->addChild(layer);
    auto* listener = EventListenerTouchAllAtOnce::create();
    // Builds one handler per phase letter. The handlers hold h and seen by reference, so both must
    // live as long as the scene can deliver touches.
    auto record = [&h, &seen](char phase) {
        return [&h, &seen, phase](const std::vector<Touch*>& touches, Event*) {
            seen.push_back({phase, touches.back()->getLocation(), h.time()});
        };
    };
    listener->onTouchesBegan = record('b');
    listener->onTouchesMoved = record('m');
    listener->onTouchesEnded = record('e');
    h.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
    h.run(scene);
    h.step();
}

std::string phases(const std::vector<Seen>& seen) {
    std::string out;
    for (const Seen& s : seen)
        out += s.phase;
    return out;
}

TEST(Harness, ViewAndDesignCoordinatesGiveTheSameGestures) {
    // View (100, 700) is design (100, 68): y flips over the 768 design height.
    std::vector<Seen> byDesign;
    {
        Harness h;
        listen(h, byDesign);
        h.tap({100, 68});
        // At 60 frames a second 0.05 s is three frames, hence three moves between the began and
        // the ended.
        h.drag({0, 768}, {60, 708}, 0.05);
        h.press({1, 767});
        h.move({2, 766});
    }
    std::vector<Seen> byView;
    {
        Harness h;
        listen(h, byView);
        h.tapView({100, 700});
        h.dragView({0, 0}, {60, 60}, 0.05);
        h.pressView({1, 1});
        h.moveView({2, 2});
    }

    EXPECT_EQ(phases(byView), "bebmmmebm");  // tap, drag over three frames, press and move
    // Stops the test on a mismatch, since the loop below indexes both vectors by the length of
    // one.
    ASSERT_EQ(phases(byView), phases(byDesign));
    for (std::size_t i = 0; i < byView.size(); ++i) {
        EXPECT_NEAR(byView[i].gl.x, byDesign[i].gl.x, 1e-3) << i;
        EXPECT_NEAR(byView[i].gl.y, byDesign[i].gl.y, 1e-3) << i;
        EXPECT_DOUBLE_EQ(byView[i].time, byDesign[i].time) << i;
    }
    EXPECT_NEAR(byView[0].gl.y, 68.0f, 1e-3);
    // Index 6 is the end of the drag: "be" from the tap, then "bmmme". View (60, 60) becomes y =
    // 768 - 60 = 708.
    EXPECT_NEAR(byView[6].gl.x, 60.0f, 1e-3);
    EXPECT_NEAR(byView[6].gl.y, 708.0f, 1e-3);
}

}  // namespace
}  // namespace hearth::testing
