/// Which SDL render driver a window gets: the opengl one on a real GPU, SDL's software
/// renderer where GL itself is drawn in software (llvmpipe and the like), unless the command
/// line or SDL's render-driver hint says otherwise. Pure decisions, no SDL; the window's
/// renderer (SdlRenderer) gathers the facts and follows the choice.
#pragma once

#include <optional>
#include <string>

namespace hearth {

struct RendererFacts {
    std::string flag;  ///< --renderer: "", "opengl" or "software"
    std::string hint;  ///< SDL's render-driver hint as set (environment included), or ""
    /// A GPU device node exists (/dev/dri/renderD*, /dev/nvidia0). Without one, GL can only
    /// be drawn in software.
    bool gpuDevice = false;
    /// LIBGL_ALWAYS_SOFTWARE (or a like setting) asks Mesa for software GL.
    bool softwareGlForced = false;
    /// The GL_RENDERER string of a probed context; unset until a context was made.
    std::optional<std::string> glRenderer;
};

struct RendererChoice {
    std::string driver;  ///< the SDL render driver to ask for ("opengl", "software", a hint's)
    /// The choice waits on the GL renderer string: make the opengl renderer, read it, and
    /// choose again with RendererFacts::glRenderer set.
    bool probeGl = false;
    std::string reason;  ///< for the start-up line, e.g. "software GL (llvmpipe ...)"
};

RendererChoice chooseRenderer(const RendererFacts& facts);

/// True for the renderer strings of GL implementations that draw on the CPU.
bool isSoftwareGl(const std::string& glRenderer);

}  // namespace hearth
