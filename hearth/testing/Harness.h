/// The headless test harness: a director on the virtual clock (1/60 s per frame), input in
/// design or view coordinates, node lookup by image name, and the recorded audio, URL,
/// host-call and log streams. One per test; its destructor resets the whole engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hearth/base/Log.h"
#include "hearth/input/KeyCode.h"
#include "hearth/math/Size.h"
#include "hearth/math/Vec2.h"

namespace hearth {
class AudioEngine;
class Director;
class HostRegistry;
class Node;
class Scene;
class UrlOpener;
}  // namespace hearth

namespace hearth::testing {

struct HarnessOptions {
    Size frameSize{1024, 768};
    /// Zero leaves the design resolution unset (the window as it is before a launch hook
    /// sets one): the design size then follows the frame.
    Size designSize{1024, 768};
    std::uint64_t seed = 1;
    /// Asset folders searched for images, plists and sounds.
    std::vector<std::string> searchPaths;
    /// Writable folder (settings, captures); empty: a fresh temporary folder, removed afterwards.
    std::string writableDir;
    bool echoLog = false;
};

class Harness {
public:
    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    Director& director() const;
    /// Runs `scene` as the first scene (it enters at once).
    void run(Scene* scene);

    // --- time ------------------------------------------------------------------------------
    void step(int frames = 1);
    /// Steps whole frames until `seconds` more have passed (rounded to the nearest frame).
    void advance(double seconds);
    double time() const;
    std::uint64_t frames() const;
    static constexpr float kFrame = 1.0f / 60.0f;

    // --- touches: design GL coordinates (origin bottom-left, y up) ---------------------------
    void press(Vec2 p, int id = 0);
    void move(Vec2 p, int id = 0);
    void release(Vec2 p, int id = 0);
    /// Press, one frame, release, one frame.
    void tap(Vec2 p, int id = 0);
    /// Press at `from`, a move every frame along the line, release at `to` after `seconds`.
    void drag(Vec2 from, Vec2 to, double seconds, int id = 0);
    /// Several fingers at once, in list order (the last one is the "last touch").
    void pressMany(const std::vector<int>& ids, const std::vector<Vec2>& points);
    void releaseMany(const std::vector<int>& ids, const std::vector<Vec2>& points);
    /// The same in view coordinates (design units, origin top-left, y down).
    void pressView(Vec2 p, int id = 0);
    void moveView(Vec2 p, int id = 0);
    void releaseView(Vec2 p, int id = 0);
    void tapView(Vec2 p, int id = 0);
    void dragView(Vec2 from, Vec2 to, double seconds, int id = 0);

    // --- keys ------------------------------------------------------------------------------
    void keyPress(KeyCode key);
    void keyRelease(KeyCode key);
    /// Press and release (no frame in between).
    void key(KeyCode key);

    // --- the running scene -------------------------------------------------------------------
    Scene* scene() const;
    /// The first child of the running scene (of the incoming scene during a transition).
    Node* topLayer() const;
    template <typename T>
    T* layer() const {
        return dynamic_cast<T*>(topLayer());
    }
    /// Topmost visible node showing `image`, or null.
    Node* find(const std::string& image) const;
    /// Every node showing `image`, visible or not, in draw order.
    std::vector<Node*> findAll(const std::string& image) const;
    /// The centre of the node's content rect in the scene's space (design GL coordinates).
    Vec2 centreOf(const Node* node) const;
    /// Taps the centre of the topmost visible node showing `image` (fails the test if none).
    void tapImage(const std::string& image);
    /// The running scene's type name, or the incoming one's during a transition.
    std::string sceneName() const;

    // --- recorded streams --------------------------------------------------------------------
    AudioEngine& audio() const;
    HostRegistry& host() const;
    UrlOpener& urls() const;
    const std::vector<LogEntry>& log() const;
    bool logContains(const std::string& text) const;
    /// Files of every effect played since the start (or `since` game seconds), in order.
    std::vector<std::string> effectsPlayed(double since = 0.0) const;
    int warnings() const;
    const std::string& writableDir() const { return writableDir_; }

private:
    Vec2 toView(Vec2 designGl) const;
    HarnessOptions options_;
    std::string writableDir_;
    bool ownsWritableDir_ = false;
};

}  // namespace hearth::testing
