// Desktop platform figures: how many game seconds a headless run of the demo covers per
// wall-clock second (a 10-minute script), and what one full 1024 x 768 frame costs SDL's
// software renderer (the headless screenshot path).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "hearth/platform/SdlRenderer.h"
#include "hearth/render/DrawList.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The benchmark lives in build/<preset>/bench/; the demo beside it in the same build tree.
fs::path demoProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "hearth" / "platform" /
           "demo" / "hearth_demo";
}

const fs::path kData = fs::path(__FILE__).parent_path().parent_path() / "tests/data/platform";

/// Ten minutes of play: a tap on the red square every 2 s, a burst every 3 s, a drag every
/// 10 s and a dump every minute.
std::string tenMinuteScript() {
    std::string s;
    for (int t = 1; t < 600; ++t) {
        if (t % 2 == 0)
            s += std::to_string(t) + " tap @demo_red.png\n";
        if (t % 10 == 0)
            s += std::to_string(t) + ".25 drag @demo_blue.png 700 300 0.5\n";
        if (t % 3 == 0)
            s += std::to_string(t) + ".5 tap @demo_button.png\n";
        if (t % 60 == 0)
            s += std::to_string(t) + ".75 dump dump.json\n";
    }
    return s;
}

void BM_HeadlessTenMinutes(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / "hearth_platform_bench";
    fs::create_directories(dir);
    const std::string script = (dir / "ten_minutes.script").string();
    std::ofstream(script) << tenMinuteScript();
    const std::string program = demoProgram().string();
    const std::string data = (dir / "data").string();
    std::vector<const char*> argv = {program.c_str(), "--headless", "--script",
                                     script.c_str(),  "--until",    "600",
                                     "--data",        data.c_str(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    double wall = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = -1;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, const_cast<char**>(argv.data()),
                        environ) != 0 ||
            waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the demo run failed (is hearth_demo built?)");
            break;
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    posix_spawn_file_actions_destroy(&actions);
    if (wall > 0) {
        state.counters["game_s_per_wall_s"] =
            600.0 * static_cast<double>(state.iterations()) / wall;
    }
}
BENCHMARK(BM_HeadlessTenMinutes)->Unit(benchmark::kMillisecond)->Iterations(3);

hearth::DrawQuad quad(const std::string* texture, float x, float y, float w, float h,
                      hearth::BlendMode blend = hearth::BlendMode::Alpha) {
    hearth::DrawQuad q;
    q.texturePath = texture;
    q.blend = blend;
    const hearth::Vec2 pos[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        q.corners[i].position = pos[i];
        q.corners[i].u = uv[i][0];
        q.corners[i].v = uv[i][1];
    }
    return q;
}

/// A frame like a game scene's: a full-screen background, 40 sprites of 96 x 96 and a burst
/// of 120 additive particles of 40 x 40, rendered and read back as a PNG would need it.
void BM_SoftwareFullFrame(benchmark::State& state) {
    auto renderer = hearth::SdlRenderer::createSoftware(1024, 768);
    if (!renderer) {
        state.SkipWithError("no software renderer");
        return;
    }
    const std::string background = (kData / "demo_blue.png").string();
    const std::string sprite = (kData / "demo_red.png").string();
    const std::string spark = (kData / "demo_spark.png").string();
    hearth::DrawList list;
    list.quads.push_back(quad(&background, 0, 0, 1024, 768));
    for (int i = 0; i < 40; ++i) {
        const int row = i / 10;
        list.quads.push_back(quad(&sprite, 20.0f + static_cast<float>(i % 10 * 100),
                                  100.0f + static_cast<float>(row * 140), 96, 96));
    }
    for (int i = 0; i < 120; ++i) {
        list.quads.push_back(quad(&spark, 400.0f + static_cast<float>(i * 37 % 220),
                                  250.0f + static_cast<float>(i * 53 % 200), 40, 40,
                                  hearth::BlendMode::Additive));
    }
    for (auto _ : state) {
        renderer->render(list, hearth::Size(1024, 768));
    }
    state.counters["quads"] = static_cast<double>(list.quads.size());
}
BENCHMARK(BM_SoftwareFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
