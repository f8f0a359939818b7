/*
 * Turns an image file into a node with a size and, when drawn, into one textured quad.
 * setTexture() takes the content size from the cached texture, and draw() builds its corners from
 * that size before moving them through the node's transform. Both create() forms delete a sprite
 * whose initialisation failed and return null.
 */
#include "hearth/scene/Sprite.h"

#include <cmath>

#include "hearth/render/DrawList.h"
#include "hearth/render/TextureCache.h"

namespace hearth {

Sprite* Sprite::create() {
    Sprite* sprite = new Sprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

Sprite* Sprite::create(const std::string& file) {
    Sprite* sprite = new Sprite();
    if (!sprite->initWithFile(file)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    if (!init()) {
        return false;
    }
    setTexture(file);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    file_ = file;
    texture_ = TextureCache::getInstance()->addImage(file);
    // The empty size also clears what an earlier image left behind.
    setContentSize(texture_ != nullptr ? texture_->pixelSize : Size());
}

void Sprite::draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) {
    const Size& size = getContentSize();
    if (texture_ == nullptr || size.width <= 0.0f || size.height <= 0.0f || opacity <= 0.0f) {
        return;
    }
    DrawQuad quad;
    // The quad keeps only a pointer to the path, so the texture must stay alive until the list has
    // been used.
    quad.texturePath = &texture_->path;
    const float u0 = flippedX_ ? 1.0f : 0.0f;
    const float u1 = 1.0f - u0;
    // Texture v runs downwards from the image's top edge; the quad's y runs upwards.
    const float vTop = flippedY_ ? 1.0f : 0.0f;
    const float vBottom = 1.0f - vTop;
    // Counter-clockwise from the lower left; us and vs use the same order, so an unflipped
    // lower-left corner gets u 0, v 1.
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {vBottom, vBottom, vTop, vTop};
    const Color3B& color = getColor();
    // Rounds to the nearest step: opacity 0.5 gives 127.5, stored as 128.
    const auto alpha = static_cast<std::uint8_t>(std::lround(opacity * 255.0f));
    for (int i = 0; i < 4; ++i) {
        DrawVertex& v = quad.corners[i];
        v.position = nodeToWorld.apply(corners[i]);
        v.u = us[i];
        v.v = vs[i];
        v.r = color.r;
        v.g = color.g;
        v.b = color.b;
        v.a = alpha;
    }
    list.quads.push_back(quad);
}

}  // namespace hearth
