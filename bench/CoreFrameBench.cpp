// One headless frame (no drawing) of a busy scene: 200 sprites, 100 running actions, 50 timers.
#include <benchmark/benchmark.h>

#include "hearth/base/Log.h"
#include "hearth/director/Director.h"
#include "hearth/director/EngineReset.h"
#include "hearth/director/GLView.h"
#include "hearth/scene/Layer.h"
#include "hearth/scene/Scene.h"
#include "hearth/scene/Sprite.h"
#include "hearth/time/DelayTime.h"
#include "hearth/time/MoveActions.h"
#include "hearth/time/Repeat.h"
#include "hearth/time/RotateActions.h"
#include "hearth/time/Sequence.h"

namespace {

// Each timer's lambda keeps a reference to timerFires, so the caller's int must outlive the
// scheduled timers.
void buildBusyScene(int& timerFires) {
    using namespace hearth;
    Director* d = Director::getInstance();
    d->setOpenGLView(GLView::create("bench"));
    d->setAnimationInterval(1.0f / 60.0f);
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < 200; ++i) {
        // An empty sprite costs the same to update as a textured one; drawing is off here.
        Sprite* s = Sprite::create();
        // Integer division fills rows of 20: sprite 47 gets row 2, column 7, so position (350,
        // 140).
        const int row = i / 20;
        s->setPosition(static_cast<float>(i % 20) * 50.0f, static_cast<float>(row) * 70.0f);
        layer->addChild(s, i % 3);
        // The ranges overlap: sprites 0 to 49 have an action and a timer, 50 to 99 an action only,
        // the rest neither.
        if (i < 100) {
            // A cycle lasts 2.75 s; the two moves cancel out, so sprites don't drift away however
            // long the benchmark runs.
            s->runAction(RepeatForever::create(
                Sequence::create({MoveBy::create(1.0f, Vec2(30, 0)), RotateBy::create(0.5f, 90.0f),
                                  MoveBy::create(1.0f, Vec2(-30, 0)), DelayTime::create(0.25f)})));
        }
        if (i < 50) {
            // Ten intervals from 0.10 to 0.19 s, five sprites on each, keep the timers from all
            // firing in the same frame.
            s->schedule([&timerFires](float) { ++timerFires; },
                        0.1f + 0.01f * static_cast<float>(i % 10), "tick");
        }
    }
    d->runWithScene(scene);
}

void BM_HeadlessFrame(benchmark::State& state) {
    hearth::Log::setEchoToStderr(false);
    int timerFires = 0;
    buildBusyScene(timerFires);
    hearth::Director* d = hearth::Director::getInstance();
    for (auto _ : state) {
        // The step is fixed, so 60 iterations advance one simulated second whatever the wall clock
        // says.
        d->mainLoop(1.0f / 60.0f);
    }
    benchmark::DoNotOptimize(timerFires);
    hearth::resetEngineForTests();
}

}  // namespace

BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
