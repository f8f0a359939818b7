/// A scene with the belt across the bottom (Phases 2, 3 and 5 to 8): the two belt strips, the
/// per-frame conveyor update that scrolls them, and its start and stop. The strips are plain
/// pointers to children the scene adds in its own layout.
#pragma once

#include <array>

#include "game/frame/SceneFrame.h"

namespace hearth {
class Sprite;
}  // namespace hearth

class ConveyorScene : public SceneFrame {
public:
    /// The belt: one step of the conveyor update a frame, whatever the frame time.
    void update(float dt) override;
    /// Start and stop the belt (the sauce, toppings, oven and boxing scenes). The dough
    /// scenes use neither: Phase 2's belt always runs, the press stops its own with
    /// phase_3_unschedules.
    void phase_5_schedules();
    void phase_5_unschedules();
    /// The belt starts (or stops) `delay` seconds from now; a start (or stop) still pending
    /// keeps its own time instead.
    void beltStartsAfter(float delay);
    void beltStopsAfter(float delay);

    /// The belt's frame and rollers; each scene keeps them in fields of its own names.
    struct BeltParts {
        hearth::Sprite* back = nullptr;
        std::array<hearth::Sprite*, 4> rollers{};
    };

    /// Adds the belt, in the rows every belt scene lists in this order: the frame
    /// "Roller_back_part.png" at (516, 81), the four "Roller_round.png" rollers at x 136, 438,
    /// 720 and 1011, y 58 (unscaled images), and the strips `belt_a` at (1115, 168) and
    /// `belt_b` at (-930, 168), anchored at their right edge; all `lowerBy` units lower
    /// (the oven and boxing scenes sit theirs 10 lower).
    BeltParts addBelt(float lowerBy = 0.0f);

    /// Two copies of the moving belt surface, side by side.
    hearth::Sprite* belt_a = nullptr;
    hearth::Sprite* belt_b = nullptr;

protected:
    ConveyorScene() = default;
};
