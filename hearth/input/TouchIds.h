/// The engine's touch ids for a platform's fingers: each finger that goes down gets the lowest
/// id not in use, from 1 (0 is the mouse), and keeps it until it lifts. Owned by a platform's
/// input adapter; a platform's own finger handles are 64-bit numbers of its choosing.
#pragma once

#include <cstdint>
#include <map>

namespace hearth {

class TouchIds {
public:
    /// The id of a finger already down; for a new one, a fresh id when `allocate`, else -1.
    int idFor(std::int64_t finger, bool allocate);
    /// The finger lifted (or its touch was cancelled): its id is free again.
    void release(std::int64_t finger) { ids_.erase(finger); }

private:
    std::map<std::int64_t, int> ids_;  ///< platform finger -> engine touch id
};

}  // namespace hearth
