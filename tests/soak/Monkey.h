/// Random input for the soak: taps and drags on what the scene shows and anywhere, several
/// fingers at once, stray and burst touches, keys, the app going away and back, and hostile
/// host calls, delivered frame by frame through the runner's script sink. Times are game
/// seconds; points are view coordinates of the 1024 x 768 window.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "hearth/math/Vec2.h"

namespace hearth {
class Node;
class ScriptSink;
}  // namespace hearth

namespace soak {

class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    /// One frame's input at game time `now`, into `scene` (the one the game is in).
    void frame(double now, hearth::Node* scene, hearth::ScriptSink& sink);
    /// Lifts every finger still down and brings the app back, before an episode ends.
    void release(hearth::ScriptSink& sink);

    /// How many of each kind of input went in, by name.
    const std::map<std::string, std::uint64_t>& counts() const { return counts_; }

private:
    struct Gesture {
        int id = 0;
        hearth::Vec2 from, to;
        double start = 0.0, duration = 0.0;
    };
    bool chance(double perSecond);
    double uniform(double lo, double hi);
    int pick(int n);
    hearth::Vec2 anywhere();
    /// The centre of a random visible node that shows an image, on screen; false if none.
    bool somethingShown(hearth::Node* scene, hearth::Vec2& p);
    void startGesture(hearth::ScriptSink& sink, hearth::Vec2 from, hearth::Vec2 to, double duration,
                      double now);
    void continueGestures(double now, hearth::ScriptSink& sink);
    void host(hearth::ScriptSink& sink);
    void count(const char* kind, std::uint64_t n = 1) { counts_[kind] += n; }

    std::mt19937_64 random_;
    std::vector<Gesture> gestures_;
    int nextId_ = 0;
    bool inBackground_ = false;
    double foregroundAt_ = 0.0;
    std::map<std::string, std::uint64_t> counts_;
};

}  // namespace soak
