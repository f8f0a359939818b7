/// Does nothing for a while: the pause between the steps of a sequence. Its own reverse.
#pragma once

#include "hearth/time/Action.h"

namespace hearth {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override { return create(duration_); }
    DelayTime* reverse() const override { return create(duration_); }
};

}  // namespace hearth
