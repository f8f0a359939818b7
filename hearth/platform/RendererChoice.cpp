/*
 * Picks the render driver by going down a fixed list of checks, where the first match decides.
 * When none before it has matched and the GL renderer string is unset, the answer is opengl with
 * probeGl set; a second call with the string filled in gives the final choice.
 */
#include "hearth/platform/RendererChoice.h"

#include <algorithm>
#include <cctype>

namespace hearth {

namespace {

std::string lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, hence the unsigned char
    // parameter.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

bool isSoftwareGl(const std::string& glRenderer) {
    // Mesa's llvmpipe, softpipe and swrast, and the older "Software Rasterizer" name.
    const std::string name = lower(glRenderer);
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (name.find(word) != std::string::npos)
            return true;
    }
    return false;
}

RendererChoice chooseRenderer(const RendererFacts& facts) {
    if (!facts.flag.empty())
        return {facts.flag, false, "--renderer " + facts.flag};
    if (!facts.hint.empty())
        return {facts.hint, false, "SDL_RENDER_DRIVER=" + facts.hint};
    if (!facts.gpuDevice)
        return {"software", false, "no GPU device"};
    if (facts.softwareGlForced)
        return {"software", false, "software GL asked for"};
    if (!facts.glRenderer)
        return {"opengl", true, "GPU"};
    // A string that is set but empty means the probe found no name, so no further probe is asked
    // for.
    if (facts.glRenderer->empty())
        return {"software", false, "no GL renderer"};
    if (isSoftwareGl(*facts.glRenderer))
        return {"software", false, "software GL (" + *facts.glRenderer + ")"};
    return {"opengl", false, "GPU (" + *facts.glRenderer + ")"};
}

}  // namespace hearth
