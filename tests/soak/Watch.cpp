/*
 * Each frame() takes the front child of the running scene, or of the incoming one during a
 * transition, as the current scene and records a visit when it changes. It hands each state that
 * must not last to track(), which times it as a Spell and keeps the longest duration by name.
 * Problems and totals add up over launches; launch() clears the rest.
 */
#include "tests/soak/Watch.h"

#include <algorithm>
#include <cmath>

#include "game/app/Globals.h"
#include "game/frame/SceneFrame.h"
#include "hearth/director/Director.h"
#include "hearth/director/TransitionScene.h"
#include "hearth/scene/Scene.h"

namespace soak {

void Watch::launch() {
    scene_ = nullptr;
    sceneName_.clear();
    // Game time starts again from zero with each launch, so an old value would make the first step
    // negative.
    last_ = 0.0;
    entered_.clear();
    dwell_ = lock_ = transition_ = review_ = splash_ = squeeze_ = Spell{};
}

void Watch::track(Spell& spell, bool on, double now, double limit, const char* name,
                  const std::string& scene) {
    if (!on) {
        spell = Spell{};
        return;
    }
    if (spell.since < 0.0)
        spell.since = now;
    const double lasted = now - spell.since;
    double& longest = longest_[name];
    longest = std::max(longest, lasted);
    // One problem per spell: with a limit of 2, a state on since 10.0 is reported at the first
    // frame past 12.0, then not again until it has gone off.
    if (lasted > limit && !spell.reported) {
        spell.reported = true;
        problems_.push_back({now, scene,
                             std::string(name) + " for more than " +
                                 std::to_string(static_cast<int>(limit)) + " s"});
    }
}

void Watch::frame(double now) {
    hearth::Director* director = hearth::Director::getInstance();
    const double step = now - last_;
    last_ = now;
    if (director->isAnimationStopped()) {
        // In the background nothing runs, rightly: the spells wait.
        for (Spell* s : {&dwell_, &lock_, &transition_, &review_, &splash_, &squeeze_}) {
            // Moving the start along keeps the elapsed time unchanged: since 10 at time 14 becomes
            // 15 at 19, still 4 s.
            if (s->since >= 0.0)
                s->since += step;
        }
        return;
    }
    hearth::Scene* running = director->getRunningScene();
    if (!running)
        return;
    auto* transition = dynamic_cast<hearth::TransitionScene*>(running);
    hearth::Scene* scene = transition ? transition->getInScene() : running;
    hearth::Node* top =
        scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
    if (top != scene_) {
        scene_ = top;
        sceneName_ = top ? top->getTypeName() : "(empty scene)";
        ++visits_[sceneName_];
        entered_.emplace_back(now, sceneName_);
        dwell_ = Spell{};
    }
    timeIn_[sceneName_] += step;
    track(transition_, transition != nullptr, now, kMaxTransition, "a transition", sceneName_);
    if (transition)
        return;  // the incoming scene takes touches once it is the running one

    // A banner squeeze never leaves less than half the window (a share unsqueezes briefly).
    const float sy = running->getScaleY(), sx = running->getScaleX();
    // The negated ranges make a NaN scale count as squeezed too.
    const bool squeezed =
        !(sy >= 0.5f - 1e-4f && sy <= 1.0f + 1e-4f) || !(std::fabs(sx - 1.0f) <= 1e-4f);
    // With a limit of 0 the first squeezed frame lasts 0 s and passes; the second in a row is
    // reported.
    track(squeeze_, squeezed, now, 0.0, "the scene squeezed under half the window", sceneName_);
    track(dwell_, true, now, kMaxDwell, "the same scene", sceneName_);
    auto* frame = dynamic_cast<SceneFrame*>(top);
    const bool locked = frame && frame->touch_listener && !frame->touch_listener->isEnabled();
    track(lock_, locked, now, kMaxTouchLock, "a touch lock", sceneName_);
    track(review_, isReviewRunning && !running->getChildByName("RatePopup"), now,
          kMaxReviewWithoutPopup, "the rate popup's flag without the popup", sceneName_);
    track(splash_, sceneName_ == "SplashScreen", now, kMaxSplash, "the splash", sceneName_);
}

}  // namespace soak
