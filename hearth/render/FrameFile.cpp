/*
 * Writes the frame through a replace step that hands the lambda a temporary path; the lambda
 * reports success when the renderer saved there and the bytes at both ends of the file check out.
 */
#include "hearth/render/FrameFile.h"

#include <array>
#include <cstring>
#include <fstream>

#include "hearth/base/FileUtils.h"
#include "hearth/render/Renderer.h"

namespace hearth {

bool saveFrameFile(Renderer& renderer, const std::string& path, PngCompression compression) {
    return FileUtils::replaceFileAtomically(path, [&](const std::string& temp) {
        return renderer.saveLastFrame(temp, compression) && isCompletePng(temp);
    });
}

bool isCompletePng(const std::string& path) {
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The last chunk: length 0, "IEND", and the CRC of "IEND".
    static constexpr unsigned char kEnd[12] = {0,   0,   0,    0,    'I',  'E',
                                               'N', 'D', 0xae, 0x42, 0x60, 0x82};
    // Opening at the end makes tellg() give the file size.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    // At least 8 + 12 = 20 bytes, so the seek to size - 12 below cannot land before the start or
    // inside the signature.
    if (size < static_cast<std::streamoff>(sizeof kSignature + sizeof kEnd))
        return false;
    std::array<char, sizeof kSignature> head{};
    std::array<char, sizeof kEnd> tail{};
    in.seekg(0);
    in.read(head.data(), head.size());
    in.seekg(size - static_cast<std::streamoff>(tail.size()));
    in.read(tail.data(), tail.size());
    return in && std::memcmp(head.data(), kSignature, sizeof kSignature) == 0 &&
           std::memcmp(tail.data(), kEnd, sizeof kEnd) == 0;
}

}  // namespace hearth
