// The soak: hours of game time of random input across the whole chain of scenes, in launches
// that each first play the full round's script up to a random moment (so that every scene
// gets its share), then hand the game to the monkey for a few random minutes, and end cleanly
// or as if killed. The watch checks every frame that the scene still has a way forward; the
// sanitizer build checks the rest. Prints its figures; exit status 1 on any problem found.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/app/GameApplication.h"
#include "game/app/Globals.h"
#include "game/app/NativeEntry.h"
#include "game/bridge/CommanBridge.h"
#include "hearth/base/FileUtils.h"
#include "hearth/base/GameClock.h"
#include "hearth/base/Log.h"
#include "hearth/director/Director.h"
#include "hearth/director/GLView.h"
#include "hearth/platform/SdlRenderer.h"
#include "hearth/runner/Dump.h"
#include "hearth/runner/RunSession.h"
#include "hearth/runner/RunnerCore.h"
#include "hearth/runner/Script.h"
#include "hearth/runner/ScriptPlayer.h"
#include "hearth/scene/Scene.h"
#include "hearth/services/AudioBackend.h"
#include "hearth/services/AudioEngine.h"
#include "hearth/services/UserDefault.h"
#include "host/GameDump.h"
#include "host/StandInHost.h"
#include "tests/soak/Monkey.h"
#include "tests/soak/Watch.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Options {
    double gameSeconds = 10 * 60;
    std::uint64_t seed = 1;
    std::string report;
    std::string keep;  ///< where to leave the data directory and problem dumps ("" removes it)
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--minutes") {
            o.gameSeconds = std::atof(value.c_str()) * 60.0;
        } else if (flag == "--hours") {
            o.gameSeconds = std::atof(value.c_str()) * 3600.0;
        } else if (flag == "--seed") {
            o.seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (flag == "--report") {
            o.report = value;
        } else if (flag == "--keep") {
            o.keep = value;
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && o.gameSeconds > 0;
}

/// How the stand-in host and ad networks behave in one launch, some of it hostile.
std::vector<std::string> randomHost(std::mt19937_64& random) {
    const auto one = [&random](std::vector<std::string> from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    std::vector<std::string> flags = {
        "applovin=" + one({"none", "shown", "missing"}),
        "startapp=" + one({"present", "missing"}),
        "admob=" + one({"none", "gameover", "home", "gameover,home"}),
        "admob_banner_px=" + one({"0", "50", "90", "384", "385", "500", "768", "16384"}),
        "open_url=" + one({"ok", "fail", "mail_fail"}),
        "exit=" + one({"stay", "stay", "stay", "leave"}),
        "share=" + one({"manual", "auto"}),
    };
    const std::string hostBanner = one({"", "0", "60", "90", "384", "400", "720", "768", "9000"});
    if (!hostBanner.empty())
        flags.push_back("host_banner_px=" + hostBanner);
    return flags;
}

struct Totals {
    int launches = 0, kills = 0, guidesCutShort = 0, warnings = 0, exitsByDialog = 0;
    std::uint64_t frames = 0;
    double gameSeconds = 0.0;
    double randomSeconds = 0.0;  ///< of those, the ones the monkey played
};

/// One launch of the game: the full round's script up to `cut`, then `chaos` seconds of the
/// monkey; false if it could not even start.
bool launch(const Options& o, const std::string& data, const hearth::Script& fullRound, double cut,
            double chaos, bool killed, std::uint64_t seed, std::mt19937_64& random,
            soak::Monkey& monkey, soak::Watch& watch, Totals& totals) {
    resetGlobalsForTests();
    hearth::GameClock::reset();
    hearth::Log::clear();

    hearth::RunnerConfig config;
    config.programName = "crustwick_soak";
    hearth::RunnerCore core(config);
    StandInHost host;
    host.registerEntries(core);
    core.setOptionsHook([&host](const hearth::RunOptions& options, std::string& error) {
        return host.configure(options, error);
    });
    core.setGameDump([&host] { return gameDump(host); });
    std::vector<std::string> args = {"--headless", "--seed", std::to_string(seed)};
    for (const std::string& flag : randomHost(random)) {
        args.push_back("--host");
        args.push_back(flag);
    }
    if (core.parseArguments(args)) {
        std::fprintf(stderr, "crustwick_soak: the host flags were refused\n");
        return false;
    }

    hearth::FileUtils::getInstance()->setSearchPaths({std::string(CRUSTWICK_SOURCE_ASSETS) + "/"});
    hearth::FileUtils::getInstance()->setWritablePath(data);
    hearth::Director::getInstance()->setOpenGLView(
        hearth::GLView::createWithRect("soak", hearth::Rect(0, 0, 1024, 768)));
    auto renderer = hearth::SdlRenderer::createSoftware(1024, 768);
    hearth::AudioEngine::getInstance()->setBackend(std::make_unique<hearth::NullAudioBackend>());

    crustwick_main();
    GameApplication& app = *crustwickApplication();
    hearth::RunSession session(core, app);
    bool ok = session.prepare() == hearth::kRunOk;
    app.initGLContextAttrs();
    session.setRenderer(renderer.get());
    ok = ok && session.launch() == hearth::kRunOk;
    ++totals.launches;
    watch.launch();
    const std::size_t problemsBefore = watch.problems().size();

    hearth::Script guide;
    guide.fileName = fullRound.fileName;
    for (const hearth::ScriptEvent& ev : fullRound.events) {
        // Only the input: the round's dumps and pictures are for its own test.
        const bool file = ev.op == hearth::ScriptOp::Dump || ev.op == hearth::ScriptOp::Screenshot;
        if (!file && ev.time + ev.duration < cut)
            guide.events.push_back(ev);
    }
    hearth::ScriptPlayer player(guide);
    bool guiding = true;
    double chaosFrom = -1.0;
    hearth::Director* director = hearth::Director::getInstance();
    while (ok && (chaosFrom < 0.0 || hearth::GameClock::now() < chaosFrom + chaos)) {
        const double now = hearth::GameClock::now();
        if (guiding) {
            if (!player.deliver(now, session)) {
                ++totals.guidesCutShort;  // a random host may have put a popup in the way
                guiding = false;
            } else if (player.finished() && now >= cut) {
                guiding = false;
            }
        } else {
            if (chaosFrom < 0.0)
                chaosFrom = now;
            monkey.frame(now, hearth::sceneOfInterest(), session);
        }
        if (director->isEnded()) {
            ++totals.exitsByDialog;
            break;
        }
        director->mainLoop(kFrame);
        session.frameDone();
        ++totals.frames;
        watch.frame(hearth::GameClock::now());
    }
    monkey.release(session);
    if (watch.problems().size() > problemsBefore && !o.keep.empty()) {
        session.dump(o.keep + "/problem-" + std::to_string(totals.launches) + ".json");
    }
    totals.gameSeconds += hearth::GameClock::now();
    if (chaosFrom >= 0.0)
        totals.randomSeconds += hearth::GameClock::now() - chaosFrom;
    totals.warnings += hearth::Log::problemCount();
    if (killed) {
        // What was not flushed dies with the process.
        hearth::UserDefault::destroyInstance();
        ++totals.kills;
    }
    session.shutdown();
    renderer.reset();
    host.shutdown();
    CommanBridge::destroyInstance();
    releaseCrustwickApplication();
    return ok;
}

std::string figures(const Options& o, const Totals& t, const soak::Monkey& monkey,
                    const soak::Watch& watch, double wallSeconds) {
    std::ostringstream out;
    char line[256];
    std::snprintf(line, sizeof line,
                  "soak (seed %llu): %.2f game hours of random input (%.2f with the scripted "
                  "way in) in %d launches (%d killed, %d left by the exit dialog), %llu frames, "
                  "%.0f s of wall time\n",
                  static_cast<unsigned long long>(o.seed), t.randomSeconds / 3600.0,
                  t.gameSeconds / 3600.0, t.launches, t.kills, t.exitsByDialog,
                  static_cast<unsigned long long>(t.frames), wallSeconds);
    out << line;
    out << "scenes entered (times, game minutes in them):";
    for (const auto& [scene, n] : watch.visits()) {
        const auto in = watch.timeIn().find(scene);
        std::snprintf(line, sizeof line, " %s %d, %.0f min;", scene.c_str(), n,
                      in == watch.timeIn().end() ? 0.0 : in->second / 60.0);
        out << line;
    }
    out << "\ninput:";
    for (const auto& [kind, n] : monkey.counts())
        out << " " << kind << " " << n << ";";
    out << "\nlongest:";
    for (const auto& [what, seconds] : watch.longest()) {
        std::snprintf(line, sizeof line, " %s %.1f s;", what.c_str(), seconds);
        out << line;
    }
    out << "\nguide cut short by the game's own state: " << t.guidesCutShort
        << "; warnings logged: " << t.warnings << "\n";
    out << "problems: " << watch.problems().size() << "\n";
    for (const auto& p : watch.problems()) {
        std::snprintf(line, sizeof line, "  at %.2f s in %s: %s\n", p.time, p.scene.c_str(),
                      p.what.c_str());
        out << line;
    }
    return out.str();
}

}  // namespace

int run(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::fprintf(stderr,
                     "usage: crustwick_soak [--minutes M | --hours H] [--seed N] [--report FILE] "
                     "[--keep DIR]\n");
        return 2;
    }
    hearth::Log::setEchoToStderr(false);
    hearth::ScriptError error;
    const auto fullRound = hearth::loadScript(CRUSTWICK_FULL_ROUND_SCRIPT, error);
    if (!fullRound) {
        std::fprintf(stderr, "crustwick_soak: %s\n", error.describe().c_str());
        return 2;
    }
    namespace fs = std::filesystem;
    const std::string data =
        (o.keep.empty() ? fs::temp_directory_path() / ("crustwick_soak_" + std::to_string(o.seed))
                        : fs::path(o.keep) / "data")
            .string();
    fs::remove_all(data);

    const auto start = std::chrono::steady_clock::now();
    std::mt19937_64 random(o.seed);
    soak::Monkey monkey(o.seed * 7919 + 1);
    soak::Watch watch;
    Totals totals;
    // The first launch plays the whole round, to learn when each scene begins; every later
    // one leaves the script at a random moment of a scene picked at random, so that the last
    // scenes of the chain get as much random input as the first.
    const double roundLength = fullRound->endTime() + 2.0;
    std::vector<std::pair<double, double>> spans;  // each scene's start and end in the round
    while (totals.randomSeconds < o.gameSeconds) {
        double cut = roundLength;
        if (!spans.empty()) {
            const auto& [from, to] =
                spans[std::uniform_int_distribution<std::size_t>(0, spans.size() - 1)(random)];
            cut = std::uniform_real_distribution<double>(from, to)(random);
        }
        const double chaos = std::uniform_real_distribution<double>(30.0, 4 * 60.0)(random);
        const bool killed = std::bernoulli_distribution(0.5)(random);
        if (!launch(o, data, *fullRound, cut, std::min(chaos, o.gameSeconds - totals.randomSeconds),
                    killed, o.seed + static_cast<std::uint64_t>(totals.launches), random, monkey,
                    watch, totals)) {
            std::fprintf(stderr, "crustwick_soak: launch %d did not start\n", totals.launches);
            return 1;
        }
        if (spans.empty()) {
            const auto& entered = watch.entered();
            for (std::size_t i = 0; i < entered.size(); ++i) {
                const double to = i + 1 < entered.size() ? entered[i + 1].first : roundLength;
                if (entered[i].first < roundLength && to > entered[i].first)
                    spans.emplace_back(entered[i].first, std::min(to, roundLength));
            }
        }
    }
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string text = figures(o, totals, monkey, watch, wall);
    std::fputs(text.c_str(), stdout);
    if (!o.report.empty())
        std::ofstream(o.report) << text;
    if (o.keep.empty())
        fs::remove_all(data);
    return watch.problems().empty() ? 0 : 1;
}

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crustwick_soak: %s\n", e.what());
        return 1;
    }
}
