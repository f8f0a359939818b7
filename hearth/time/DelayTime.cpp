/*
 * Makes timed pauses; a negative or NaN duration gives null.
 */
#include "hearth/time/DelayTime.h"

namespace hearth {

DelayTime* DelayTime::create(float duration) {
    return createAction<DelayTime>(duration);
}

}  // namespace hearth
