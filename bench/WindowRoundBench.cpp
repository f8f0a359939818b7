// A whole round of the game in a window, timed: each configuration (a build of `crustwick`
// with its flags) plays tests/e2e/scripts/full_round.script in real time on its own Xvfb
// server, all configurations at once, `--runs` times. The present probe (probe/, preloaded)
// notes the clock and the process CPU after every frame, so any build can be timed, even one
// without --stats; the first configuration that has --stats names the scenes.
//
//   WindowRoundBench [--runs N] [--until SECONDS] [--headless N] [--window-safe] [--work DIR]
//                    [LABEL=PROGRAM [FLAG...]]...
//
// Default: this build's crustwick, once on its own choice of renderer and once with
// --renderer opengl. --headless N also plays the round headless N times per configuration,
// with and without its dumps, for game seconds per wall second. Figures are medians over the
// runs; nothing here is asserted. --window-safe gives repeated taps a little slack (see
// windowSafeScript); --work puts the runs' folders elsewhere.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kSource = fs::path(__FILE__).parent_path().parent_path();
const fs::path kBuild = fs::read_symlink("/proc/self/exe").parent_path().parent_path();

struct Config {
    std::string label;
    std::vector<std::string> command;  ///< program and flags
    bool hasStats = false;
};

struct Frame {
    double wallMs;  ///< monotonic, since the program was started
    double cpuMs;   ///< process CPU time
    double game;    ///< game seconds, rebuilt from the frame intervals as the loop caps them
};

struct Run {
    std::vector<Frame> frames;
    double peakMiB = 0;
    int status = -1;
    /// From --stats: the game time at which each scene was first drawn, in order.
    std::vector<std::pair<std::string, double>> scenes;
};

double nowMs() {
    return std::chrono::duration<double, std::milli>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const fs::path& dir, const fs::path& errFile) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        env.emplace_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv, envp;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
        pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

/// An Xvfb on a display number it picks itself; the display string, or "" if none started.
std::string startXvfb(pid_t& pid) {
    int fds[2];
    if (pipe(fds) != 0)
        return "";
    const std::string fd = std::to_string(fds[1]);
    pid = spawn({"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, {},
                "/", "/dev/null");
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    char buf[16] = {};
    std::string display;
    if (pid && poll(&p, 1, 10000) == 1 && read(fds[0], buf, sizeof buf - 1) > 0)
        display = ":" + std::string(buf, strcspn(buf, "\n"));
    close(fds[0]);
    return display;
}

bool helpMentionsStats(const std::string& program) {
    const fs::path out = fs::temp_directory_path() / "window_round_help.txt";
    std::string cmd = "'" + program + "' --help > '" + out.string() + "' 2>&1";
    if (std::system(cmd.c_str()) != 0)
        return false;
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    return text.str().find("--stats") != std::string::npos;
}

void readProbe(const fs::path& file, double startMs, Run& run) {
    std::ifstream in(file);
    long long wall = 0, cpu = 0;
    double game = 0, last = -1;
    while (in >> wall >> cpu) {
        const double w = static_cast<double>(wall) / 1e6 - startMs;
        if (last >= 0)
            game += std::min(w - last, 100.0) / 1000.0;
        last = w;
        run.frames.push_back({w, static_cast<double>(cpu) / 1e6, game});
    }
}

void readStats(const fs::path& file, Run& run) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);  // header
    std::string current;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string frame, time, scene;
        std::getline(fields, frame, '\t');
        std::getline(fields, time, '\t');
        std::getline(fields, scene, '\t');
        if (scene != current) {
            run.scenes.emplace_back(scene, std::stod(time));
            current = scene;
        }
    }
}

double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct SceneFigures {
    double medianMs = 0, worstMs = 0, cpuMs = 0;
};

/// The figures of one run, each keyed so that runs can be put side by side.
std::map<std::string, double> figures(const Run& run,
                                      const std::vector<std::pair<std::string, double>>& scenes,
                                      std::vector<std::string>& sceneOrder) {
    std::map<std::string, double> f;
    const auto& fr = run.frames;
    if (fr.size() < 2)
        return f;
    f["first frame ms"] = fr.front().wallMs;
    f["peak MiB"] = run.peakMiB;
    f["fps"] = static_cast<double>(fr.size() - 1) * 1000.0 / (fr.back().wallMs - fr.front().wallMs);
    sceneOrder.clear();
    std::map<std::string, int> seen;
    double busiest = 0;
    for (std::size_t s = 0; s < scenes.size(); ++s) {
        const double from = scenes[s].second;
        const double to = s + 1 < scenes.size() ? scenes[s + 1].second : 1e9;
        const int visit = ++seen[scenes[s].first];
        const std::string name = scenes[s].first + (visit > 1 ? " (again)" : "");
        sceneOrder.push_back(name);
        std::vector<double> intervals;
        double worst = 0, cpu = 0, worstChange = 0;
        int n = 0;
        double idleCpu = 0, idleWall = 0;
        for (std::size_t i = 1; i < fr.size(); ++i) {
            const double d = fr[i].wallMs - fr[i - 1].wallMs;
            const double c = fr[i].cpuMs - fr[i - 1].cpuMs;
            // The switch: from the frame that makes the scene to the end of its transition.
            if (s > 0 && fr[i].game >= from - 0.1 && fr[i].game < from + 1.0)
                worstChange = std::max(worstChange, d);
            if (fr[i].game < from || fr[i].game >= to)
                continue;
            intervals.push_back(d);
            worst = std::max(worst, d);
            cpu += c;
            ++n;
            if (fr[i].game >= from + 2.5 && fr[i].game < from + 5.0) {
                idleCpu += c;
                idleWall += d;
            }
        }
        if (n == 0)
            continue;
        f[name + "|median"] = median(intervals);
        f[name + "|worst"] = worst;
        f[name + "|cpu"] = cpu / n;
        if (s > 0)
            f[name + "|change"] = worstChange;
        busiest = std::max(busiest, cpu / n);
        if (name == "Main_Scrren" && idleWall > 0)
            f["idle title % of a core"] = 100.0 * idleCpu / idleWall;
    }
    f["busiest scene CPU ms per frame"] = busiest;
    double worstChange = 0;
    for (const auto& [key, value] : f) {
        if (key.size() > 7 && key.compare(key.size() - 7, 7, "|change") == 0)
            worstChange = std::max(worstChange, value);
    }
    f["worst frame at a scene change ms"] = worstChange;
    return f;
}

/// The round with slack for real time: the script was written for the headless clock, where
/// a tap repeated on the same picture at the very interval its touch lock lasts always lands
/// just after the lock (the Phase 7 oven knob). In a window a frame's jitter can put it just
/// before, and the round stalls. Each tap repeating the previous tap's picture comes 0.1 s
/// later than the one before it did, and every later line with it; the shift in total.
double windowSafeScript(const std::string& from, const std::string& to) {
    std::ifstream in(from);
    std::ofstream out(to);
    double shift = 0;
    std::string lastTarget;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string time, op, target;
        words >> time >> op >> target;
        double t = 0;
        try {
            t = std::stod(time);
        } catch (const std::exception&) {
            out << line << "\n";  // a comment or a blank line
            continue;
        }
        if (op == "tap" && target.rfind('@', 0) == 0) {
            if (target == lastTarget)
                shift += 0.1;
            lastTarget = target;
        }
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.2f", t + shift);
        out << stamp << line.substr(line.find(time) + time.size()) << "\n";
    }
    return shift;
}

/// Game seconds per wall second of headless rounds, the median of `runs`.
double headlessSpeed(const Config& config, const std::string& script, const std::string& until,
                     int runs, const fs::path& dir) {
    std::vector<double> speeds;
    for (int r = 0; r < runs; ++r) {
        fs::remove_all(dir / "data");
        std::vector<std::string> args = {config.command.front(),
                                         "--headless",
                                         "--seed",
                                         "1",
                                         "--script",
                                         script,
                                         "--until",
                                         until,
                                         "--data",
                                         (dir / "data").string()};
        const double start = nowMs();
        const pid_t pid = spawn(args, {"SDL_AUDIODRIVER=dummy"}, dir, dir / "stderr.txt");
        int status = -1;
        if (pid == 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            return 0;
        }
        speeds.push_back(std::stod(until) * 1000.0 / (nowMs() - start));
    }
    return median(speeds);
}

double loadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 1, headlessRuns = 0;
    bool windowSafe = false;
    std::string until = "394";
    fs::path work = fs::temp_directory_path() / "window_round_bench";
    std::vector<Config> configs;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--window-safe") {
            windowSafe = true;
        } else if (a == "--work" && i + 1 < argc) {
            work = argv[++i];
        } else if (a == "--headless" && i + 1 < argc) {
            headlessRuns = std::max(0, std::atoi(argv[++i]));
        } else if (a == "--until" && i + 1 < argc) {
            until = argv[++i];
        } else if (const auto eq = a.find('='); eq != std::string::npos && a[0] != '-') {
            // Absolute: the program starts in its own directory.
            const fs::path exe = a.substr(eq + 1);
            configs.push_back(
                {a.substr(0, eq),
                 {exe.has_parent_path() ? fs::absolute(exe).string() : exe.string()}});
        } else if (!configs.empty()) {
            configs.back().command.push_back(a);
        } else {
            std::fprintf(stderr,
                         "usage: %s [--runs N] [--until SECONDS] [--headless N] [--window-safe] "
                         "[--work DIR] [LABEL=PROGRAM [FLAG...]]...\n",
                         argv[0]);
            return 2;
        }
    }
    const std::string program = (kBuild / "desktop" / "crustwick").string();
    if (configs.empty()) {
        configs.push_back({"software", {program}});
        configs.push_back({"opengl", {program, "--renderer", "opengl"}});
    }
    for (Config& c : configs)
        c.hasStats = helpMentionsStats(c.command.front());
    const std::string probe = (kBuild / "bench" / "libpresent_probe.so").string();
    std::string script = (kSource / "tests/e2e/scripts/full_round.script").string();
    if (windowSafe) {
        fs::create_directories(work);
        const std::string safe = (work / "window_safe.script").string();
        const double shift = windowSafeScript(script, safe);
        script = safe;
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", std::stod(until) + shift);
        until = text;
    }

    std::vector<std::vector<Run>> results(configs.size());
    std::vector<int> retries(configs.size(), 0);
    std::vector<std::pair<std::string, double>> timeline;
    const double loadBefore = loadAverage();
    for (int r = 0; r < runs; ++r) {
        std::fprintf(stderr, "run %d of %d: %zu configurations side by side, %s game seconds\n",
                     r + 1, runs, configs.size(), until.c_str());
        // A round in real time can miss a tap on a loaded machine (a frame long enough for a
        // touch and the timer that unlocks touches to fall into one): such a run is played
        // again, at most twice, and counted.
        std::vector<std::size_t> pending(configs.size());
        for (std::size_t c = 0; c < configs.size(); ++c)
            pending[c] = c;
        for (int attempt = 0; attempt < 3 && !pending.empty(); ++attempt) {
            std::vector<pid_t> xvfb(configs.size(), 0), pids(configs.size(), 0);
            std::vector<double> starts(configs.size(), 0);
            for (std::size_t c : pending) {
                const fs::path dir = work / (configs[c].label + "-" + std::to_string(r));
                fs::remove_all(dir);
                fs::create_directories(dir);
                const std::string display = startXvfb(xvfb[c]);
                if (display.empty()) {
                    std::fprintf(stderr, "cannot start Xvfb\n");
                    return 1;
                }
                std::vector<std::string> args = configs[c].command;
                for (const char* a : {"--seed", "1", "--script"})
                    args.emplace_back(a);
                args.push_back(script);
                args.insert(args.end(), {"--until", until, "--data", (dir / "data").string()});
                if (configs[c].hasStats)
                    args.insert(args.end(), {"--stats", (dir / "stats.tsv").string()});
                starts[c] = nowMs();
                pids[c] =
                    spawn(args,
                          {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", "LD_PRELOAD=" + probe,
                           "PRESENT_PROBE_OUT=" + (dir / "probe.txt").string()},
                          dir, dir / "stderr.txt");
            }
            std::vector<std::size_t> failed;
            for (std::size_t c : pending) {
                Run run;
                int status = 0;
                rusage usage{};
                if (pids[c] && wait4(pids[c], &status, 0, &usage) > 0 && WIFEXITED(status))
                    run.status = WEXITSTATUS(status);
                run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
                kill(xvfb[c], SIGTERM);
                waitpid(xvfb[c], nullptr, 0);
                const fs::path dir = work / (configs[c].label + "-" + std::to_string(r));
                if (run.status != 0) {
                    // Kept aside to be looked at; the next attempt starts in a clean folder.
                    const fs::path kept = dir.string() + "-failed-" + std::to_string(attempt);
                    fs::remove_all(kept);
                    fs::rename(dir, kept);
                    std::fprintf(stderr, "%s: exit status %d (see %s), played again\n",
                                 configs[c].label.c_str(), run.status,
                                 (kept / "stderr.txt").c_str());
                    ++retries[c];
                    failed.push_back(c);
                    continue;
                }
                readProbe(dir / "probe.txt", starts[c], run);
                if (configs[c].hasStats) {
                    readStats(dir / "stats.tsv", run);
                    if (timeline.empty())
                        timeline = run.scenes;
                }
                results[c].push_back(std::move(run));
            }
            pending = failed;
        }
    }
    if (timeline.empty()) {
        std::fprintf(stderr, "no configuration has --stats: the scenes are unknown\n");
        return 1;
    }

    // Medians over the runs of each figure.
    std::vector<std::map<std::string, double>> medians(configs.size());
    std::vector<std::string> order;
    for (std::size_t c = 0; c < configs.size(); ++c) {
        std::map<std::string, std::vector<double>> all;
        for (const Run& run : results[c]) {
            for (const auto& [k, v] : figures(run, timeline, order))
                all[k].push_back(v);
        }
        for (const auto& [k, v] : all)
            medians[c][k] = median(v);
    }

    std::printf(
        "Window rounds under Xvfb: %d run(s), medians; load average %.1f before, %.1f "
        "after\n\n",
        runs, loadBefore, loadAverage());
    std::printf("| Figure |");
    for (const Config& c : configs)
        std::printf(" %s |", c.label.c_str());
    std::printf("\n|---|");
    for (std::size_t c = 0; c < configs.size(); ++c)
        std::printf("---|");
    std::printf("\n");
    std::printf("| rounds timed (played again) |");
    for (std::size_t c = 0; c < configs.size(); ++c)
        std::printf(" %zu (%d) |", results[c].size(), retries[c]);
    std::printf("\n");
    for (const char* key : {"busiest scene CPU ms per frame", "idle title % of a core", "peak MiB",
                            "first frame ms", "worst frame at a scene change ms", "fps"}) {
        std::printf("| %s |", key);
        for (const auto& m : medians)
            std::printf(" %.1f |", m.count(key) ? m.at(key) : 0.0);
        std::printf("\n");
    }
    std::printf(
        "\nPer scene: median / worst frame interval ms, CPU ms per frame; worst frame "
        "of the change into it\n\n| Scene |");
    for (const Config& c : configs)
        std::printf(" %s |", c.label.c_str());
    std::printf("\n|---|");
    for (std::size_t c = 0; c < configs.size(); ++c)
        std::printf("---|");
    std::printf("\n");
    for (const std::string& scene : order) {
        std::printf("| %s |", scene.c_str());
        for (const auto& m : medians) {
            auto get = [&](const char* what) {
                const auto it = m.find(scene + "|" + what);
                return it == m.end() ? 0.0 : it->second;
            };
            std::printf(" %.1f / %.1f, %.1f; %.1f |", get("median"), get("worst"), get("cpu"),
                        get("change"));
        }
        std::printf("\n");
    }

    if (headlessRuns > 0) {
        // The same round without its dumps: the simulation and the program around it.
        const fs::path dir = work / "headless";
        fs::create_directories(dir);
        const std::string noDumps = (dir / "no_dumps.script").string();
        {
            std::ifstream in(script);
            std::ofstream out(noDumps);
            for (std::string line; std::getline(in, line);) {
                if (line.find(" dump ") == std::string::npos)
                    out << line << "\n";
            }
        }
        std::printf(
            "\nHeadless rounds: game seconds per wall second, median of %d; load average "
            "%.1f\n\n| Round |",
            headlessRuns, loadAverage());
        for (const Config& c : configs)
            std::printf(" %s |", c.label.c_str());
        std::printf("\n|---|");
        for (std::size_t c = 0; c < configs.size(); ++c)
            std::printf("---|");
        std::printf("\n");
        for (const auto& [name, file] :
             {std::pair<std::string, std::string>{"with its dumps", script},
              {"without dumps", noDumps}}) {
            std::printf("| %s |", name.c_str());
            for (const Config& c : configs)
                std::printf(" %.0f |", headlessSpeed(c, file, until, headlessRuns, dir));
            std::printf("\n");
        }
    }
    return 0;
}
