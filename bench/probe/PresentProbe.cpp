// A preloaded library for timing any build of the program in a window, including builds made
// before --stats existed: it wraps SDL_RenderPresent and notes, after each present, the
// monotonic clock and the process's CPU time, both in nanoseconds, one line each, in the file
// PRESENT_PROBE_OUT names (written at exit). Used by WindowRoundBench through LD_PRELOAD.
#include <dlfcn.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

struct SDL_Renderer;

namespace {

struct Sample {
    std::int64_t wallNs, cpuNs;
};

std::int64_t nowNs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

std::vector<Sample>& samples() {
    static std::vector<Sample>* s = [] {
        auto* v = new std::vector<Sample>();
        v->reserve(1 << 16);
        return v;
    }();
    return *s;
}

void writeSamples() {
    const char* out = std::getenv("PRESENT_PROBE_OUT");
    std::FILE* f = out ? std::fopen(out, "w") : nullptr;
    if (!f)
        return;
    for (const Sample& s : samples())
        std::fprintf(f, "%lld %lld\n", static_cast<long long>(s.wallNs),
                     static_cast<long long>(s.cpuNs));
    std::fclose(f);
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const Present real = [] {
        std::atexit(writeSamples);
        return reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    }();
    real(renderer);
    samples().push_back({nowNs(CLOCK_MONOTONIC), nowNs(CLOCK_PROCESS_CPUTIME_ID)});
}
