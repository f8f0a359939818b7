/// The last drawn frame saved as a PNG file the way the settings are saved: into a temporary
/// file beside the target, checked to be a whole PNG, flushed and renamed over the old one,
/// so a full disk or a failing encoder leaves the previous picture as it was. Main thread.
#pragma once

#include <string>

#include "hearth/render/Renderer.h"

namespace hearth {

/// Saves `renderer`'s last frame at `path`; false (logged) when the picture could not be
/// written whole, `path` then holding what it held before.
bool saveFrameFile(Renderer& renderer, const std::string& path, PngCompression compression);

/// True when the file at `path` is a PNG that runs to its end chunk (an encoder that hit a
/// full disk may still report success for a cut-off file).
bool isCompletePng(const std::string& path);

}  // namespace hearth
