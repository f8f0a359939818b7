/*
 * Drives the script player frame by frame with made-up times and compares what it delivers with a
 * list of expected lines. A script text is parsed, the player hands its due events to a recording
 * sink, and the sink notes each call with the current frame time. Nothing depends on a real clock,
 * so the results are the same on each run.
 */
#include "hearth/runner/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace hearth {
namespace {

/// Records what the player does as "t:what" lines; images resolve from a small table.
class RecordingSink : public ScriptSink {
public:
    // The sink is not told the time by its calls; the test has to set this before each deliver, or
    // the records carry the previous frame's time.
    double now = 0.0;
    std::vector<std::string> calls;

    bool resolve(const ScriptTarget& t, Vec2& p) override {
        if (!t.isImage()) {
            p = t.pixels;
            return true;
        }
        // One known image with a fixed position; another name fails to resolve, which is how a
        // test provokes a failure.
        if (t.image != "play.png")
            return false;
        p = Vec2(50, 60);
        return true;
    }
    void touchDown(int id, const Vec2& p) override { add("down", id, p); }
    void touchMove(int id, const Vec2& p) override { add("move", id, p); }
    void touchUp(int id, const Vec2& p) override { add("up", id, p); }
    void key(int code) override { add("key " + std::to_string(code)); }
    void background() override { add("background"); }
    void foreground() override { add("foreground"); }
    void quit() override { add("quit"); }
    void host(const std::string& e, const std::optional<std::string>& a) override {
        // The argument is added only when present, so "host volumeOn" leaves no trailing space.
        add("host " + e + (a ? " " + *a : ""));
    }
    void dump(const std::string& f) override { add("dump " + f); }
    void screenshot(const std::string& f) override { add("screenshot " + f); }

private:
    void add(const std::string& what) {
        std::ostringstream s;
        // Default stream formatting rounds to six digits, so frame 3, whose time is
        // 0.30000000000000004 in binary, is recorded as "0.3".
        s << now << ":" << what;
        calls.push_back(s.str());
    }
    void add(const char* what, int id, const Vec2& p) {
        std::ostringstream s;
        s << what << " " << id << " " << p.x << "," << p.y;
        add(s.str());
    }
};

Script parse(const char* text) {
    ScriptError error;
    auto script = parseScript(text, "t.script", error);
    EXPECT_TRUE(script) << error.describe();
    return *script;
}

/// Plays at 10 frames per second (easy numbers) until the player finishes.
std::vector<std::string> play(const char* text, int maxFrames = 100) {
    ScriptPlayer player(parse(text));
    RecordingSink sink;
    // The frame limit ends the loop for a player that never finishes; the check after the loop
    // then reports it.
    for (int frame = 0; frame < maxFrames && !player.finished(); ++frame) {
        // Multiplied instead of summed up, so rounding errors do not pile up over the frames.
        sink.now = frame * 0.1;
        EXPECT_TRUE(player.deliver(sink.now, sink));
    }
    EXPECT_TRUE(player.finished());
    return sink.calls;
}

TEST(ScriptPlayer, DeliversEachEventInTheFirstFrameAtOrAfterItsTime) {
    // Frames fall on 0, 0.1, 0.2, 0.3, so the event at 0.25 waits for 0.3 and shares that frame
    // with the two lines after it, still in file order. The name "back" arrives as key code 6.
    const auto calls = play("0 key back\n0.25 host volumeOn\n0.3 dump a.json\n0.3 quit\n");
    const std::vector<std::string> expected = {"0:key 6", "0.3:host volumeOn", "0.3:dump a.json",
                                               "0.3:quit"};
    EXPECT_EQ(calls, expected);
}

TEST(ScriptPlayer, TapLiftsOneFrameLater) {
    // Two taps in one frame: both go down before either lifts, and each lift repeats its own touch
    // id and position.
    const auto calls = play("0.1 tap 5 6 id=3\n0.1 tap @play.png\n");
    const std::vector<std::string> expected = {"0.1:down 3 5,6", "0.1:down 0 50,60", "0.2:up 3 5,6",
                                               "0.2:up 0 50,60"};
    EXPECT_EQ(calls, expected);
}

TEST(ScriptPlayer, DragMovesEveryFrameAlongTheLine) {
    // A frame is a quarter of the 0.4 seconds, so each move covers a quarter of the way to (50,
    // 60): 12.5 and 15. The last frame delivers the end point as a move before the lift.
    const auto calls = play("0 drag 0 0 @play.png 0.4\n");
    const std::vector<std::string> expected = {"0:down 0 0,0",     "0.1:move 0 12.5,15",
                                               "0.2:move 0 25,30", "0.3:move 0 37.5,45",
                                               "0.4:move 0 50,60", "0.4:up 0 50,60"};
    EXPECT_EQ(calls, expected);
}

TEST(ScriptPlayer, EventsWaitForThePlayersTurnInFileOrder) {
    // A later line never overtakes an earlier one, and a gesture's later steps come before
    // new lines of the same frame.
    const auto calls = play("0 drag 0 0 10 0 0.1\n0.1 down 1 1\n");
    const std::vector<std::string> expected = {"0:down 0 0,0", "0.1:move 0 10,0", "0.1:up 0 10,0",
                                               "0.1:down 0 1,1"};
    EXPECT_EQ(calls, expected);
}

TEST(ScriptPlayer, UnresolvedImageStopsAtItsLine) {
    ScriptPlayer player(parse("0 tap 1 1\n0.5 tap @missing.png\n1 quit\n"));
    RecordingSink sink;
    EXPECT_TRUE(player.deliver(0.0, sink));
    // The next frame comes at 0.5, so the lift of the first tap and the failing line fall into the
    // same frame.
    sink.now = 0.5;
    EXPECT_FALSE(player.deliver(0.5, sink));
    ASSERT_NE(player.failedEvent(), nullptr);
    EXPECT_EQ(player.failedEvent()->line, 2);
    EXPECT_FALSE(player.deliver(1.0, sink));  // nothing more after a failure
    // The pending lift was still delivered before the failure, and neither the failing tap nor the
    // quit left a record.
    EXPECT_EQ(sink.calls.back(), "0.5:up 0 1,1");
}

}  // namespace
}  // namespace hearth
