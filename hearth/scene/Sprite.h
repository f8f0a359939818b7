/// A node that shows one image file over its content rect (the image's size in points).
/// Owned like any node by its parent; the texture it names is owned by the TextureCache.
/// A missing image leaves the sprite empty (size 0, draws nothing) after one logged warning.
#pragma once

#include <string>

#include "hearth/scene/Node.h"

namespace hearth {

struct Texture2D;

class Sprite : public Node {
public:
    /// An empty sprite (no image, size 0); give it one later with setTexture().
    static Sprite* create();
    static Sprite* create(const std::string& file);
    bool init() override;
    /// Always succeeds: a file that cannot be loaded gives an empty sprite.
    bool initWithFile(const std::string& file);

    /// Shows `file`; the content size becomes the image's size (0 when it cannot be loaded).
    void setTexture(const std::string& file);
    const Texture2D* getTexture() const { return texture_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    void draw(DrawList& list, const AffineTransform& nodeToWorld, float opacity) override;
    /// The file name as the game gave it (kept even when the image is missing).
    const std::string& getImageFile() const override { return file_; }

protected:
    Sprite() = default;

private:
    std::string file_;
    const Texture2D* texture_ = nullptr;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace hearth
