/// Runs actions side by side, all started together. Lasts as long as the longest child;
/// shorter ones finish (and are stopped) at their own end. Owns its children.
#pragma once

#include <initializer_list>
#include <vector>

#include "hearth/base/RefPtr.h"
#include "hearth/time/Action.h"

namespace hearth {

class Spawn : public ActionInterval {
public:
    /// Spawn::create(a, b, c): one action or more, none null.
    template <typename... More>
    static Spawn* create(FiniteTimeAction* first, More*... more) {
        return create({first, more...});
    }
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    /// The children reversed, started together as before.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    struct Child {
        RefPtr<FiniteTimeAction> action;
        bool running = false;
    };
    std::vector<Child> children_;
};

}  // namespace hearth
