#include "hearth/platform/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace hearth {

namespace {

struct WriteState {
    std::string message;
};

void onError(png_structp png, png_const_charp message) {
    static_cast<WriteState*>(png_get_error_ptr(png))->message = message;
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

/// The encoding proper; false when libpng gave up (its message is in the error pointer's
/// state). Kept apart so that no local of the caller lives across the setjmp.
bool encode(png_structp png, png_infop info, std::FILE* file, const std::uint8_t* pixels, int width,
            int height, int pitch, PngCompression compression) {
    if (setjmp(png_jmpbuf(png)) != 0)
        return false;
    png_init_io(png, file);
    if (compression == PngCompression::Fast) {
        // Level 1 with one cheap filter: a fraction of the default's time for files a little
        // larger; right for dumps and test pictures that are read once.
        png_set_compression_level(png, 1);
        png_set_filter(png, 0, PNG_FILTER_SUB);
    }
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, pixels + static_cast<std::ptrdiff_t>(y) * pitch);
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

bool writeRgbPng(const std::string& path, const std::uint8_t* pixels, int width, int height,
                 int pitch, PngCompression compression, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    WriteState state;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info && encode(png, info, file, pixels, width, height, pitch, compression);
    if (png)
        png_destroy_write_struct(&png, info ? &info : nullptr);
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        state.message = std::strerror(errno);
    }
    if (!ok)
        error = state.message.empty() ? "cannot encode the PNG" : state.message;
    return ok;
}

}  // namespace hearth
