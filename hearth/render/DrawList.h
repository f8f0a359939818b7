/// One frame's worth of textured quads in draw order, in design GL coordinates (y up).
/// Built by the director from the running scene, consumed by a Renderer. Holds no ownership:
/// textures are named by their resolved file path.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hearth/math/Vec2.h"

namespace hearth {

enum class BlendMode : std::uint8_t {
    Alpha,     ///< src alpha, one minus src alpha
    Additive,  ///< src alpha, one (glowing particles)
};

struct DrawVertex {
    Vec2 position;             ///< design GL coordinates
    float u = 0.0f, v = 0.0f;  ///< texture coordinates, (0, 0) top-left of the image
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

struct DrawQuad {
    /// Resolved path, owned by the texture cache. Null means a solid-colour quad: drawn as
    /// if textured with one white pixel, so the vertex colours alone give its colour.
    const std::string* texturePath = nullptr;
    /// Corners: bottom-left, bottom-right, top-right, top-left.
    DrawVertex corners[4];
    BlendMode blend = BlendMode::Alpha;
};

class DrawList {
public:
    std::vector<DrawQuad> quads;
    void clear() { quads.clear(); }
};

}  // namespace hearth
