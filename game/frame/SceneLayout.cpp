/*
 * Turns table rows into sprites: layOutRow resolves the position and parent, creates the sprite,
 * applies the optional settings and stores the pointer in the row's field. Because a later row may
 * read that field as its parent, row order is a dependency as well as a drawing order.
 */
#include "game/frame/SceneLayout.h"

#include <cstdint>

#include "game/app/DesignCoordinates.h"
#include "game/frame/SceneKit.h"
#include "game/frame/helper_class.h"
#include "hearth/base/Assert.h"
#include "hearth/scene/Sprite.h"

hearth::Sprite* layOutRow(hearth::Node* layer, const SpriteRow& row) {
    hearth::Vec2 position = row.at;
    if (row.place == Place::Design)
        position = designPoint(row.at.x, row.at.y);
    else if (row.place == Place::Hidden)
        position = hiddenPoint();
    hearth::Node* parent = layer;
    if (row.parent != nullptr) {
        HEARTH_ASSERT(*row.parent != nullptr, "a row's parent is laid out before it");
        parent = *row.parent;
    }
    hearth::Sprite* sprite =
        addSprite(parent, row.image, position, row.scale.value_or(uniformScale()), row.z);
    // The axis scales come after addSprite, whose uniform scale sets both axes and would overwrite
    // them.
    if (row.scaleX)
        sprite->setScaleX(*row.scaleX);
    if (row.scaleY)
        sprite->setScaleY(*row.scaleY);
    if (row.anchor)
        sprite->setAnchorPoint(*row.anchor);
    if (row.rotation)
        sprite->setRotation(*row.rotation);
    // Opacity has to stay within 0 to 255; the cast would turn 256 into 0.
    if (row.opacity)
        sprite->setOpacity(static_cast<std::uint8_t>(*row.opacity));
    if (row.tag)
        sprite->setTag(*row.tag);
    // The pulse runs to absolute scales of 0.9 and 1, so a row scale other than 1 is lost within
    // the first 0.4 s.
    if (row.pulsing)
        helper_class::Scale_in_out(sprite);
    if (!row.visible)
        sprite->setVisible(false);
    if (row.field != nullptr)
        *row.field = sprite;
    return sprite;
}

void layOut(hearth::Node* layer, std::initializer_list<SpriteRow> rows) {
    for (const SpriteRow& row : rows)
        layOutRow(layer, row);
}
