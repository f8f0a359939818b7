// The runner's cost in the number of things a script or the store holds: many taps due in
// one frame, and a dump of a settings store with many keys. Both should grow linearly.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "hearth/base/Log.h"
#include "hearth/director/EngineReset.h"
#include "hearth/runner/Dump.h"
#include "hearth/runner/ScriptPlayer.h"
#include "hearth/services/SettingsStorage.h"
#include "hearth/services/UserDefault.h"

namespace {

/// Takes every event and does nothing with it.
class NullSink : public hearth::ScriptSink {
public:
    bool resolve(const hearth::ScriptTarget& target, hearth::Vec2& p) override {
        p = target.pixels;
        return true;
    }
    void touchDown(int, const hearth::Vec2&) override { ++touches; }
    void touchMove(int, const hearth::Vec2&) override {}
    void touchUp(int, const hearth::Vec2&) override { ++touches; }
    void key(int) override {}
    void background() override {}
    void foreground() override {}
    void quit() override {}
    void host(const std::string&, const std::optional<std::string>&) override {}
    void dump(const std::string&) override {}
    void screenshot(const std::string&) override {}
    long touches = 0;
};

// N taps due at the same moment: down in the first frame, all up in the next.
void BM_TapsInOneFrame(benchmark::State& state) {
    hearth::Script script;
    script.fileName = "bench.script";
    for (long i = 0; i < state.range(0); ++i) {
        hearth::ScriptEvent ev;
        ev.time = 1.0;
        ev.op = hearth::ScriptOp::Tap;
        ev.line = static_cast<int>(i + 1);
        script.events.push_back(ev);
    }
    NullSink sink;
    for (auto _ : state) {
        hearth::ScriptPlayer player(script);
        player.deliver(1.0, sink);
        player.deliver(1.0 + 1.0 / 60.0, sink);
        benchmark::DoNotOptimize(player.finished());
    }
    state.SetComplexityN(state.range(0));
}

/// A store that never touches the disk.
class MemoryStorage : public hearth::SettingsStorage {
public:
    ReadResult read(std::string&) override { return ReadResult::Absent; }
    bool write(const std::string&) override { return true; }
    bool keepAside(std::string&, std::string&) override { return false; }
    std::string location() const override { return "memory"; }
};

// The settings part of a dump, for a store of N keys.
void BM_DumpOfManySettings(benchmark::State& state) {
    hearth::Log::setEchoToStderr(false);
    hearth::UserDefault* store = hearth::UserDefault::getInstance();
    store->setStorage(std::make_unique<MemoryStorage>());
    for (long i = 0; i < state.range(0); ++i)
        store->setIntegerForKey("Level_" + std::to_string(i) + "_open", static_cast<int>(i));
    for (auto _ : state)
        benchmark::DoNotOptimize(hearth::makeDump({}));
    state.SetComplexityN(state.range(0));
    hearth::resetEngineForTests();
}

}  // namespace

BENCHMARK(BM_TapsInOneFrame)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_DumpOfManySettings)
    ->Arg(800)
    ->Arg(8000)
    ->Arg(80000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK_MAIN();
