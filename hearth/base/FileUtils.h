/// Finds asset files through search paths and owns the writable directory (created on
/// demand, private to the user). Writes there are atomic and never follow a symbolic link.
/// Process-wide; paths are UTF-8 strings.
#pragma once

#include <filesystem>
#include <functional>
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

    /// Directory for settings and screenshots, with a trailing slash; created (mode 0700) if
    /// missing. When none was set, a fresh private temporary directory (with a warning): a
    /// platform always sets one.
    std::string getWritablePath();
    void setWritablePath(const std::string& dir);

    /// Whole file contents; false if it cannot be read.
    static bool readFile(const std::string& path, std::string& out);
    /// Writes via a temporary file, fsync and rename, so a crash never leaves a torn file.
    /// A symbolic link at `path` is refused (a warning), never followed or replaced.
    static bool writeFileAtomically(const std::string& path, const std::string& data);
    /// The same for writers that need a file name (an image encoder): `fill` writes the
    /// temporary file it is given (created empty, mode 0600, beside `path`) and says whether
    /// that worked; the file is then flushed and renamed over `path`. On any failure (logged)
    /// `path` keeps what it held and the temporary file is gone.
    static bool replaceFileAtomically(const std::string& path,
                                      const std::function<bool(const std::string&)>& fill);
    /// What a kill between a temporary write and its rename leaves behind: the temporary files
    /// (".NAME.tmp-XXXXXX") directly in `dir` last written before `before`. Removes them and
    /// returns how many went.
    static int removeStaleTemporaries(const std::string& dir,
                                      std::filesystem::file_time_type before);
    /// Creates `dir` and its missing parents, each new one with mode 0700; false with `error`
    /// when it cannot or `dir` is not a directory.
    static bool createPrivateDirectories(const std::string& dir, std::string& error);
    /// Writes via a temporary file and rename, without fsync: a reader never sees half a file,
    /// but a crash may lose it. For files made again on the next run (dumps).
    static bool writeFileQuickly(const std::string& path, const std::string& data);

private:
    std::vector<std::string> searchPaths_;
    std::string writablePath_;
};

}  // namespace hearth
