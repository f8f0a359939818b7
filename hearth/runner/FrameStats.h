/// The --stats file: one tab-separated line per frame with its number, the game time, the
/// scene, the wall and process CPU milliseconds the platform measured, and what the frame did
/// to load pictures. Written by the run session after each frame; main thread.
#pragma once

#include <cstdio>
#include <string>

#include "hearth/render/Renderer.h"

namespace hearth {

/// What the platform's frame loop measured of one frame; negative: not measured.
struct FrameTiming {
    double wallMs = -1.0;  ///< the frame's own work: input, update, drawing, presenting
    double cpuMs = -1.0;   ///< process CPU time (every thread) since the previous frame ended
};

class FrameStats {
public:
    FrameStats() = default;
    ~FrameStats();
    FrameStats(const FrameStats&) = delete;
    FrameStats& operator=(const FrameStats&) = delete;

    /// Starts the file with its header line; false when it cannot be written.
    bool open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    void write(unsigned long long frame, double gameTime, const std::string& scene,
               const FrameTiming& timing, const FrameLoads& loads);
    void close();

    /// The header line (without its newline), naming the columns.
    static const char* header();

private:
    std::FILE* file_ = nullptr;
};

}  // namespace hearth
