/// Writes 8-bit RGB pixels as a PNG file with libpng, quickly (zlib level 1, the Sub filter)
/// or small (libpng's default level and filters). Used by the renderer's frame saves.
#pragma once

#include <cstdint>
#include <string>

#include "hearth/render/Renderer.h"

namespace hearth {

/// `pixels` holds `height` rows of `width` RGB triples, `pitch` bytes apart. False (with
/// `error` set) when the file cannot be written.
bool writeRgbPng(const std::string& path, const std::uint8_t* pixels, int width, int height,
                 int pitch, PngCompression compression, std::string& error);

}  // namespace hearth
