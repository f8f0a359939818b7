/*
 * Drives SdlAudioBackend through playing, pausing, volume changes, decoding ahead and closing, and
 * judges it by its own queries, the mixer volumes and the problems counted in Log. The fixture
 * opens a backend for its cases; the two plain tests do without it, one because open() has to fail
 * there, the other because it calls only a static function. The environment and Log are shared by
 * the whole process, so a case sets the driver before opening and clears Log before counting.
 * Broken, missing or overlong sounds are checked for silence, a single warning and, for the bad
 * files, a time limit.
 */
#include "hearth/platform/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "hearth/base/Log.h"

namespace hearth {
namespace {

const std::string kData = std::string(HEARTH_TEST_DATA) + "/platform/";

/// Every case runs on SDL's dummy audio driver, which consumes sound in real time.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before open(), which picks the driver by it. The last argument overwrites an
        // existing value, such as the bad driver name used by a test further down.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::clear();
        ASSERT_TRUE(audio.open());
    }
    SdlAudioBackend audio;
};

TEST_F(SdlAudioBackendTest, LoopedMusicOutlivesItsTrackAndOnceDoesNot) {
    // The track is 0.4 s long.
    audio.playMusic(kData + "demo_music.mp3", true);
    // 900 ms is more than two passes of the track, so music still playing by then must have
    // looped.
    std::this_thread::sleep_for(std::chrono::milliseconds(900));
    EXPECT_TRUE(audio.isMusicPlaying());

    audio.pauseMusic();
    EXPECT_TRUE(audio.isMusicPaused());
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());

    // Played once it ends by itself (given time to spare on a busy machine).
    audio.playMusic(kData + "demo_music.mp3", false);
    // The deadline only bounds the wait: the loop ends as soon as the music does, and a track that
    // never ends fails the check below instead of hanging.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio.isMusicPlaying() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(Log::problemCount(), 0);
}

TEST_F(SdlAudioBackendTest, EffectsStopByIdAndFollowTheEffectsVolume) {
    const std::string pop = kData + "demo_pop.mp3";
    // Both loop, so neither can run out by itself while the checks below are made.
    audio.playEffect(pop, 7, true, 1.0f, 0.0f, 0.5f, 1.0f);
    audio.playEffect(pop, 8, true, 1.0f, -1.0f, 1.0f, 1.0f);
    EXPECT_TRUE(audio.isEffectPlaying(7));
    EXPECT_TRUE(audio.isEffectPlaying(8));
    EXPECT_EQ(audio.mixerEffectVolume(7), 64);  // gain 0.5 at full effects volume

    audio.setEffectsVolume(0.5f);  // reaches effects already playing
    // The mixer's full volume is 128, so id 7 gives 128 * 0.5 gain * 0.5 volume = 32, and id 8, at
    // gain 1, gives 64.
    EXPECT_EQ(audio.mixerEffectVolume(7), 32);
    EXPECT_EQ(audio.mixerEffectVolume(8), 64);
    audio.playEffect(pop, 9, false, 1.0f, 0.0f, 1.0f, 0.5f);  // and later ones
    // The 0.5 passed with this play is the effects volume itself: 128 * 1.0 * 0.5 = 64. Multiplied
    // by the earlier setEffectsVolume(0.5) as well, it would be 32.
    EXPECT_EQ(audio.mixerEffectVolume(9), 64);

    audio.stopEffect(7);
    EXPECT_FALSE(audio.isEffectPlaying(7));
    EXPECT_TRUE(audio.isEffectPlaying(8));
    audio.stopEffect(7);  // stopping twice, or an unknown id, is harmless
    audio.stopEffect(12345);

    audio.pauseAllEffects();
    // A paused effect counts as not playing but keeps its id, which is why it can be resumed
    // below; after stopAllEffects() it is gone.
    EXPECT_FALSE(audio.isEffectPlaying(8));
    audio.resumeAllEffects();
    EXPECT_TRUE(audio.isEffectPlaying(8));
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(8));

    audio.setMusicVolume(0.5f);
    EXPECT_EQ(audio.mixerMusicVolume(), 64);
    audio.setMusicVolume(0.0f);
    EXPECT_EQ(audio.mixerMusicVolume(), 0);
}

TEST_F(SdlAudioBackendTest, MissingOrBrokenFilesAreSilentAndWarnOnce) {
    // Each round uses new effect ids, so the warning has to be held back by path, not by id: nine
    // calls on three paths give three warnings.
    for (unsigned i = 0; i < 3; ++i) {
        audio.playEffect(kData + "no_such_sound.mp3", 1 + i, false, 1, 0, 1, 1);
        audio.playEffect(kData + "demo_broken.mp3", 10 + i, false, 1, 0, 1, 1);
        audio.playMusic(kData + "no_such_music.mp3", true);
    }
    EXPECT_FALSE(audio.isEffectPlaying(1));
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(Log::problemCount(), 3);
}

TEST_F(SdlAudioBackendTest, EffectsDecodedAheadPlayAsOnesDecodedAtFirstPlay) {
    // Played at once, while the worker may still be on them or not have reached them: each
    // plays, a broken one warns once, and closing with decodes outstanding is clean.
    audio.decodeAhead(
        {kData + "demo_broken.mp3", kData + "demo_pop.mp3", kData + "demo_music.mp3"});
    // The last file handed to the worker is played first, as the likeliest to be still undecoded.
    audio.playEffect(kData + "demo_music.mp3", 1, true, 1, 0, 1, 1);
    audio.playEffect(kData + "demo_pop.mp3", 2, true, 1, 0, 1, 1);
    audio.playEffect(kData + "demo_broken.mp3", 3, false, 1, 0, 1, 1);
    audio.playEffect(kData + "demo_broken.mp3", 4, false, 1, 0, 1, 1);
    EXPECT_TRUE(audio.isEffectPlaying(1));
    EXPECT_TRUE(audio.isEffectPlaying(2));
    EXPECT_FALSE(audio.isEffectPlaying(3));
    EXPECT_EQ(Log::problemCount(), 1);
    audio.decodeAhead({kData + "demo_pop.mp3", kData + "demo_music.mp3"});
    audio.close();
    EXPECT_FALSE(audio.isOpen());
}

/// A silent WAV of `seconds` (8 kHz, 8-bit mono) at `path`.
void writeSilence(const std::string& path, int seconds) {
    // One byte per sample makes the size rate * seconds: 29 s is 232000 bytes and an hour
    // 28800000, well within 32 bits.
    const std::uint32_t rate = 8000, data = rate * static_cast<std::uint32_t>(seconds);
    std::ofstream out(path, std::ios::binary);
    // WAV numbers are little-endian. Shifting writes the low byte first on any host: 8000 (0x1f40)
    // becomes 40 1f 00 00.
    const auto u32 = [&out](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    const auto u16 = [&out](std::uint16_t v) {
        out.put(static_cast<char>(v & 0xff));
        out.put(static_cast<char>(v >> 8));
    };
    out << "RIFF";
    // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36.
    u32(36 + data);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate);  // bytes per second
    u16(1);     // block size
    u16(8);     // bits per sample
    out << "data";
    u32(data);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 0x80, not 0.
    out << std::string(data, '\x80');
}

TEST_F(SdlAudioBackendTest, EffectsOverThirtySecondsAreLeftOutButMusicMayBeLonger) {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array, not a pointer
    // to a literal.
    char dir[] = "/tmp/hearth_sounds_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string shortOne = std::string(dir) + "/short.wav",
                      longOne = std::string(dir) + "/long.wav";
    // One second either side of the 30 s limit, so small rounding in the decoded length cannot tip
    // either file over it.
    writeSilence(shortOne, 29);
    writeSilence(longOne, 31);

    audio.decodeAhead({longOne, shortOne});  // the worker holds to the limit as well
    audio.playEffect(shortOne, 1, false, 1, 0, 1, 1);
    EXPECT_TRUE(audio.isEffectPlaying(1));
    for (unsigned id = 2; id < 5; ++id) {
        audio.playEffect(longOne, id, false, 1, 0, 1, 1);
        EXPECT_FALSE(audio.isEffectPlaying(id));
    }
    // Fatal on failure, because back() below needs an entry. One worker decode and three plays of
    // the long file share this warning.
    ASSERT_EQ(Log::problemCount(), 1);
    EXPECT_NE(Log::entries().back().line.find(longOne + ": longer than 30 s"), std::string::npos)
        << Log::entries().back().line;

    audio.playMusic(longOne, false);
    EXPECT_TRUE(audio.isMusicPlaying());
    EXPECT_EQ(Log::problemCount(), 1);
    // Closed before the directory is removed, so the backend is done with the files by then.
    audio.close();
    std::filesystem::remove_all(dir);
}

// The bad sounds of the bad-input figures (docs/RELIABILITY.md): each is left out with one
// warning, and nothing crashes or stalls.
TEST_F(SdlAudioBackendTest, BadSoundFilesAreLeftOutWithOneWarningEach) {
    char dir[] = "/tmp/hearth_bad_sounds_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string d = dir;
    std::ifstream popIn(kData + "demo_pop.mp3", std::ios::binary);
    const std::string pop(std::istreambuf_iterator<char>(popIn), {});
    // The temporary stream closes at the end of its statement, so the bytes are in the file before
    // its path is returned.
    const auto file = [&d](const std::string& name, const std::string& bytes) {
        std::ofstream(d + "/" + name, std::ios::binary) << bytes;
        return d + "/" + name;
    };
    // A WAV header claiming an hour over a second of sound (which plays that second), and the
    // same with no channels at all: a decoder would divide by zero.
    std::string lying;
    {
        writeSilence(d + "/second.wav", 1);
        std::ifstream in(d + "/second.wav", std::ios::binary);
        lying.assign(std::istreambuf_iterator<char>(in), {});
        // Offset 40 is the data chunk's size, the last field of the 44-byte header. It now claims
        // 28800000 bytes where 8000 follow.
        const std::uint32_t claimed = 8000u * 3600u;
        for (int i = 0; i < 4; ++i)
            lying[40 + static_cast<std::size_t>(i)] =
                static_cast<char>((claimed >> (8 * i)) & 0xff);
    }
    std::string noChannels = lying;
    // Offset 22 is the low byte of the channel count; the high byte is 0 already, so the count
    // becomes 0.
    noChannels[22] = 0;
    audio.playEffect(file("lying.wav", lying), 99, false, 1, 0, 1, 1);
    EXPECT_TRUE(audio.isEffectPlaying(99));
    std::filesystem::create_directories(d + "/folder.mp3");
    // Unlike lying.wav, this one really holds the hour its header claims.
    writeSilence(d + "/hour.wav", 3600);
    writeSilence(d + "/long.wav", 31);
    // The last two are not ordinary files: a directory with a sound's name, and a device that
    // never reaches an end, so reading it whole would not return.
    const std::vector<std::string> bad = {
        file("empty.mp3", ""),
        file("text.mp3", "not a sound at all\n"),
        file("cut.mp3", pop.substr(0, 40)),
        file("riff.wav", "RIFF\xff\xff\xff\xffWAVEgarbage"),
        file("nochannels.wav", noChannels),
        d + "/hour.wav",
        d + "/long.wav",
        d + "/folder.mp3",
        "/dev/zero",
    };
    unsigned id = 100;
    for (const std::string& path : bad) {
        SCOPED_TRACE(path);
        Log::clear();
        const auto start = std::chrono::steady_clock::now();
        // Both plays together have two seconds and one warning; the second must not add another.
        audio.playEffect(path, ++id, false, 1, 0, 1, 1);
        audio.playEffect(path, ++id, false, 1, 0, 1, 1);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "stalled";
        EXPECT_FALSE(audio.isEffectPlaying(id));
        EXPECT_EQ(Log::problemCount(), 1);
    }
    // As music too: the streaming decoder would divide by the missing channels.
    Log::clear();
    // The same bytes under a new name, since nochannels.wav has already had its warning as an
    // effect.
    audio.playMusic(file("nochannels_music.wav", noChannels), true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(Log::problemCount(), 1);
    std::printf("bad input, sounds: %zu kinds tried\n", bad.size() + 1);
    audio.close();
    std::filesystem::remove_all(d);
}

TEST(SdlAudioBackendNoDevice, FallsBackToSilenceWithOneLine) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    Log::clear();
    SdlAudioBackend audio;
    EXPECT_FALSE(audio.open());
    // Playing after a failed open() is allowed: these calls make no sound and add nothing to the
    // one line logged.
    audio.playMusic(std::string(HEARTH_TEST_DATA) + "/platform/demo_music.mp3", true);
    audio.playEffect(std::string(HEARTH_TEST_DATA) + "/platform/demo_pop.mp3", 1, false, 1, 0, 1,
                     1);
    EXPECT_FALSE(audio.isMusicPlaying());
    ASSERT_EQ(Log::entries().size(), 1u);
    EXPECT_NE(Log::entries()[0].line.find("no sound device"), std::string::npos);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(SdlAudioBackendNoDevice, LooksForASoundServerOrCardBeforeAskingSdl) {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(::testing::TempDir()) / "sound_output";
    // The test temp directory may outlive a run, and leftovers could make a case find an output it
    // did not create.
    fs::remove_all(root);
    // Plain one-byte files take the place of sockets and device nodes, so detection here rests on
    // their paths.
    auto touch = [&](const std::string& rel) {
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel).put('x');
    };
    touch("none/runtime/bus");
    touch("none/snd/controlC0");
    touch("none/snd/pcmC0D0c");  // a capture device only
    touch("pulse/runtime/pulse/native");
    touch("pipewire/runtime/pipewire-0");
    touch("alsa/snd/pcmC0D0p");
    const char* pulseServer = getenv("PULSE_SERVER");
    // Copied at once, because changing the environment may invalidate the pointer getenv returned.
    // The variable is then unset, as it alone would make the "none" case succeed.
    const std::string saved = pulseServer ? pulseServer : "";
    unsetenv("PULSE_SERVER");
    for (const auto& [dir, found] : {std::pair{"none", false}, std::pair{"pulse", true},
                                     std::pair{"pipewire", true}, std::pair{"alsa", true}}) {
        SCOPED_TRACE(dir);
        // A machine with /dev/dsp has an output whatever the directories hold, so there even
        // "none" expects true.
        EXPECT_EQ(SdlAudioBackend::soundOutputFound((root / dir / "runtime").string(),
                                                    (root / dir / "snd").string()),
                  found || fs::exists("/dev/dsp"));
    }
    setenv("PULSE_SERVER", "tcp:somewhere", 1);
    EXPECT_TRUE(SdlAudioBackend::soundOutputFound("", (root / "none/snd").string()));
    // The pointer, not the copy, tells an unset variable from an empty one; both leave `saved`
    // empty.
    if (pulseServer)
        setenv("PULSE_SERVER", saved.c_str(), 1);
    else
        unsetenv("PULSE_SERVER");
}

}  // namespace
}  // namespace hearth
