/*
 * Tries ids upwards from 1 until one is unused: with 1 and 3 held by other fingers, a new finger
 * gets 2.
 */
#include "hearth/input/TouchIds.h"

#include <algorithm>

namespace hearth {

int TouchIds::idFor(std::int64_t finger, bool allocate) {
    if (auto it = ids_.find(finger); it != ids_.end())
        return it->second;
    if (!allocate)
        return -1;
    int id = 1;
    while (std::any_of(ids_.begin(), ids_.end(),
                       [id](const auto& entry) { return entry.second == id; })) {
        ++id;
    }
    ids_[finger] = id;
    return id;
}

}  // namespace hearth
