/*
 * Checks the audio facade without a sound device: FakeBackend turns each call it receives into a
 * line of text, and the tests compare those lines with the records AudioEngine keeps itself. Time
 * comes from GameClock, which moves only when a test advances it, so timestamps can be compared
 * exactly. Files are looked up in a temporary folder that holds three known names; other names
 * count as missing. The engine is a singleton, so the fixture installs a fresh backend before each
 * test and destroys the engine afterwards.
 */
#include "hearth/services/AudioEngine.h"

#include <gtest/gtest.h>

#include <fstream>

#include "hearth/base/FileUtils.h"
#include "hearth/base/GameClock.h"
#include "hearth/base/Log.h"
#include "tests/hearth/base/FileTestSupport.h"

namespace hearth {
namespace {

/// Writes each backend call as one line, e.g. "playEffect <dir>/tap.mp3 id=1 loop=0 vol=1".
class FakeBackend : public AudioBackend {
public:
    // The vector is borrowed and must outlive the backend. Passing false for opens imitates a
    // device that cannot be opened.
    explicit FakeBackend(std::vector<std::string>* out, bool opens = true)
        : out_(out), opens_(opens) {}
    bool open() override {
        // Logged before the result is returned, so a refused open shows up too.
        add("open");
        return opens_;
    }
    void close() override { add("close"); }
    void playMusic(const std::string& path, bool loop) override {
        add("playMusic " + path + " loop=" + std::to_string(loop));
    }
    void stopMusic() override { add("stopMusic"); }
    void pauseMusic() override { add("pauseMusic"); }
    void resumeMusic() override { add("resumeMusic"); }
    void setMusicVolume(float v) override { add("setMusicVolume " + num(v)); }
    void playEffect(const std::string& path, unsigned id, bool loop, float pitch, float pan,
                    float gain, float volume) override {
        add("playEffect " + path + " id=" + std::to_string(id) + " loop=" + std::to_string(loop) +
            " pitch=" + num(pitch) + " pan=" + num(pan) + " gain=" + num(gain) +
            " vol=" + num(volume));
    }
    void stopEffect(unsigned id) override { add("stopEffect " + std::to_string(id)); }
    void pauseEffect(unsigned id) override { add("pauseEffect " + std::to_string(id)); }
    void resumeEffect(unsigned id) override { add("resumeEffect " + std::to_string(id)); }
    void pauseAllEffects() override { add("pauseAllEffects"); }
    void resumeAllEffects() override { add("resumeAllEffects"); }
    void stopAllEffects() override { add("stopAllEffects"); }
    void setEffectsVolume(float v) override { add("setEffectsVolume " + num(v)); }
    void preload(const std::string& path) override { add("preload " + path); }
    void unload(const std::string& path) override { add("unload " + path); }

private:
    // %g drops trailing zeros and keeps six significant digits, so 1.0f prints as "1" and 0.8f as
    // "0.8" despite its float error.
    static std::string num(float v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
        return buf;
    }
    void add(std::string s) { out_->push_back(std::move(s)); }
    std::vector<std::string>* out_;
    bool opens_;
};

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEchoToStderr(false);
        Log::clear();
        GameClock::reset();
        // The content does not matter, because FakeBackend logs paths and never reads the files.
        // Only their existence counts; one name contains a space.
        for (const char* name : {"bg_sound.mp3", "tap button.mp3", "Appri_vocal_1.mp3"}) {
            std::ofstream(dir_.file(name)) << "sound";
        }
        FileUtils::getInstance()->setSearchPaths({dir_.path().string()});
        audio_ = AudioEngine::getInstance();
        // Installing a backend opens it, so the log is cleared next and each test starts from an
        // empty list.
        audio_->setBackend(std::make_unique<FakeBackend>(&backend_));
        backend_.clear();
    }
    void TearDown() override {
        // Destroyed here, while backend_ still exists, because the installed backend writes to
        // that vector.
        AudioEngine::destroyInstance();
        FileUtils::destroyInstance();
        GameClock::reset();
        Log::clear();
        Log::setEchoToStderr(true);
    }
    std::string path(const std::string& name) const { return dir_.file(name); }

    testing_support::TempDir dir_;
    AudioEngine* audio_ = nullptr;
    std::vector<std::string> backend_;
};

TEST_F(AudioEngineTest, EffectsGetIncreasingIdsAndReachTheBackendResolved) {
    // Moves the clock off zero so that the recorded time of 0.25 cannot be mistaken for a default.
    GameClock::advance(0.25);
    const unsigned a = audio_->playEffect("tap button.mp3");
    const unsigned b = audio_->playEffect("Appri_vocal_1.mp3", true, 1.5f, -0.5f, 0.8f);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    // The first call shows the defaults for loop, pitch, pan and gain. The backend gets the full
    // path, while the record checked below keeps the name the game asked for.
    EXPECT_EQ(backend_, (std::vector<std::string>{
                            "playEffect " + path("tap button.mp3") +
                                " id=1 loop=0 pitch=1 pan=0 gain=1 vol=1",
                            "playEffect " + path("Appri_vocal_1.mp3") +
                                " id=2 loop=1 pitch=1.5 pan=-0.5 gain=0.8 vol=1",
                        }));
    ASSERT_EQ(audio_->effects().size(), 2u);
    const AudioEffectRecord& r = audio_->effects()[1];
    EXPECT_EQ(r.time, 0.25);
    EXPECT_EQ(r.file, "Appri_vocal_1.mp3");
    EXPECT_TRUE(r.loop);
    EXPECT_TRUE(r.found);
    EXPECT_FALSE(r.stoppedAt.has_value());
    EXPECT_EQ(Log::problemCount(), 0);
}

TEST_F(AudioEngineTest, MissingFileIsRecordedWarnedOnceAndNotPlayed) {
    const unsigned a = audio_->playEffect("nope.mp3");
    // A repeat still gets its own id and record, but no second warning.
    const unsigned b = audio_->playEffect("nope.mp3");
    // Stopping an effect that never sounded marks its record and sends nothing to the backend.
    audio_->stopEffect(a);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_TRUE(backend_.empty());
    ASSERT_EQ(audio_->effects().size(), 2u);
    EXPECT_FALSE(audio_->effects()[0].found);
    EXPECT_TRUE(audio_->effects()[0].stoppedAt.has_value());
    EXPECT_EQ(Log::problemCount(), 1);

    audio_->playBackgroundMusic("missing_tune.mp3", true);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());  // the game cannot tell
    // The request ends the previous track even though there is nothing to play in its place.
    EXPECT_EQ(backend_, std::vector<std::string>{"stopMusic"});
    // Warnings are held back per file, so a different missing name adds a second one.
    EXPECT_EQ(Log::problemCount(), 2);
}

TEST_F(AudioEngineTest, StoppingMarksEffectsWithGameTime) {
    const unsigned a = audio_->playEffect("tap button.mp3");
    const unsigned b = audio_->playEffect("tap button.mp3");
    const unsigned c = audio_->playEffect("tap button.mp3");
    GameClock::advance(1.0);
    audio_->stopEffect(b);
    audio_->stopEffect(b);    // twice: no second stop reaches the device
    audio_->stopEffect(999);  // unknown: harmless
    GameClock::advance(0.5);
    // Marks what is still live: a and c get 1.0 + 0.5 = 1.5, while b keeps its earlier 1.0.
    audio_->stopAllEffects();

    EXPECT_EQ(audio_->findEffect(a)->stoppedAt, 1.5);
    EXPECT_EQ(audio_->findEffect(b)->stoppedAt, 1.0);
    EXPECT_EQ(audio_->findEffect(c)->stoppedAt, 1.5);
    EXPECT_EQ(audio_->findEffect(999), nullptr);
    // Drops the three playEffect lines, leaving only the stop calls to compare.
    backend_.erase(backend_.begin(), backend_.begin() + 3);
    EXPECT_EQ(backend_, (std::vector<std::string>{"stopEffect 2", "stopAllEffects"}));
}

TEST_F(AudioEngineTest, EffectsVolumeAppliesToPlayingAndLaterEffects) {
    audio_->playEffect("tap button.mp3");
    audio_->setEffectsVolume(0.0f);
    audio_->playEffect("tap button.mp3");
    audio_->setEffectsVolume(1.5f);  // clamped
    EXPECT_EQ(audio_->getEffectsVolume(), 1.0f);
    // A record keeps the volume in force when its effect started, so later changes do not rewrite
    // it: 1 for the first, 0 for the second.
    EXPECT_EQ(audio_->effects()[0].volume, 1.0f);
    EXPECT_EQ(audio_->effects()[1].volume, 0.0f);
    // Index 0 is the first playEffect; the volume change is sent on at once so that it reaches
    // sounds already playing.
    EXPECT_EQ(backend_[1], "setEffectsVolume 0");
    EXPECT_NE(backend_[2].find("vol=0"), std::string::npos) << backend_[2];
    EXPECT_EQ(backend_[3], "setEffectsVolume 1");
}

TEST_F(AudioEngineTest, MusicStateFollowsCalls) {
    // Set before any track exists, and still in force when one starts.
    audio_->setBackgroundMusicVolume(0.5f);
    audio_->playBackgroundMusic("bg_sound.mp3", true);
    // A copy, so it shows the state at this moment and does not follow the calls below.
    AudioMusicState m = audio_->music();
    EXPECT_EQ(m.file, "bg_sound.mp3");
    EXPECT_TRUE(m.loop && m.playing && !m.paused);
    EXPECT_EQ(m.volume, 0.5f);
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());

    audio_->pauseBackgroundMusic();
    EXPECT_TRUE(audio_->music().paused);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    audio_->resumeBackgroundMusic();
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    audio_->setBackgroundMusicVolume(0.0f);  // "off" is volume 0, the track keeps going
    EXPECT_TRUE(audio_->isBackgroundMusicPlaying());
    // Stopping clears the file name, whereas pausing leaves the track in place for a resume.
    audio_->stopBackgroundMusic();
    EXPECT_EQ(audio_->music().file, "");
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    // The full list also proves what is absent: volume 0 neither stops nor restarts the track.
    EXPECT_EQ(backend_, (std::vector<std::string>{
                            "setMusicVolume 0.5", "playMusic " + path("bg_sound.mp3") + " loop=1",
                            "pauseMusic", "resumeMusic", "setMusicVolume 0", "stopMusic"}));
}

TEST_F(AudioEngineTest, PauseAndResumeAllTrackLiveEffects) {
    const unsigned a = audio_->playEffect("tap button.mp3");
    const unsigned b = audio_->playEffect("tap button.mp3");
    // Stopped before the pause, so a must not be flagged as paused; only live effects are.
    audio_->stopEffect(a);
    audio_->pauseAllEffects();
    EXPECT_FALSE(audio_->findEffect(a)->paused);
    EXPECT_TRUE(audio_->findEffect(b)->paused);
    audio_->resumeAllEffects();
    EXPECT_FALSE(audio_->findEffect(b)->paused);
    // The same flag follows the calls for a single effect.
    audio_->pauseEffect(b);
    EXPECT_TRUE(audio_->findEffect(b)->paused);
    audio_->resumeEffect(b);
    EXPECT_FALSE(audio_->findEffect(b)->paused);
}

TEST_F(AudioEngineTest, EndStopsEverythingUntilTheNextSoundReopens) {
    audio_->playBackgroundMusic("bg_sound.mp3", true);
    const unsigned a = audio_->playEffect("tap button.mp3", true);
    backend_.clear();
    GameClock::advance(2.0);
    audio_->end();
    // Order matters here: sounds are stopped first and the device is closed last.
    EXPECT_EQ(backend_, (std::vector<std::string>{"stopAllEffects", "stopMusic", "close"}));
    EXPECT_EQ(audio_->findEffect(a)->stoppedAt, 2.0);
    EXPECT_FALSE(audio_->isBackgroundMusicPlaying());
    EXPECT_TRUE(audio_->hasEnded());

    // Calls other than playing reach no device after a shutdown.
    backend_.clear();
    audio_->setEffectsVolume(0.3f);
    audio_->stopAllEffects();
    EXPECT_TRUE(backend_.empty());
    // The volume is remembered although no device heard it, ready for the next open.
    EXPECT_EQ(audio_->getEffectsVolume(), 0.3f);

    // A new application after the shutdown plays again, at the volumes set meanwhile.
    const unsigned b = audio_->playEffect("tap button.mp3");
    // Ids carry on across the shutdown, so an old id can never name a new effect.
    EXPECT_EQ(b, a + 1);
    EXPECT_FALSE(audio_->hasEnded());
    // Only the first and last lines are checked, as volume calls may come between open and play.
    ASSERT_GE(backend_.size(), 2u);
    EXPECT_EQ(backend_.front(), "open");
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(backend_.back().rfind("playEffect", 0), 0u);
}

TEST_F(AudioEngineTest, CallLogHasTimeNameAndArguments) {
    GameClock::advance(0.5);
    // All arguments are given, so the logged text below shows each one: booleans as words, floats
    // without trailing zeros.
    audio_->playEffect("tap button.mp3", false, 1.0f, 0.0f, 1.0f);
    audio_->setBackgroundMusicVolume(0.3f);
    audio_->preloadEffect("Appri_vocal_1.mp3");
    audio_->unloadEffect("Appri_vocal_1.mp3");
    const auto& calls = audio_->calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].time, 0.5);
    EXPECT_EQ(calls[0].call, "playEffect");
    EXPECT_EQ(calls[0].args, "tap button.mp3, false, 1, 0, 1");
    EXPECT_EQ(calls[1].call, "setBackgroundMusicVolume");
    EXPECT_EQ(calls[1].args, "0.3");
    // Indices 0 and 1 are the playEffect and setMusicVolume lines. Preload and unload get the
    // resolved path, as playing does.
    EXPECT_EQ(backend_[2], "preload " + path("Appri_vocal_1.mp3"));
    EXPECT_EQ(backend_[3], "unload " + path("Appri_vocal_1.mp3"));
}

TEST_F(AudioEngineTest, BackendThatCannotOpenFallsBackToSilence) {
    std::vector<std::string> dead;
    audio_->setBackgroundMusicVolume(0.5f);
    audio_->setBackend(std::make_unique<FakeBackend>(&dead, /*opens=*/false));
    // No volume line follows, though one was set just before: a backend that refuses to open gets
    // no further calls.
    EXPECT_EQ(dead, std::vector<std::string>{"open"});
    // The backend says why in its own line; no second one from the facade.
    EXPECT_EQ(Log::problemCount(), 0);
    // The game still gets its record, but the failed backend hears nothing.
    audio_->playEffect("tap button.mp3");
    EXPECT_EQ(dead.size(), 1u);
    EXPECT_EQ(audio_->effects().size(), 1u);
}

}  // namespace
}  // namespace hearth
