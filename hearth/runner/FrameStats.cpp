/*
 * Keeps one open text file and appends a tab-separated row per call; the columns in write must
 * stay in step with header.
 */
#include "hearth/runner/FrameStats.h"

namespace hearth {

FrameStats::~FrameStats() {
    close();
}

const char* FrameStats::header() {
    return "frame\ttime\tscene\twall_ms\tcpu_ms\tuploaded\twaited\tdecoded_here\tload_ms";
}

bool FrameStats::open(const std::string& path) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_)
        return false;
    // Large buffer: a line a frame must not cost a write a frame.
    std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
    std::fprintf(file_, "%s\n", header());
    return true;
}

void FrameStats::write(unsigned long long frame, double gameTime, const std::string& scene,
                       const FrameTiming& timing, const FrameLoads& loads) {
    // Without an open file the call does nothing.
    if (!file_)
        return;
    std::fprintf(file_, "%llu\t%.4f\t%s\t%.3f\t%.3f\t%d\t%d\t%d\t%.3f\n", frame, gameTime,
                 scene.empty() ? "-" : scene.c_str(), timing.wallMs, timing.cpuMs, loads.uploaded,
                 loads.waited, loads.decodedHere, loads.ms);
}

void FrameStats::close() {
    if (file_)
        std::fclose(file_);
    // Clearing the pointer lets close run again, as the destructor does after an explicit close.
    file_ = nullptr;
}

}  // namespace hearth
