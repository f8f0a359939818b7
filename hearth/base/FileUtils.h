/// Finds asset files through search paths and owns the writable directory (created on
/// demand). Process-wide; paths are UTF-8 strings.
#pragma once

#include <string>
#include <vector>

namespace hearth {

class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
    /// The full path of an asset name (absolute names are returned as they are if they exist),
    /// or an empty string when no search path has it.
    std::string fullPathForFilename(const std::string& file) const;
    bool isFileExist(const std::string& file) const;

    /// Directory for settings and screenshots, with a trailing slash; created if missing.
    std::string getWritablePath();
    void setWritablePath(const std::string& dir);

    /// Whole file contents; false if it cannot be read.
    static bool readFile(const std::string& path, std::string& out);
    /// Writes via a temporary file, fsync and rename, so a crash never leaves a torn file.
    static bool writeFileAtomically(const std::string& path, const std::string& data);

private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace hearth
