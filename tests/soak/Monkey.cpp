/*
 * Plays random input into a script sink: taps, drags, stray touches, keys, trips to the background
 * and host callbacks. Each call of frame() first moves or lifts the fingers already down, then
 * draws afresh for each kind of input; while in the background it draws nothing new. Fingers stay
 * in gestures_ from touchDown to touchUp, and release() lifts those still down at the end of a
 * run. Choices come from the one generator random_, so adding, dropping or reordering a draw
 * changes what follows for the same seed.
 */
#include "tests/soak/Monkey.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include "hearth/director/Director.h"
#include "hearth/runner/ScriptPlayer.h"
#include "hearth/scene/Node.h"
#include "hearth/scene/NodeLookup.h"

namespace soak {

namespace {

// Rates in this code are per second and are turned into chances for a step of this length, so
// frame() should run once per 1/60 s.
constexpr double kFrame = 1.0 / 60.0;
constexpr float kWidth = 1024.0f, kHeight = 768.0f;

/// Banner heights a host or ad network might report, sensible and not, as script text.
const char* const kBannerHeights[] = {"0",   "1",   "60",  "90",   "384",  "500", "719",
                                      "720", "767", "768", "769",  "5000", "-5",  "nan",
                                      "inf", "abc", "",    "1e30", "1e-30"};

/// The host's entry points with no argument.
const char* const kHostEntries[] = {
    "resetviewscale1", "rewardAdSuccessCallback", "rewardAdFailedCallback", "volumeOff",
    "volumeOn",        "saveShareCallback",       "initScaleVal",           "initStartApp"};

// Collects in tree order. A hidden node hides its whole subtree, so the walk stops there, while a
// visible node without an image is only passed through.
void visibleImages(hearth::Node* node, std::vector<hearth::Node*>& out) {
    if (!node->isVisible())
        return;
    if (!node->getImageFile().empty())
        out.push_back(node);
    for (hearth::Node* child : node->getChildren())
        visibleImages(child, out);
}

}  // namespace

// A rate of 1.2 gives 1.2 / 60 = 0.02 per frame. The cap keeps the probability valid: rates above
// 60 mean every frame.
bool Monkey::chance(double perSecond) {
    return std::bernoulli_distribution(std::min(1.0, perSecond * kFrame))(random_);
}

double Monkey::uniform(double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random_);
}

// Gives 0 to n - 1, so n must be at least 1.
int Monkey::pick(int n) {
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

hearth::Vec2 Monkey::anywhere() {
    // A little past the edges too: a finger slides off the screen.
    return {static_cast<float>(uniform(-20.0, kWidth + 20.0)),
            static_cast<float>(uniform(-20.0, kHeight + 20.0))};
}

// Picks the centre of a random visible picture, in the coordinates that touches use. Returns false
// and leaves p alone when there is no scene or no centre lies on the screen.
bool Monkey::somethingShown(hearth::Node* scene, hearth::Vec2& p) {
    if (!scene)
        return false;
    std::vector<hearth::Node*> shown;
    visibleImages(scene, shown);
    std::vector<hearth::Vec2> onScreen;
    for (hearth::Node* node : shown) {
        const hearth::Vec2 v =
            hearth::Director::getInstance()->convertToUI(hearth::worldCentre(*node, scene));
        if (v.x >= 0 && v.x <= kWidth && v.y >= 0 && v.y <= kHeight)
            onScreen.push_back(v);
    }
    // pick() has no valid range for an empty list.
    if (onScreen.empty())
        return false;
    p = onScreen[static_cast<std::size_t>(pick(static_cast<int>(onScreen.size())))];
    return true;
}

// Ids run 0 to 4 and round again, clear of the stray touches (10 to 29, 100000 and up) and the
// bursts (40 and up). A sixth gesture takes the first one's id again, even if that finger is still
// down.
void Monkey::startGesture(hearth::ScriptSink& sink, hearth::Vec2 from, hearth::Vec2 to,
                          double duration, double now) {
    const int id = nextId_;
    nextId_ = (nextId_ + 1) % 5;
    sink.touchDown(id, from);
    gestures_.push_back({id, from, to, now, duration});
}

void Monkey::continueGestures(double now, hearth::ScriptSink& sink) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < gestures_.size(); ++i) {
        const Gesture g = gestures_[i];
        // A drag of 0.5 s from x = 100 to x = 300 is at t = 0.5 and x = 200 after 0.25 s. A
        // duration of 0 is a tap: it skips the division and ends at once, without a move.
        const double t = g.duration > 0 ? std::min(1.0, (now - g.start) / g.duration) : 1.0;
        const hearth::Vec2 p = g.from + (g.to - g.from) * static_cast<float>(t);
        if (g.duration > 0)
            sink.touchMove(g.id, p);
        if (t >= 1.0) {
            sink.touchUp(g.id, p);
        } else {
            // Unfinished gestures slide down over finished ones in the same vector. kept never
            // passes i, so nothing unread is overwritten.
            gestures_[kept++] = g;
        }
    }
    gestures_.resize(kept);
}

void Monkey::host(hearth::ScriptSink& sink) {
    if (pick(2) == 0) {
        const int n = static_cast<int>(std::size(kBannerHeights));
        sink.host("resetviewscale", std::string(kBannerHeights[pick(n)]));
        count("host banner report");
    } else {
        const int n = static_cast<int>(std::size(kHostEntries));
        // nullopt means no argument at all, which differs from the empty string among the banner
        // heights.
        sink.host(kHostEntries[pick(n)], std::nullopt);
        count("host callback");
    }
}

void Monkey::frame(double now, hearth::Node* scene, hearth::ScriptSink& sink) {
    // Runs before the new draws, so a tap put down in this frame is lifted in the next. It also
    // runs in the background, where fingers go on moving and lifting.
    continueGestures(now, sink);
    if (inBackground_) {
        if (now >= foregroundAt_) {
            sink.foreground();
            inBackground_ = false;
        }
        return;  // nothing reaches an app in the background but its host
    }
    hearth::Vec2 a, b;
    if (chance(1.2) && somethingShown(scene, a)) {
        startGesture(sink, a, a, 0.0, now);
        count("tap on a picture");
    }
    if (chance(0.4)) {
        startGesture(sink, anywhere(), anywhere(), 0.0, now);
        count("tap anywhere");
    }
    if (chance(0.5) && somethingShown(scene, a)) {
        // The target is drawn first, then replaced by a random point one time in four. It may be
        // the very picture the drag began on.
        if (!somethingShown(scene, b) || pick(4) == 0)
            b = anywhere();
        startGesture(sink, a, b, uniform(0.1, 1.5), now);
        count("drag from a picture");
    }
    if (chance(0.1)) {
        startGesture(sink, anywhere(), anywhere(), uniform(0.05, 3.0), now);
        count("drag anywhere");
    }
    if (chance(0.05)) {
        // Several fingers landing in the same frame.
        const int fingers = 2 + pick(4);
        // Two to five fingers, no more than there are ids, so those of one group never share an
        // id.
        for (int i = 0; i < fingers; ++i)
            startGesture(sink, anywhere(), anywhere(), uniform(0.0, 1.0), now);
        count("several fingers");
    }
    if (chance(0.03)) {
        // Ends and moves of fingers that never went down, and ids far out of range.
        const int id = pick(3) == 0 ? 100000 + pick(1000) : 10 + pick(20);
        if (pick(2) == 0) {
            sink.touchMove(id, anywhere());
        } else {
            sink.touchUp(id, anywhere());
        }
        count("stray touch");
    }
    if (chance(0.004)) {
        // A hundred and more taps in one frame.
        const int taps = 50 + pick(500);
        // Between 50 and 549 taps, each down and up at once, so none of them enters gestures_.
        for (int i = 0; i < taps; ++i) {
            const hearth::Vec2 p = anywhere();
            sink.touchDown(40 + i, p);
            sink.touchUp(40 + i, p);
        }
        count("burst of taps", static_cast<std::uint64_t>(taps));
    }
    if (chance(1.0 / 45.0)) {
        sink.key(6);
        count("back key");
    }
    if (chance(0.01)) {
        sink.key(pick(200));
        count("other key");
    }
    if (chance(0.004)) {
        sink.background();
        inBackground_ = true;
        foregroundAt_ = now + uniform(0.2, 20.0);
        count("background and back");
    }
    // Still reached in the frame that has just gone to the background, so a host call can directly
    // follow background().
    if (chance(0.04)) {
        host(sink);
    }
}

// Fingers lift at their targets, however far they had got. Calling it again sends nothing, since
// both the list and the flag are cleared.
void Monkey::release(hearth::ScriptSink& sink) {
    for (const Gesture& g : gestures_)
        sink.touchUp(g.id, g.to);
    gestures_.clear();
    if (inBackground_)
        sink.foreground();
    inBackground_ = false;
}

}  // namespace soak
