// Shared by the action tests: a running scene on the headless harness with one node in it,
// frame numbers, and a probe action that records when it starts, updates and stops.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hearth/director/Director.h"
#include "hearth/scene/Node.h"
#include "hearth/scene/Scene.h"
#include "hearth/testing/Harness.h"
#include "hearth/time/Action.h"

namespace hearth::time_test {

/// The frame being run (1 for the first mainLoop after the test's set-up).
inline int currentFrame() {
    return static_cast<int>(Director::getInstance()->getTotalFrames());
}

class ActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = Scene::create();
        harness.run(scene);
        node = Node::create();
        scene->addChild(node);
    }
    /// Runs frames until `frame` has been run.
    void runTo(int frame) { harness.step(frame - currentFrame()); }

    testing::Harness harness;
    Scene* scene = nullptr;
    Node* node = nullptr;
};

/// An interval action in the shape the game's own custom actions have (start, stop, clone,
/// reverse); it writes what happens to it into a shared log, with frame numbers.
class Probe : public ActionInterval {
public:
    static Probe* create(float duration, std::vector<std::string>* log, std::string name) {
        return createAction<Probe>(duration, log, std::move(name));
    }
    bool init(float duration, std::vector<std::string>* log, std::string name) {
        log_ = log;
        name_ = std::move(name);
        return initWithDuration(duration);
    }
    Probe* clone() const override { return create(duration_, log_, name_); }
    Probe* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        record("start");
    }
    void stop() override {
        ActionInterval::stop();
        record("stop");
    }
    void update(float t) override { lastT = t; }
    float lastT = -1.0f;

private:
    void record(const char* what) {
        log_->push_back(name_ + " " + what + " " + std::to_string(currentFrame()));
    }
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

}  // namespace hearth::time_test
