/// Test scenes that count their lifecycle calls into a record that outlives them.
#pragma once

#include "hearth/scene/Scene.h"

namespace hearth::testing_support {

struct SceneRecord {
    int entered = 0;
    int exited = 0;
    int cleanedUp = 0;
    bool destroyed = false;
};

class ProbeScene : public Scene {
public:
    // Two-phase creation: construct, init, then autorelease. The caller owns no reference, so the
    // scene must be handed to the director or retained before the pool drains.
    static ProbeScene* create(SceneRecord& record) {
        auto* s = new ProbeScene(record);
        s->init();
        s->autorelease();
        return s;
    }
    ~ProbeScene() override { record_.destroyed = true; }
    void onEnter() override {
        // Counting comes on top of the base call, which must stay or the scene would not really
        // enter.
        ++record_.entered;
        Scene::onEnter();
    }
    void onExit() override {
        ++record_.exited;
        Scene::onExit();
    }
    void cleanup() override {
        ++record_.cleanedUp;
        Scene::cleanup();
    }

private:
    explicit ProbeScene(SceneRecord& record) : record_(record) {}
    // Written to by the destructor, so the record must stay alive until the engine has released
    // the scene.
    SceneRecord& record_;
};

}  // namespace hearth::testing_support
