/*
 * Tests the reading of input scripts, one timed event per line, into a list of events. The first
 * half checks the fields each kind of event fills and how the end time is worked out. The rest
 * feeds in faulty scripts and checks that parsing gives no script and that the error names the
 * file, the line and the cause.
 */
#include "hearth/runner/Script.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

TEST(Script, ParsesEveryEventKind) {
    const char* text = R"(# a comment line
0.5 tap 100 200
1   down @mainscreen_Play.png id=2   # trailing comment
1.25 move 10.5 20
1.5 up 10.5 20 id=2
2 drag 0 0 @"bowl with space.png" 0.75
3 key back
3 key 57
4 background
5 foreground
6 host resetviewscale 90
6 host saveShareCallback
7 dump out/state.json
7 screenshot shot.png
8 quit
)";
    ScriptError error;
    auto script = parseScript(text, "demo.script", error);
    ASSERT_TRUE(script) << error.describe();
    const auto& ev = script->events;
    ASSERT_EQ(ev.size(), 14u);

    EXPECT_EQ(ev[0].op, ScriptOp::Tap);
    EXPECT_EQ(ev[0].line, 2);
    EXPECT_DOUBLE_EQ(ev[0].time, 0.5);
    EXPECT_EQ(ev[0].target.pixels, Vec2(100, 200));
    // Touch 0 is the default when the line has no id.
    EXPECT_EQ(ev[0].touchId, 0);

    EXPECT_EQ(ev[1].op, ScriptOp::Down);
    EXPECT_EQ(ev[1].target.image, "mainscreen_Play.png");
    EXPECT_EQ(ev[1].touchId, 2);

    EXPECT_EQ(ev[3].op, ScriptOp::Up);
    EXPECT_EQ(ev[3].touchId, 2);

    EXPECT_EQ(ev[4].op, ScriptOp::Drag);
    EXPECT_EQ(ev[4].target.pixels, Vec2(0, 0));
    // The quotes let an image name contain spaces; they are not part of the name.
    EXPECT_EQ(ev[4].dragEnd.image, "bowl with space.png");
    EXPECT_DOUBLE_EQ(ev[4].duration, 0.75);

    // A key can be given by name or by number: "back" becomes 6, while 57 is taken as written.
    EXPECT_EQ(ev[5].keyCode, 6);
    EXPECT_EQ(ev[6].keyCode, 57);
    EXPECT_EQ(ev[7].op, ScriptOp::Background);
    EXPECT_EQ(ev[8].op, ScriptOp::Foreground);
    EXPECT_EQ(ev[9].name, "resetviewscale");
    EXPECT_EQ(ev[9].argument, std::optional<std::string>("90"));
    // No argument is kept apart from an empty one: the optional has no value.
    EXPECT_FALSE(ev[10].argument);
    EXPECT_EQ(ev[11].name, "out/state.json");
    EXPECT_EQ(ev[12].op, ScriptOp::Screenshot);
    EXPECT_EQ(ev[13].op, ScriptOp::Quit);
    EXPECT_EQ(ev[13].line, 15);
    EXPECT_DOUBLE_EQ(script->endTime(), 8.0);
}

TEST(Script, DragEndCountsTowardsTheEnd) {
    ScriptError error;
    auto script = parseScript("1 drag 0 0 10 10 5\n2 tap 1 1\n", "s", error);
    ASSERT_TRUE(script);
    // The drag starts at 1 and lasts 5 seconds, so it ends at 6, after the tap at 2 that is the
    // last line of the script.
    EXPECT_DOUBLE_EQ(script->endTime(), 6.0);
}

TEST(Script, MalformedLinesNameTheirLine) {
    struct Case {
        const char* line;
        const char* message;  // a part of the expected message
    };
    // Each row has one mistake: a part missing, a part that cannot be read, or a part too many.
    // Only a piece of the message is compared, so its wording can change around that piece.
    const Case cases[] = {
        {"abc tap 1 2", "bad time 'abc'"},
        {"-1 tap 1 2", "bad time"},
        {"1", "missing event"},
        {"1 tapp 1 2", "unknown event 'tapp'"},
        {"1 tap", "missing target"},
        {"1 tap 10", "needs a Y"},
        {"1 tap x y", "bad target 'x'"},
        {"1 tap @", "image file name"},
        {"1 tap 1 2 3", "unexpected '3'"},
        {"1 tap 1 2 id=x", "bad touch id"},
        {"1 drag 0 0 1 1", "duration"},
        {"1 drag 0 0 1 1 -2", "duration"},
        {"1 key", "key needs"},
        {"1 key escape", "bad key 'escape'"},
        {"1 host", "entry name"},
        {"1 host a b c", "unexpected 'c'"},
        {"1 dump", "file name"},
        {"1 quit now", "unexpected 'now'"},
        {"1 tap @\"open", "unterminated quote"},
    };
    for (const Case& c : cases) {
        ScriptError error;
        const std::string text = "# header\n0 tap 1 1\n" + std::string(c.line) + "\n";
        EXPECT_FALSE(parseScript(text, "bad.script", error)) << c.line;
        EXPECT_EQ(error.line, 3) << c.line;
        EXPECT_NE(error.describe().find("bad.script:3: "), std::string::npos) << error.describe();
        EXPECT_NE(error.message.find(c.message), std::string::npos)
            << c.line << " -> " << error.message;
    }
}

TEST(Script, TimesMustNotGoBackwards) {
    ScriptError error;
    // Equal times are fine, as the two keys at 3 in the first test show; only a step back is
    // refused, and the error names the later line.
    EXPECT_FALSE(parseScript("2 tap 1 1\n1 tap 1 1\n", "s", error));
    EXPECT_EQ(error.line, 2);
}

TEST(Script, UnknownHostEntryIsRejectedWhenTheEntriesAreKnown) {
    // The check is optional. Without it, as in the tests above, host names are accepted unchecked.
    const HostEntryCheck known = [](const std::string& n) { return n == "volumeOff"; };
    ScriptError error;
    EXPECT_TRUE(parseScript("1 host volumeOff\n", "s", error, known));
    // The first line is valid, so the error must belong to the second, where the name lacks its
    // last letter.
    EXPECT_FALSE(parseScript("1 host volumeOff\n2 host volumeOf\n", "s", error, known));
    EXPECT_EQ(error.line, 2);
    EXPECT_NE(error.message.find("unknown host entry 'volumeOf'"), std::string::npos);
}

TEST(Script, MissingFileIsAnError) {
    ScriptError error;
    EXPECT_FALSE(loadScript("/nonexistent/x.script", error));
    EXPECT_NE(error.describe().find("/nonexistent/x.script"), std::string::npos);
}

}  // namespace
}  // namespace hearth
