/// A scene's layout as a table: one row a sprite, with the columns of the scene tables (field,
/// image, position, scale, other, z-order, visible), built by layOut in row order. Positions
/// are design points unless a row says otherwise; the sprites are owned by their parents.
#pragma once

#include <initializer_list>
#include <optional>

#include "hearth/math/Vec2.h"

namespace hearth {
class Node;
class Sprite;
}  // namespace hearth

/// How a row's position is read.
enum class Place {
    /// A design point, scaled per axis.
    Design,
    /// Layer units as written.
    Unscaled,
    /// A fresh hidden point (the position is ignored).
    Hidden,
};

struct SpriteRow {
    /// The scene's field that keeps the sprite; none for sprites no field names.
    hearth::Sprite** field = nullptr;
    const char* image = "";
    hearth::Vec2 at{};
    /// Unset: the uniform scale factor s; 1 keeps the image's own size.
    std::optional<float> scale{};
    // Other: the rarer settings, each left alone when unset.
    std::optional<float> scaleX{};
    std::optional<float> scaleY{};
    std::optional<hearth::Vec2> anchor{};
    std::optional<float> rotation{};
    std::optional<int> opacity{};
    std::optional<int> tag{};
    /// Pulses forever by helper_class::Scale_in_out (the next buttons).
    bool pulsing = false;
    int z = 0;
    bool visible = true;
    Place place = Place::Design;
    /// The row's parent: an earlier row's field; unset, the layer.
    hearth::Sprite** parent = nullptr;
};

/// Adds the rows' sprites to `layer` (or to their parents) in row order; later rows of the
/// same z-order draw over earlier ones.
void layOut(hearth::Node* layer, std::initializer_list<SpriteRow> rows);
/// One row, returning its sprite.
hearth::Sprite* layOutRow(hearth::Node* layer, const SpriteRow& row);
