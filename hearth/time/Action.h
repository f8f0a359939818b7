/// The action bases: Action (runs on a target node), FiniteTimeAction (has a duration),
/// ActionInterval (spread over its duration; custom timed actions derive from it) and
/// ActionInstant. Actions are owned by the action manager while they run. Seconds.
#pragma once

#include "hearth/base/Ref.h"

namespace hearth {

class Node;

class Action : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    virtual Action* clone() const = 0;
    virtual Action* reverse() const = 0;
    virtual bool isDone() const;
    /// Called when the action starts on `target`.
    virtual void startWithTarget(Node* target);
    /// Called when the action ends, finishes or is removed; the target is forgotten.
    virtual void stop();
    /// Advances by dt seconds (called once per frame by the action manager).
    virtual void step(float dt);
    /// Applies the state at normalised time t in [0, 1].
    virtual void update(float t);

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
    bool initWithDuration(float duration);
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    float getElapsed() const { return elapsed_; }
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override = 0;

protected:
    float elapsed_ = 0.0f;
    bool firstTick_ = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return done_; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    bool done_ = false;
};

}  // namespace hearth
