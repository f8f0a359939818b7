/// Repeat runs an action a number of times back to back (duration: times x the action's);
/// RepeatForever runs one until it is stopped. Each round starts the action afresh, in the
/// same frame the previous round ended. Both own the action they repeat.
#pragma once

#include "hearth/base/RefPtr.h"
#include "hearth/time/Action.h"

namespace hearth {

class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_ = 1;
    unsigned done_ = 0;
    bool innerRunning_ = false;
};

/// Never done; the action it repeats must take time (a 0 s round would never end a frame).
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);
    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    bool isDone() const override { return false; }
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;

private:
    RefPtr<ActionInterval> inner_;
    double elapsed_ = 0.0;  // within the current round
};

}  // namespace hearth
