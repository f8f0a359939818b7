/*
 * Feeds chooseRenderer a table of machine facts and checks the driver it picks, whether it asks
 * for a GL probe first, and the reason it gives. A choice can take two passes: with a GPU device
 * and no probe result it answers opengl and asks for the probe, and the probed name then settles
 * it.
 */
#include "hearth/platform/RendererChoice.h"

#include <gtest/gtest.h>

namespace hearth {
namespace {

TEST(RendererChoice, SoftwareWhereGlIsDrawnOnTheCpuOpenglOnAGpuAndOverridesWin) {
    const std::string llvmpipe = "llvmpipe (LLVM 15.0.6, 256 bits)";
    // This name contains "LLVM" too, so that word alone cannot mark a software renderer.
    const std::string gpu = "AMD Radeon Graphics (radeonsi, renoir, LLVM 15.0.6, DRM 3.49)";
    struct Case {
        const char* name;
        // In order: the --renderer value, the SDL hint, GPU device present, LIBGL_ALWAYS_SOFTWARE
        // set, and the probed GL name. {} means not probed yet, while "" means probed without
        // getting a name, which counts as software.
        RendererFacts facts;
        const char* driver;
        bool probeGl;
    };
    // --renderer beats the SDL hint, and both beat what the machine reports; neither asks for a
    // probe.
    const Case cases[] = {
        {"no GPU device: GL could only be software", {"", "", false, false, {}}, "software", false},
        {"a GPU device: probe GL first", {"", "", true, false, {}}, "opengl", true},
        {"probed: llvmpipe", {"", "", true, false, llvmpipe}, "software", false},
        {"probed: softpipe", {"", "", true, false, "softpipe"}, "software", false},
        {"probed: old swrast name",
         {"", "", true, false, "Software Rasterizer"},
         "software",
         false},
        {"probed: a real GPU", {"", "", true, false, gpu}, "opengl", false},
        {"probed: no string at all", {"", "", true, false, ""}, "software", false},
        {"LIBGL_ALWAYS_SOFTWARE", {"", "", true, true, {}}, "software", false},
        {"--renderer opengl over software GL",
         {"opengl", "", false, false, llvmpipe},
         "opengl",
         false},
        {"--renderer software on a GPU", {"software", "", true, false, gpu}, "software", false},
        {"SDL hint over software GL",
         {"", "opengles2", false, false, llvmpipe},
         "opengles2",
         false},
        {"SDL hint over a GPU", {"", "software", true, false, gpu}, "software", false},
        {"--renderer over the SDL hint", {"opengl", "software", true, false, {}}, "opengl", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RendererChoice choice = chooseRenderer(c.facts);
        EXPECT_EQ(choice.driver, c.driver);
        EXPECT_EQ(choice.probeGl, c.probeGl);
        EXPECT_FALSE(choice.reason.empty());
    }
    // The reason names what decided, for the start-up line.
    EXPECT_EQ(chooseRenderer({"", "", true, false, llvmpipe}).reason,
              "software GL (" + llvmpipe + ")");
    EXPECT_EQ(chooseRenderer({"software", "", true, false, {}}).reason, "--renderer software");
}

}  // namespace
}  // namespace hearth
