// Bad input from outside thrown at the real program, one kind a run: damaged or hostile
// settings files, pictures, particle lists, scripts, command lines and host values. Every
// kind must end with the program's own status for it (a warning and a safe fallback, or a
// usage error), never a crash; the tables here are the bad-input figures of
// docs/RELIABILITY.md (sounds are tried on the audio backend itself, headless runs play none).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/e2e/GameRun.h"

using e2e::GameRun;
using e2e::json;

namespace {

namespace fs = std::filesystem;

// Gives an empty string for a file that is missing or cannot be opened, with no error of its own.
// The settings check relies on this: an empty text does not parse, so a store that is not there
// fails the same expectation as a damaged one.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// assetsWith stores paths under this one as link targets, just as they stand. It has to be
// absolute, since a relative target would be looked up from the folder that holds the link.
const std::string kAssets = CRUSTWICK_ASSETS_DIR;

/// A PNG signature and header claiming `w` x `h`, and nothing after it.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    // Built from single characters because the header holds zero bytes, at which a plain literal
    // would end. The 13 is the length of the IHDR data: four bytes of width, four of height and
    // the five added at the end.
    std::string png = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n',
                       0,      0,   0,   13,  'I',  'H',  'D',    'R'};
    // PNG numbers have their high byte first, so 4097 (0x1001) goes in as 00 00 10 01.
    for (const std::uint32_t v : {w, h}) {
        for (const int shift : {24, 16, 8, 0})
            png.push_back(static_cast<char>((v >> shift) & 0xff));
    }
    // The explicit length 5 keeps the three zero bytes; without it the string would stop after
    // two.
    return png + std::string("\x08\x06\x00\x00\x00", 5) + std::string(4, '\0');
}

/// One run of the program on one kind of bad input, in a fresh directory.
class BadRun {
public:
    std::string path(const std::string& name) const { return game_.path(name); }
    // Makes the folders above the file first, so a kind can write data/UserDefault.json before the
    // program has run. The stream is a temporary and closes at the end of the statement, so the
    // bytes are in the file before the program starts.
    void write(const std::string& name, const std::string& bytes) const {
        fs::create_directories(fs::path(path(name)).parent_path());
        std::ofstream(path(name), std::ios::binary) << bytes;
    }
    /// The game's assets, with `name` replaced by `bytes` (or by what `make` puts there).
    std::string assetsWith(const std::string& name,
                           const std::function<void(const std::string&)>& make) const {
        // Only the top level of the assets is walked; a folder in it would be linked as a whole.
        // Call this once per run: a second call would meet the links already made, and
        // create_symlink throws on a name that exists.
        std::string dir = path("assets");
        fs::create_directories(dir);
        for (const auto& e : fs::directory_iterator(kAssets)) {
            // The replaced name must stay free of a link. Writing through one would follow it and
            // overwrite the real asset, for this test and those after it.
            if (e.path().filename() != name)
                fs::create_symlink(e.path(), dir + "/" + e.path().filename().string());
        }
        // `make` gets the full path and may put anything there: a file, a directory or a link.
        make(dir + "/" + name);
        return dir;
    }
    // The inner function may hold `bytes` by reference because the other overload calls it before
    // it returns and does not keep it.
    std::string assetsWith(const std::string& name, const std::string& bytes) const {
        return assetsWith(
            name, [&bytes](const std::string& p) { std::ofstream(p, std::ios::binary) << bytes; });
    }
    // Takes the arguments by value, so the placeholders are filled in on a copy. Thanks to {dir},
    // a table can be written before a run and its directory exist.
    e2e::RunResult run(std::vector<std::string> args) const {
        for (std::string& a : args) {
            // Replaces each {dir} in an argument, five characters at a time, until none is left;
            // the directory's own path must therefore not contain {dir}. The text after it is
            // joined directly, so path("") has to end in a slash for {dir}shot.png to be the file
            // that path("shot.png") names.
            for (std::size_t at; (at = a.find("{dir}")) != std::string::npos;)
                a.replace(at, 5, path(""));
        }
        return game_.run(args);
    }

private:
    // Each BadRun owns its GameRun, so no kind sees files left by the one before.
    GameRun game_;
};

// One row of a table. setUp is called with the run that will be used, after its directory is
// there: it places the bad input and returns the arguments that lead the program to it.
struct Kind {
    const char* name;
    std::function<std::vector<std::string>(const BadRun&)> setUp;  ///< returns the arguments
    // A row that leaves this out expects a normal end. In the tables below, 2 is a refused script
    // or command line, 3 a picture that no node shows, and 4 an output that cannot be written.
    int status = 0;
};

/// Runs every kind; each must end with its status, and a crash (a signal) never.
void tryAll(const char* what, const std::vector<Kind>& kinds,
            const std::function<void(const BadRun&, const Kind&)>& check = {}) {
    int handled = 0;
    // GoogleTest records a part for a failed expectation but none for one that passes, so a count
    // that has not moved means that nothing failed in between.
    const auto failures = [] {
        return ::testing::UnitTest::GetInstance()
            ->current_test_info()
            ->result()
            ->total_part_count();
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(std::string(what) + ": " + k.name);
        // Taken before the kind is set up, so that a failure anywhere in its turn counts against
        // it, the extra check included.
        const int before = failures();
        BadRun run;
        const e2e::RunResult r = run.run(k.setUp(run));
        // A status of -1 is how a crash shows here. No row expects -1, so the next line would fail
        // as well; this one adds the message that says why.
        EXPECT_NE(r.status, -1) << "crashed: " << r.err;
        EXPECT_EQ(r.status, k.status) << r.err;
        // An empty function tests false, so tables without a check of their own are judged by
        // status alone. The check runs while `run` still exists, since it reads files from that
        // directory.
        if (check)
            check(run, k);
        // Adds at most one per kind, however many expectations failed: 24 kinds with two failures
        // in a single one give 23 handled.
        handled += failures() == before ? 1 : 0;
    }
    std::printf("bad input, %s: %zu kinds tried, %d handled\n", what, kinds.size(), handled);
}

// Keeps the store inside the run's directory, away from the data of whoever runs the tests. The
// extra arguments go last, and that matters: headless({"--until"}) must end with the bare flag, or
// the next word would become its value.
std::vector<std::string> headless(std::vector<std::string> more) {
    std::vector<std::string> args = {"--headless", "--data", "{dir}data"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(BadInput, SettingsFiles) {
    // The inner function holds its own copy of the bytes, because it is called from tryAll long
    // after this call has returned.
    const auto settings = [](const std::string& bytes) {
        return [bytes](const BadRun& r) {
            r.write("data/UserDefault.json", bytes);
            return headless({"--until", "1", "--dump", "{dir}end.json"});
        };
    };
    // Builds {"key_0": 0, "key_1": 1, ...}. Only the first key goes without a comma before it, so
    // the text is valid JSON and its size is all that is unusual.
    std::string manyKeys = "{";
    for (int i = 0; i < 80000; ++i)
        manyKeys += (i ? ", \"key_" : "\"key_") + std::to_string(i) + "\": " + std::to_string(i);
    manyKeys += "}";
    // Several rows are sound JSON and go wrong only when the value is used: 99999999999999 fits 64
    // bits but not 32, and 1e300 fits a double but not a float. The garbage row gives its length,
    // 4 bytes and 7 letters, to keep the leading zero byte. In the UTF-8 row, c3 opens a two-byte
    // character that 28 cannot continue.
    const std::vector<Kind> kinds = {
        {"empty file", settings("")},
        {"cut off mid-write", settings("{\"isMusicOn\": fal")},
        {"binary garbage", settings(std::string("\x00\xff\xfe\x01garbage", 11))},
        {"a JSON array", settings("[1, 2, 3]")},
        {"a JSON string", settings("\"isMusicOn\"")},
        {"a JSON number", settings("42")},
        {"JSON null", settings("null")},
        {"a null value", settings("{\"isMusicOn\": null}")},
        {"an array value", settings("{\"isMusicOn\": [true]}")},
        {"an object value", settings("{\"AdScaleRatio\": {\"x\": 1}}")},
        {"an integer out of range", settings("{\"isReviewCancle\": 99999999999999}")},
        {"a negative integer out of range", settings("{\"isReviewCancle\": -99999999999999}")},
        {"a float out of range", settings("{\"AdScaleRatio\": 1e300}")},
        {"values of the wrong type", settings("{\"isMusicOn\": \"yes\", \"AdScaleRatio\": \"x\"}")},
        {"80,000 keys", settings(manyKeys)},
        {"nested 100,000 deep", settings(std::string(100000, '[') + std::string(100000, ']'))},
        {"invalid UTF-8 in a key", settings("{\"is\xc3\x28Music\": true}")},
        {"a byte-order mark", settings("\xef\xbb\xbf{\"isMusicOn\": false}")},
        {"duplicate keys", settings("{\"isMusicOn\": false, \"isMusicOn\": true}")},
        {"a directory in its place",
         [](const BadRun& r) {
             // A directory can be neither read as a file nor written over. As the check wants a
             // JSON object at this very path, the program has to get the directory out of the way.
             fs::create_directories(r.path("data/UserDefault.json"));
             return headless({"--until", "1", "--dump", "{dir}end.json"});
         }},
        {"a symbolic link to another file",
         [](const BadRun& r) {
             // The check compares this text byte for byte, so a store saved through the link would
             // show up as a change here.
             r.write("elsewhere.json", "{\"isMusicOn\": false}");
             fs::create_directories(r.path("data"));
             fs::create_symlink(r.path("elsewhere.json"), r.path("data/UserDefault.json"));
             return headless({"--until", "1", "--dump", "{dir}end.json"});
         }},
        {"a dangling symbolic link",
         [](const BadRun& r) {
             fs::create_directories(r.path("data"));
             // Nothing makes nowhere.json, so the link exists while its target does not, and a
             // test for existence that follows links says the store is missing.
             fs::create_symlink(r.path("nowhere.json"), r.path("data/UserDefault.json"));
             return headless({"--until", "1", "--dump", "{dir}end.json"});
         }},
        {"a named pipe in its place",
         [](const BadRun& r) {
             fs::create_directories(r.path("data"));
             // Opening a pipe to read waits until someone opens it to write, so a program that
             // simply opened this one would hang. The check reads the same path afterwards and
             // needs a regular file there by then.
             mkfifo(r.path("data/UserDefault.json").c_str(), 0600);
             return headless({"--until", "1", "--dump", "{dir}end.json"});
         }},
        {"a symbolic link at the screenshot",
         [](const BadRun& r) {
             // Opening the link for writing would empty this file, which the check would notice.
             // No store is written here, so the program must also create one from nothing.
             r.write("victim.txt", "precious");
             fs::create_directories(r.path("data"));
             fs::create_symlink(r.path("victim.txt"), r.path("data/Saved_Image.png"));
             return headless({"--until", "1", "--dump", "{dir}end.json"});
         }},
    };
    tryAll("settings files", kinds, [](const BadRun& r, const Kind&) {
        // Whatever it found, the program leaves a store it can read and the player's
        // other files untouched.
        const json stored = json::parse(fileText(r.path("data/UserDefault.json")), nullptr, false);
        // Parsing with exceptions off gives a discarded value for bad text, and that is not an
        // object. A missing, empty or cut-off store thus fails here instead of throwing out of the
        // test.
        EXPECT_TRUE(stored.is_object());
        // Only one kind makes this file, and another makes elsewhere.json; for the rest there is
        // nothing to compare.
        if (fs::exists(r.path("victim.txt"))) {
            EXPECT_EQ(fileText(r.path("victim.txt")), "precious");
        }
        if (fs::exists(r.path("elsewhere.json"))) {
            EXPECT_EQ(fileText(r.path("elsewhere.json")), "{\"isMusicOn\": false}");
        }
    });
}

TEST(BadInput, Pictures) {
    const std::string real = fileText(kAssets + "/mainscreen_Background.png");
    const auto picture = [](const std::string& bytes) {
        return [bytes](const BadRun& r) {
            const std::string assets = r.assetsWith("mainscreen_Background.png", bytes);
            return headless({"--assets", assets, "--until", "5", "--screenshot", "{dir}shot.png"});
        };
    };
    // For what a string of bytes cannot express, such as a directory or a link under the picture's
    // name.
    const auto made = [](const std::function<void(const std::string&)>& make) {
        return [make](const BadRun& r) {
            const std::string assets = r.assetsWith("mainscreen_Background.png", make);
            return headless({"--assets", assets, "--until", "5", "--screenshot", "{dir}shot.png"});
        };
    };
    // Changes bytes 64, 71, 78 and so on, and keeps the size. The signature and the header chunk
    // fill the first 33 bytes and stay whole, so the damage is met only after the header has been
    // accepted.
    std::string garbled = real;
    for (std::size_t i = 64; i < garbled.size(); i += 7)
        garbled[i] = static_cast<char>(garbled[i] ^ 0x5a);
    // No row names a status, so each must end with 0: a bad picture may not stop the game. The
    // sizes strain different sums: 20000 x 20000 at four bytes a pixel is 1.6 billion bytes, and
    // 2^31 is negative as a signed 32-bit number. /dev/zero has no end, so reading until one comes
    // would not finish.
    const std::vector<Kind> kinds = {
        {"empty file", picture("")},
        {"the first 100 bytes", picture(real.substr(0, 100))},
        {"half the file", picture(real.substr(0, real.size() / 2))},
        {"text", picture("this is not a picture\n")},
        {"a header claiming 20000 x 20000", picture(pngHeader(20000, 20000))},
        {"a header claiming 4097 x 768", picture(pngHeader(4097, 768))},
        {"a header claiming 0 x 0", picture(pngHeader(0, 0))},
        {"a header claiming 2^31 x 2^31", picture(pngHeader(0x80000000u, 0x80000000u))},
        {"a good header over garbled data", picture(garbled)},
        {"a JPEG's start under a PNG name",
         picture(std::string("\xff\xd8\xff\xe0\x00\x10JFIF\x00", 11))},
        {"a directory in its place", made([](const std::string& p) { fs::create_directories(p); })},
        {"a link to a device",
         made([](const std::string& p) { fs::create_symlink("/dev/zero", p); })},
        {"a dangling link", made([](const std::string& p) { fs::create_symlink("/nowhere", p); })},
    };
    tryAll("pictures", kinds, [](const BadRun& r, const Kind&) {
        EXPECT_TRUE(fs::exists(r.path("shot.png"))) << "the rest of the screen still draws";
    });
}

TEST(BadInput, ParticleLists) {
    const std::string real = fileText(kAssets + "/bgshine.plist");
    // Returns the real list with one value changed and its tag kept. The key must be in the list
    // and have a text value.
    const auto set = [&real](const std::string& key, const std::string& value) {
        std::string text = real;
        const std::size_t at = text.find("<key>" + key + "</key>");
        // The 11 is the length of <key> and </key> together, so the search starts just past the
        // key. In <key>speed</key><real>10</real> it starts at 16, finds the tag there and its end
        // at 21, and `open` is 22; the 10 is then replaced up to the next tag, at 24.
        const std::size_t open = text.find('>', text.find('<', at + key.size() + 11)) + 1;
        text.replace(open, text.find('<', open) - open, value);
        return text;
    };
    const auto plist = [](const std::string& bytes) {
        return [bytes](const BadRun& r) {
            const std::string assets = r.assetsWith("bgshine.plist", bytes);
            return headless({"--assets", assets, "--until", "8", "--screenshot", "{dir}shot.png"});
        };
    };
    // None of these tags is closed, so the text is both very deep and cut off.
    std::string nested = "<plist><dict>";
    for (int i = 0; i < 20000; ++i)
        nested += "<key>k</key><dict>";
    // Here too every row expects 0. A billion still fits a 32-bit int, so that row gets past the
    // reading of the number and tests what is done with it.
    const std::vector<Kind> kinds = {
        {"empty file", plist("")},
        {"cut off half-way", plist(real.substr(0, real.size() / 2))},
        {"not XML", plist("maxParticles = 100\n")},
        {"an array at the top", plist("<plist><array><integer>1</integer></array></plist>")},
        {"every number missing", plist("<plist><dict></dict></plist>")},
        {"a number that is no number", plist(set("maxParticles", "many"))},
        {"nan", plist(set("speed", "nan"))},
        {"a billion particles", plist(set("maxParticles", "1000000000"))},
        {"negative particles", plist(set("maxParticles", "-5"))},
        {"a lifespan of zero", plist(set("particleLifespan", "0"))},
        {"a lifespan of a nanosecond", plist(set("particleLifespan", "0.000000001"))},
        {"a lifespan of 1e30 s", plist(set("particleLifespan", "1e30"))},
        {"a huge particle size", plist(set("startParticleSize", "1e30"))},
        {"an unknown emitter type", plist(set("emitterType", "7"))},
        {"a negative duration", plist(set("duration", "-7"))},
        {"a texture outside the assets",
         plist(set("textureFileName", "../../../../../../etc/passwd"))},
        {"a texture name 10,000 long", plist(set("textureFileName", std::string(10000, 'x')))},
        {"dicts nested 20,000 deep", plist(nested)},
    };
    tryAll("particle lists", kinds);
}

TEST(BadInput, Scripts) {
    const auto script = [](const std::string& text, const std::vector<std::string>& more = {}) {
        return [text, more](const BadRun& r) {
            // Since bad.script is a plain file, bad.script/x.json and bad.script/x.png in the
            // table cannot be created. {dir} is filled in only in arguments, not in this text.
            r.write("bad.script", text);
            std::vector<std::string> args = headless({"--script", "{dir}bad.script"});
            args.insert(args.end(), more.begin(), more.end());
            return args;
        };
    };
    // All the taps carry the time 1 and so fall due together. Equal times are allowed; only going
    // back is refused.
    std::string taps;
    for (int i = 0; i < 100000; ++i)
        taps += "1 tap 500 400\n";
    // Rows without a status are odd but valid scripts. The limits are met from just outside: a day
    // has 86400 seconds, so 86401 is too late, and 99999999999 is beyond the 2147483647 of a
    // 32-bit int.
    const std::vector<Kind> kinds = {
        {"empty", script("")},
        {"only comments", script("# nothing\n\n   # at all\n")},
        {"binary garbage", script(std::string("\x00\x01\xff\xfe", 4)), 2},
        {"a time that is no number", script("soon tap 1 1\n"), 2},
        {"time nan", script("nan tap 1 1\n"), 2},
        {"time inf", script("inf tap 1 1\n"), 2},
        {"a negative time", script("-1 tap 1 1\n"), 2},
        {"time 1e300", script("1e300 tap 1 1\n"), 2},
        {"time past a day", script("86401 quit\n"), 2},
        {"times going back", script("2 tap 1 1\n1 tap 1 1\n"), 2},
        {"an unknown event", script("1 explode\n"), 2},
        {"a tap without a target", script("1 tap\n"), 2},
        {"a target without Y", script("1 tap 5\n"), 2},
        {"an unterminated quote", script("1 tap @\"Phase 1.png\n"), 2},
        {"a drag lasting 1e300 s", script("1 drag 1 1 2 2 1e300\n"), 2},
        {"a touch id past int", script("1 tap 1 1 id=99999999999\n"), 2},
        {"a negative touch id", script("1 tap 1 1 id=-1\n"), 2},
        {"a key code past int", script("1 key 99999999999\n"), 2},
        {"an unknown host entry", script("1 host format_disk\n"), 2},
        {"a dump without a file", script("1 dump\n"), 2},
        {"a line a megabyte long", script("1 tap " + std::string(1 << 20, '9') + " 1\n"), 2},
        {"CRLF line ends", script("0.5 tap 1 1\r\n1 quit\r\n")},
        {"100,000 taps in one frame", script(taps, {"--until", "2"})},
        {"a picture no node shows", script("1 tap @no_such_picture.png\n"), 3},
        {"a dump that cannot be written", script("1 dump bad.script/x.json\n"), 4},
        {"a screenshot that cannot be written", script("1 screenshot bad.script/x.png\n"), 4},
        {"a directory as the script",
         [](const BadRun& r) {
             fs::create_directories(r.path("scripts"));
             return headless({"--script", "{dir}scripts"});
         },
         2},
        {"a device as the script",
         [](const BadRun&) {
             // The device gives zero bytes for ever and no line end, so reading has to be bounded
             // for this run to finish.
             return headless({"--script", "/dev/zero"});
         },
         2},
        {"a missing script",
         [](const BadRun&) {
             return headless({"--script", "{dir}no_such.script"});
         },
         2},
    };
    tryAll("scripts", kinds);
}

TEST(BadInput, CommandLines) {
    // These kinds need no files, so the run is ignored and the arguments are returned as they are.
    const auto args = [](const std::vector<std::string>& a) {
        return [a](const BadRun&) { return a; };
    };
    // Refusals end with 2, outputs that cannot be written with 4. The --data row spells out its
    // arguments because headless() would add a --data of its own. Nothing can be created below
    // /dev/null, whatever the user's rights, which makes it a dependable bad path. The long seed
    // has 23 digits, where the largest 64-bit number has 20.
    const std::vector<Kind> kinds = {
        {"an unknown flag", args(headless({"--frobnicate"})), 2},
        {"a flag without its value", args(headless({"--until"})), 2},
        {"an empty value", args(headless({"--until="})), 2},
        {"--until nan", args(headless({"--until", "nan"})), 2},
        {"--until -1", args(headless({"--until", "-1"})), 2},
        {"--until 1e300", args(headless({"--until", "1e300"})), 2},
        {"--window 0x0", args(headless({"--window", "0x0"})), 2},
        {"--window 99999x99999", args(headless({"--window", "99999x99999"})), 2},
        {"--window without x", args(headless({"--window", "1024"})), 2},
        {"--seed -1", args(headless({"--seed", "-1"})), 2},
        {"--seed past 64 bits", args(headless({"--seed", "99999999999999999999999"})), 2},
        {"--assets not a directory", args(headless({"--assets", "/dev/null"})), 2},
        {"--data under a plain file", args({"--headless", "--data", "/dev/null/data"}), 2},
        {"--log into a missing directory", args(headless({"--log", "/no/such/dir/log"})), 2},
        {"a switch given a value", args(headless({"--headless=yes"})), 2},
        {"--host without =", args(headless({"--host", "admob"})), 2},
        {"--host with an unknown key", args(headless({"--host", "colour=red"})), 2},
        {"--host with a height past the limit", args(headless({"--host", "admob_banner_px=99999"})),
         2},
        {"--dump into a directory", args(headless({"--until", "0.1", "--dump", "/tmp"})), 4},
        {"--screenshot under a plain file",
         args(headless({"--until", "0.1", "--screenshot", "/dev/null/x.png"})), 4},
    };
    tryAll("command lines", kinds);

    // No home directory and no --data: a message, no shared fallback.
    GameRun game;
    // Uses spawn to give the whole command line and the environment, as this run must have no
    // --data. XDG_DATA_HOME goes along with HOME, since it could name a data folder by itself.
    // This run is not part of the printed count.
    const e2e::RunResult r = game.spawn(CRUSTWICK_EXE, {"--headless", "--until", "0.1"},
                                        {{"SDL_AUDIODRIVER", "dummy"},
                                         {"HOME", test_support::kUnset},
                                         {"XDG_DATA_HOME", test_support::kUnset}});
    // The command line itself is valid here, so the status is 1 and not the 2 of a usage error.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("pass --data DIR"), std::string::npos) << r.err;
}

TEST(BadInput, HostValues) {
    const auto script = [](const std::string& text, const std::vector<std::string>& host = {}) {
        return [text, host](const BadRun& r) {
            r.write("host.script", text);
            std::vector<std::string> args = headless({"--script", "{dir}host.script"});
            // Each entry gets a --host of its own: admob=home and admob_banner_px=768 become four
            // arguments.
            for (const std::string& h : host) {
                args.push_back("--host");
                args.push_back(h);
            }
            return args;
        };
    };
    // Every row expects 0: a bad value from the host must not end the game. 768 and 767 lie on
    // either side of the window's height. The 16384 is accepted as a flag value, unlike the 99999
    // among the command lines, so it reaches the game.
    const std::vector<Kind> kinds = {
        {"a negative banner", script("3 host resetviewscale -5\n")},
        {"a banner of nan", script("3 host resetviewscale nan\n")},
        {"a banner of inf", script("3 host resetviewscale inf\n")},
        {"a banner of 1e30", script("3 host resetviewscale 1e30\n")},
        {"a banner as tall as the window", script("3 host resetviewscale 768\n")},
        {"a banner one pixel short of the window", script("3 host resetviewscale 767\n")},
        {"a banner that is no number", script("3 host resetviewscale tall\n")},
        {"a banner without a height", script("3 host resetviewscale\n")},
        {"banners every frame",
         script("3 host resetviewscale 90\n3.02 host resetviewscale 700\n3.04 host "
                "resetviewscale1\n3.06 host resetviewscale 384\n")},
        {"an AdMob banner as tall as the window",
         script("4 quit\n", {"admob=home", "admob_banner_px=768"})},
        {"an AdMob banner taller than the window",
         script("4 quit\n", {"admob=home", "admob_banner_px=16384"})},
        {"a share finished that never started", script("3 host saveShareCallback\n")},
        {"rewards before any ad",
         script("3 host rewardAdFailedCallback\n3 host rewardAdSuccessCallback\n")},
        {"volume on before off", script("3 host volumeOn\n3 host volumeOn\n")},
        {"the ids asked a thousand times",
         [](const BadRun& r) {
             // A thousand requests at the same time, 3, so they all fall due together.
             std::string text;
             for (int i = 0; i < 1000; ++i)
                 text += "3 host initScaleVal\n";
             r.write("host.script", text);
             return headless({"--script", "{dir}host.script"});
         }},
    };
    tryAll("host values", kinds);
}

}  // namespace
