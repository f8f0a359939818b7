/// Test helper: decodes a PNG file with libpng (independent of SDL_image, which wrote it).
#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hearth::testing {

struct PngPixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    struct Pixel {
        int r, g, b, a;
    };
    Pixel at(int x, int y) const {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        const std::size_t pixel = row + static_cast<std::size_t>(x);
        const std::uint8_t* p = &rgba[pixel * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

/// False (and `error` set) when libpng rejects the file.
inline bool readPngFile(const std::string& path, PngPixels& out, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        error = image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace hearth::testing
