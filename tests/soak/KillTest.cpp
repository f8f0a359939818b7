// The kill test: the real program killed (SIGKILL) again and again, during its very first
// launch and in the middle of saving its settings, each kill followed by a look at what it
// left: the settings file (none, whole, missing keys or unreadable), the player's choices,
// and temporary files, which the next launch must sweep. Prints its figures; exit status 1
// when a kill left anything but no store or a whole one.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// What a first launch seeds.
const char* const kSeeded[] = {
    "AdScaleRatio", "Level_1_open",   "Level_2_open", "Level_3_open", "Level_4_open",
    "Level_5_open", "Level_6_open",   "Level_7_open", "Level_8_open", "isGameLaunchFirstTime",
    "isMusicOn",    "isReviewCancle", "isSoundOn"};

/// Starts `crustwick --headless --data DIR args...` with its output thrown away.
pid_t start(const std::string& data, const std::vector<std::string>& args) {
    std::vector<std::string> all = {CRUSTWICK_EXE, "--headless", "--data", data};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    if (posix_spawn(&pid, CRUSTWICK_EXE, &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

/// Waits for the program; true when it ended by itself with status 0.
bool finish(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Runs it to the end; how long that took, or a negative time when it failed.
double runWhole(const std::string& data, const std::vector<std::string>& args) {
    const auto t0 = Clock::now();
    const pid_t pid = start(data, args);
    if (pid < 0 || !finish(pid))
        return -1.0;
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

/// Runs it and kills it `after` seconds; false if it had ended before.
bool runAndKill(const std::string& data, const std::vector<std::string>& args, double after) {
    const pid_t pid = start(data, args);
    if (pid < 0)
        return false;
    std::this_thread::sleep_for(std::chrono::duration<double>(after));
    const bool alive = kill(pid, SIGKILL) == 0;
    int status = 0;
    waitpid(pid, &status, 0);
    return alive && WIFSIGNALED(status);
}

enum class Store { None, Whole, MissingKeys, Unreadable };

/// The state of the settings file a kill left; `musicOn` is its "isMusicOn".
Store inspect(const std::string& data, bool& musicOn) {
    const std::string path = data + "/UserDefault.json";
    if (!fs::exists(path))
        return Store::None;
    std::ifstream in(path);
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object())
        return Store::Unreadable;
    for (const char* key : kSeeded) {
        if (!doc.contains(key))
            return Store::MissingKeys;
    }
    musicOn = doc["isMusicOn"].is_boolean() && doc["isMusicOn"].get<bool>();
    return Store::Whole;
}

int temporaries(const std::string& data) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(data, ec))
        n += e.path().filename().string().find(".tmp-") != std::string::npos ? 1 : 0;
    return n;
}

int corruptCopies(const std::string& data) {
    int n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(data, ec))
        n += e.path().filename().string().find(".corrupt") != std::string::npos ? 1 : 0;
    return n;
}

struct Figures {
    int firstKills = 0, firstNone = 0, firstWhole = 0, firstBad = 0, firstMusicOff = 0;
    int saveKills = 0, saveWhole = 0, saveBad = 0, lostChoices = 0, corrupt = 0;
    int tempsLeft = 0, mostTempsAtOnce = 0, tempsAfterLaunch = 0, missed = 0;
};

/// A script that changes a setting every frame: a save (and its fsync) each frame.
std::string savingScript(double seconds) {
    std::ostringstream s;
    for (int frame = 0; 0.2 + frame / 60.0 < seconds; ++frame)
        s << 0.2 + frame / 60.0 << " host resetviewscale " << (frame % 2 ? "0" : "90") << "\n";
    return s.str();
}

}  // namespace

int run(int argc, char** argv) {
    int kills = 40;
    std::uint64_t seed = 1;
    std::string report, dir = "killtest";
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i], value = argv[i + 1];
        if (flag == "--kills") {
            kills = std::atoi(value.c_str());
        } else if (flag == "--seed") {
            seed = std::strtoull(value.c_str(), nullptr, 10);
        } else if (flag == "--report") {
            report = value;
        } else if (flag == "--dir") {
            dir = value;  // on the disk under test: a temporary file system would hide fsync
        } else {
            std::fprintf(stderr,
                         "usage: crustwick_killtest [--kills N] [--seed S] "
                         "[--report FILE] [--dir DIR]\n");
            return 2;
        }
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::mt19937_64 random(seed);
    Figures f;

    // The first launch, killed anywhere from before main to after its seeding; its length is
    // the middle one of a few runs, so that one slow start does not spread the kills too far.
    const std::string first = dir + "/first";
    std::vector<double> lengths;
    for (int i = 0; i < 5; ++i) {
        fs::remove_all(first);
        lengths.push_back(runWhole(first, {"--until", "0.1"}));
    }
    std::sort(lengths.begin(), lengths.end());
    const double launchTime = lengths[2];
    if (launchTime < 0) {
        std::fprintf(stderr, "crustwick_killtest: the program does not run\n");
        return 1;
    }
    const int firstKills = kills / 3;
    for (int attempt = 0; f.firstKills < firstKills && attempt < 3 * firstKills; ++attempt) {
        fs::remove_all(first);
        const double at = std::uniform_real_distribution<double>(0.0, launchTime)(random);
        if (!runAndKill(first, {"--until", "0.1"}, at)) {
            ++f.missed;
            continue;
        }
        ++f.firstKills;
        bool musicOn = false;
        switch (inspect(first, musicOn)) {
            case Store::None:
                ++f.firstNone;
                break;
            case Store::Whole:
                ++f.firstWhole;
                f.firstMusicOff += musicOn ? 0 : 1;
                break;
            default:
                ++f.firstBad;
        }
        f.tempsLeft += temporaries(first);
        // The next launch puts everything right: a whole store with music on, nothing left.
        runWhole(first, {"--until", "0.1"});
        bool after = false;
        if (inspect(first, after) != Store::Whole || !after)
            ++f.firstBad;
        f.tempsAfterLaunch += temporaries(first);
    }

    // Saves, every frame, of a store in which the player has switched music off.
    const std::string saves = dir + "/saves";
    const std::string script = dir + "/saving.script";
    std::ofstream(script) << savingScript(1.0);
    runWhole(saves, {"--until", "0.1"});
    {
        std::ifstream in(saves + "/UserDefault.json");
        nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        doc["isMusicOn"] = false;
        std::ofstream(saves + "/UserDefault.json") << doc.dump(2) << "\n";
    }
    const double saveTime = runWhole(saves, {"--script", script});
    for (int attempt = 0; f.saveKills < kills - firstKills && attempt < 3 * kills; ++attempt) {
        const double at =
            std::uniform_real_distribution<double>(0.1 * saveTime, 0.95 * saveTime)(random);
        if (!runAndKill(saves, {"--script", script}, at)) {
            ++f.missed;
            continue;
        }
        ++f.saveKills;
        bool musicOn = true;
        if (inspect(saves, musicOn) == Store::Whole) {
            ++f.saveWhole;
            f.lostChoices += musicOn ? 1 : 0;
        } else {
            ++f.saveBad;
        }
        const int left = temporaries(saves);
        f.tempsLeft += left;
        f.mostTempsAtOnce = std::max(f.mostTempsAtOnce, left);
    }
    runWhole(saves, {"--until", "0.1"});
    f.tempsAfterLaunch += temporaries(saves);
    f.corrupt = corruptCopies(first) + corruptCopies(saves);

    char text[1024];
    std::snprintf(text, sizeof text,
                  "kill test (seed %llu): %d kills (and %d that came after the program had ended)\n"
                  "first launch: %d kills: %d left no store, %d a whole one (%d with music off), "
                  "%d anything else\n"
                  "saving: %d kills: %d left a whole store, %d anything else, %d lost the "
                  "player's music choice\n"
                  "temporary files left by the kills: %d (at most %d at once); after the next "
                  "launch: %d; corrupt copies kept aside: %d\n",
                  static_cast<unsigned long long>(seed), f.firstKills + f.saveKills, f.missed,
                  f.firstKills, f.firstNone, f.firstWhole, f.firstMusicOff, f.firstBad, f.saveKills,
                  f.saveWhole, f.saveBad, f.lostChoices, f.tempsLeft, f.mostTempsAtOnce,
                  f.tempsAfterLaunch, f.corrupt);
    std::fputs(text, stdout);
    if (!report.empty())
        std::ofstream(report) << text;
    const bool clean = f.firstBad == 0 && f.firstMusicOff == 0 && f.saveBad == 0 &&
                       f.lostChoices == 0 && f.tempsAfterLaunch == 0 && f.corrupt == 0;
    fs::remove_all(dir);
    return clean ? 0 : 1;
}

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crustwick_killtest: %s\n", e.what());
        return 1;
    }
}
