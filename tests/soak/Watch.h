/// The soak's watch that no scene is left without a way forward: each frame it checks that
/// the scene has at least half the window's height, that a touch lock, a transition, the
/// rate popup's flag or the splash never outstay their longest rightful time, and that no
/// scene keeps the player for minutes of random input. Records what it finds and how long
/// each thing lasted at most. Game seconds; time in the background (when nothing runs) does
/// not count.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace soak {

class Watch {
public:
    struct Problem {
        double time = 0.0;
        std::string scene, what;
    };
    /// The longest rightful times.
    static constexpr double kMaxTouchLock = 30.0;
    static constexpr double kMaxTransition = 2.0;
    static constexpr double kMaxReviewWithoutPopup = 2.0;
    static constexpr double kMaxSplash = 10.0;
    static constexpr double kMaxDwell = 5.0 * 60.0;

    /// A new launch: nothing carries over from the previous one.
    void launch();
    /// Looks at the game after a frame that ended at `now`.
    void frame(double now);

    const std::vector<Problem>& problems() const { return problems_; }
    /// Scenes entered, by type name, and the game seconds spent in each.
    const std::map<std::string, int>& visits() const { return visits_; }
    const std::map<std::string, double>& timeIn() const { return timeIn_; }
    /// The longest each watched state lasted, by name, in seconds.
    const std::map<std::string, double>& longest() const { return longest_; }
    /// When each scene of the current launch was entered, in order (game seconds, name).
    const std::vector<std::pair<double, std::string>>& entered() const { return entered_; }

private:
    /// A state that must not last: how long it has, the longest it did, and whether it was
    /// already reported in this spell.
    struct Spell {
        double since = -1.0;
        bool reported = false;
    };
    void track(Spell& spell, bool on, double now, double limit, const char* name,
               const std::string& scene);

    const void* scene_ = nullptr;
    std::string sceneName_;
    double last_ = 0.0;
    std::vector<std::pair<double, std::string>> entered_;
    Spell dwell_, lock_, transition_, review_, splash_, squeeze_;
    std::vector<Problem> problems_;
    std::map<std::string, int> visits_;
    std::map<std::string, double> timeIn_;
    std::map<std::string, double> longest_;
};

}  // namespace soak
