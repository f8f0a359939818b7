/*
 * Turns candidates into normalised paths, stops at the first that passes the marker test, and
 * builds the error line from the same list of tried folders.
 */
#include "hearth/runner/AssetLocator.h"

#include <filesystem>

namespace hearth {

namespace fs = std::filesystem;

AssetSearch locateAssets(const std::vector<std::string>& candidates,
                         const std::string& executableDir, const std::string& marker) {
    AssetSearch search;
    for (const std::string& candidate : candidates) {
        fs::path dir(candidate);
        if (dir.is_relative()) {
            if (executableDir.empty())
                continue;
            dir = fs::path(executableDir) / dir;
        }
        // Normalising works on the text alone, without reading the disk: "/opt/game" with
        // "../share/" becomes "/opt/share/", and the step below drops the last slash.
        dir = dir.lexically_normal();
        // "a/b/" and "a/b" are one folder in the message.
        if (!dir.has_filename() && dir.has_parent_path())
            dir = dir.parent_path();
        search.tried.push_back(dir.string());
        // With an error_code the file tests do not throw; a folder that cannot be examined counts
        // as not found and the search goes on.
        std::error_code ec;
        const bool found =
            marker.empty() ? fs::is_directory(dir, ec) : fs::is_regular_file(dir / marker, ec);
        if (found) {
            search.directory = dir.string();
            break;
        }
    }
    return search;
}

std::string missingAssetsMessage(const AssetSearch& search, const std::string& marker) {
    std::string message = "cannot find the game's pictures and sounds (an asset folder";
    if (!marker.empty())
        message += " with " + marker;
    message += "); looked in ";
    if (search.tried.empty())
        message += "no folder (the program's own folder is unknown)";
    for (std::size_t i = 0; i < search.tried.size(); ++i)
        message += (i ? ", " : "") + search.tried[i];
    return message + "; reinstall the game or pass --assets DIR";
}

}  // namespace hearth
