/// Runs actions one after the other, back to back: time left over when one ends goes to
/// the next within the same frame, and instant actions (0 s moves included) fire exactly
/// when the sequence reaches them. Owns its children. Duration: the sum of theirs.
#pragma once

#include <initializer_list>
#include <vector>

#include "hearth/base/RefPtr.h"
#include "hearth/time/Action.h"

namespace hearth {

class Sequence : public ActionInterval {
public:
    /// Sequence::create(a, b, c): one action or more, none null.
    template <typename... More>
    static Sequence* create(FiniteTimeAction* first, More*... more) {
        return create({first, more...});
    }
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    /// The children reversed, in reverse order.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<double> ends_;  // end time of each child, from the start of the sequence
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace hearth
