/// Finding a program's asset folder when the command line names none: the program's candidate
/// folders in order, relative ones taken from the executable's own folder, the first holding
/// the marker file wins. Every platform's runner asks once, before launch. Plain paths.
#pragma once

#include <string>
#include <vector>

namespace hearth {

struct AssetSearch {
    std::string directory;           ///< the folder found; empty when none was
    std::vector<std::string> tried;  ///< every folder looked at, in order, normalised
};

/// Looks through `candidates` for a folder that holds `marker` (any folder when `marker` is
/// empty). A relative candidate is resolved against `executableDir` and skipped when that is
/// unknown (empty): never against the working directory, which is wherever the player was.
AssetSearch locateAssets(const std::vector<std::string>& candidates,
                         const std::string& executableDir, const std::string& marker);

/// One line for a search that found nothing: what is missing, where it was looked for, and
/// what to do about it.
std::string missingAssetsMessage(const AssetSearch& search, const std::string& marker);

}  // namespace hearth
