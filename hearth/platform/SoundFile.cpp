/*
 * Tells a sound's kind from its first 12 bytes, and for a WAV goes on through the chunk headers to
 * check the format and work out the length. Failures are reported in the result's problem text,
 * not thrown. The format chunk must come before the data chunk, because the length is data bytes
 * divided by the byte rate read from it.
 */
#include "hearth/platform/SoundFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace hearth {

namespace {

// Each byte is widened to unsigned before shifting; as a plain int, a high top byte would be
// shifted into the sign bit.
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

// Low byte first: 44 AC in hex gives AC44, which is 44100.
std::uint16_t le16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

/// Walks a RIFF/WAVE file's chunks to its "fmt " and "data" chunks.
void inspectWav(std::ifstream& in, std::uint64_t fileSize, SoundFile& out) {
    std::uint16_t channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0, byteRate = 0;
    bool haveFormat = false;
    // Skips "RIFF", the four-byte size and "WAVE"; the first chunk header follows.
    std::uint64_t at = 12;
    // A few chunks at most come before the sound; a file of thousands is not a sound file.
    for (int chunk = 0; chunk < 64 && at + 8 <= fileSize; ++chunk) {
        std::array<unsigned char, 8> head{};
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
            break;
        const std::uint32_t size = le32(head.data() + 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            std::array<unsigned char, 16> fmt{};
            // Only the 16 common bytes are read. A longer format chunk is fine, since the next
            // seek uses the chunk's size and not the read position.
            if (size < fmt.size() || !in.read(reinterpret_cast<char*>(fmt.data()), fmt.size())) {
                out.problem = "a damaged WAV format chunk";
                return;
            }
            channels = le16(fmt.data() + 2);
            rate = le32(fmt.data() + 4);
            byteRate = le32(fmt.data() + 8);
            blockAlign = le16(fmt.data() + 12);
            bits = le16(fmt.data() + 14);
            haveFormat = true;
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (!haveFormat) {
                out.problem = "a WAV with its sound before its format";
                return;
            }
            if (channels == 0 || channels > 8 || rate == 0 || rate > 768000 || byteRate == 0 ||
                blockAlign == 0 || bits == 0 || bits > 64) {
                out.problem = "a WAV header with impossible values";
                return;
            }
            // Cannot go below zero, as the loop condition ensures the 8-byte header fits in the
            // file.
            const std::uint64_t there = fileSize - (at + 8);
            const std::uint64_t bytes = size < there ? size : there;
            // With a 44-byte header, an 88244-byte file holds at most 88200 sound bytes; at 88200
            // bytes a second that is 1.0 second.
            out.seconds = static_cast<double>(bytes) / byteRate;
            return;
        }
        // A chunk of 5 bytes advances by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1u);  // chunks are padded to an even size
    }
    out.problem = "a WAV without its format or sound";
}

}  // namespace

SoundFile inspectSoundFile(const std::string& path) {
    SoundFile out;
    // Opening at the end makes the first tellg() the file size; the read then needs the seek back
    // to 0.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        out.problem = "unreadable";
        return out;
    }
    const auto size = static_cast<std::uint64_t>(in.tellg());
    std::array<unsigned char, 12> head{};
    in.seekg(0);
    if (size < head.size() || !in.read(reinterpret_cast<char*>(head.data()), head.size())) {
        out.problem = "too short to be a sound";
        return out;
    }
    if (std::memcmp(head.data(), "RIFF", 4) == 0 && std::memcmp(head.data() + 8, "WAVE", 4) == 0) {
        // The kind stays Wav even when the header check sets a problem, so callers must look at
        // both.
        out.kind = SoundFile::Kind::Wav;
        inspectWav(in, size, out);
    } else if (std::memcmp(head.data(), "OggS", 4) == 0) {
        out.kind = SoundFile::Kind::Ogg;
    } else if (std::memcmp(head.data(), "ID3", 3) == 0 ||
               (head[0] == 0xff && (head[1] & 0xe0) == 0xe0)) {
        // A frame starts with 11 set bits: FF FB passes because FB & E0 is E0.
        out.kind = SoundFile::Kind::Mp3;  // a tag, or straight into an MPEG frame
    } else {
        out.problem = "not an MP3, Ogg or WAV sound";
    }
    return out;
}

}  // namespace hearth
