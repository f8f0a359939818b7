// Compares two screenshots of the same moment, e.g. the window's two draw paths: how many
// pixels differ by more than a threshold on any channel, and the largest difference; with a
// third file name, writes the difference (amplified eight times) as a PNG to look at.
//
//   ScreenshotCompare A.png B.png [DIFF.png] [--threshold N]
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Image {
    png_uint_32 width = 0, height = 0;
    std::vector<png_byte> rgb;
};

bool read(const std::string& path, Image& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return false;
    image.format = PNG_FORMAT_RGB;
    out.width = image.width;
    out.height = image.height;
    out.rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    int threshold = 24;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--threshold" && i + 1 < argc)
            threshold = std::atoi(argv[++i]);
        else
            files.push_back(a);
    }
    Image a, b;
    if (files.size() < 2 || !read(files[0], a) || !read(files[1], b)) {
        std::fprintf(stderr, "usage: %s A.png B.png [DIFF.png] [--threshold N]\n", argv[0]);
        return 2;
    }
    if (a.width != b.width || a.height != b.height) {
        std::printf("sizes differ: %ux%u and %ux%u\n", a.width, a.height, b.width, b.height);
        return 1;
    }
    std::vector<png_byte> diff(a.rgb.size());
    std::size_t differing = 0;
    int largest = 0;
    for (std::size_t p = 0; p < a.rgb.size(); p += 3) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) {
            const int d = std::abs(int{a.rgb[p + c]} - int{b.rgb[p + c]});
            worst = std::max(worst, d);
            diff[p + c] = static_cast<png_byte>(std::min(255, d * 8));
        }
        largest = std::max(largest, worst);
        differing += worst > threshold;
    }
    const std::size_t pixels = a.rgb.size() / 3;
    std::printf("%zu of %zu pixels (%.3f %%) differ by more than %d; largest difference %d\n",
                differing, pixels,
                100.0 * static_cast<double>(differing) / static_cast<double>(pixels), threshold,
                largest);
    if (files.size() > 2) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        image.width = a.width;
        image.height = a.height;
        image.format = PNG_FORMAT_RGB;
        if (!png_image_write_to_file(&image, files[2].c_str(), 0, diff.data(), 0, nullptr))
            std::fprintf(stderr, "cannot write %s\n", files[2].c_str());
    }
    return 0;
}
