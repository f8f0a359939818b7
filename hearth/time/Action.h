/// The action bases: Action (runs on a target node), FiniteTimeAction (has a duration),
/// ActionInterval (spread over its duration; custom timed actions derive from it) and
/// ActionInstant. Actions are owned by the action manager while they run. Seconds.
///
/// Timing: an action's first step counts its dt in full. Actions started between frames
/// (from input) or during a frame (from a callback: the manager steps them from the next
/// frame on) therefore finish exactly `duration` seconds of frames later: a 0.5 s delay run
/// at frame N ends during frame N + 30 at 60 fps, and a 0 s action applies on its first step.
#pragma once

#include <utility>

#include "hearth/base/Ref.h"

namespace hearth {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    /// The action played backwards. Absolute actions (MoveTo, ScaleTo, ...) have none and
    /// assert; relative ones and composites reverse what they contain.
    virtual Action* reverse() const = 0;
    virtual bool isDone() const;
    /// Called when the action starts on `target`.
    virtual void startWithTarget(Node* target);
    /// Called when the action ends, finishes or is removed; the target is forgotten.
    virtual void stop();
    /// Advances by dt seconds (called once per frame by the action manager).
    virtual void step(float dt);
    /// Applies the state at normalised time t (0 to 1; easing may overshoot a little).
    virtual void update(float t);

    /// The node the action runs on; null before start and after stop.
    Node* getTarget() const { return target_; }
    /// The node the action was started on, kept after stop() for the manager's bookkeeping.
    Node* getOriginalTarget() const { return originalTarget_; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Action() = default;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = kInvalidTag;
};

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    float duration_ = 0.0f;
};

class ActionInterval : public FiniteTimeAction {
public:
    /// False for a negative (or NaN) duration.
    bool initWithDuration(float duration);
    /// Done once the elapsed time reaches the duration (within the time epsilon).
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    /// Adds dt and calls update() with the elapsed fraction, exactly 1 on the last step.
    void step(float dt) override;
    float getElapsed() const { return static_cast<float>(elapsed_); }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    // Double so that thousands of 1/60 s steps still add up to the frame they should.
    double elapsed_ = 0.0;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    /// Applies the action (update(1)) on the first step.
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    bool done_ = false;
};

/// The body of every action's create(): new T, init(args...), then autorelease; null (and
/// nothing leaked) when init fails.
template <typename T, typename... Args>
T* createAction(Args&&... args) {
    T* action = new T();
    if (!action->init(std::forward<Args>(args)...)) {
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

}  // namespace hearth
