/// What the core knows of an image: its resolved path and pixel size (read from the PNG
/// header, no decoding). Owned by the TextureCache; pixels belong to the renderer backend.
#pragma once

#include <string>

#include "hearth/math/Size.h"

namespace hearth {

struct Texture2D {
    std::string file;  ///< the name the game asked for, e.g. "Phase_1_bg.png"
    std::string path;  ///< resolved full path
    Size pixelSize;
};

}  // namespace hearth
