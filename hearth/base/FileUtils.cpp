/*
 * Resolves asset names to existing files, provides the writable directory, and reads and replaces
 * whole files. Lookups walk the search paths in order, so their order decides which of two files
 * with the same name is used. The writable directory is chosen lazily and created again on request
 * if it has gone. Reading and writing are static and use paths as given, without the search paths.
 */
#include "hearth/base/FileUtils.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "hearth/base/Log.h"

namespace fs = std::filesystem;

namespace hearth {
namespace {

FileUtils* gInstance = nullptr;

// The error_code overload makes a missing or unreadable path count as "not a file" instead of
// throwing.
bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

std::string withTrailingSlash(std::string dir) {
    // An empty string stays empty rather than becoming "/", so setWritablePath("") brings back the
    // default directory on the next getWritablePath().
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        // write() may take only part of the data: if 4 of 10 bytes go out, the loop continues with
        // the other 6. An interrupted call is retried, and after any other error errno is left for
        // the caller.
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The rename is only durable once the directory entry itself is on disk.
void syncDirectory(const fs::path& dir) {
    // The parent path of a bare file name is empty, which means the current directory.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!gInstance)
        gInstance = new FileUtils();
    return gInstance;
}

void FileUtils::destroyInstance() {
    // The search paths and writable directory go with the instance; a later getInstance() starts
    // without them.
    delete gInstance;
    gInstance = nullptr;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), path);
    } else {
        searchPaths_.push_back(path);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& file) const {
    if (file.empty())
        return {};
    const fs::path name(file);
    if (name.is_absolute())
        return isRegularFile(name) ? file : std::string();
    for (const std::string& dir : searchPaths_) {
        const fs::path candidate = fs::path(dir) / name;
        if (isRegularFile(candidate))
            return candidate.string();
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& file) const {
    return !fullPathForFilename(file).empty();
}

std::string FileUtils::getWritablePath() {
    if (writablePath_.empty()) {
        std::error_code ec;
        fs::path tmp = fs::temp_directory_path(ec);
        if (ec)
            tmp = "/tmp";
        writablePath_ = withTrailingSlash((tmp / "crustwick-data").string());
    }
    std::error_code ec;
    fs::create_directories(writablePath_, ec);
    // A failure is only logged, so callers get the path even if the directory does not exist.
    if (ec)
        logWarning("cannot create writable directory %s: %s", writablePath_.c_str(),
                   ec.message().c_str());
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& dir) {
    writablePath_ = withTrailingSlash(dir);
}

bool FileUtils::readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    // An empty file sets the fail bit on buf, not on in, so it still reads successfully as an
    // empty string.
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad())
        return false;
    out = std::move(buf).str();
    return true;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
    const fs::path target(path);
    const fs::path dir = target.parent_path();
    // Same directory as the target, so the rename never crosses a file system.
    std::string tmpl = (dir / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
    // mkstemp() replaces the X characters in tmpl, so afterwards tmpl holds the real name that
    // rename and unlink need.
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        logWarning("cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name pointing at
    // incomplete contents.
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    // errno is saved at once because close() and unlink() may overwrite it. A later close error
    // counts only if nothing failed earlier.
    int error = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && ::rename(tmpl.c_str(), path.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        logWarning("cannot write %s: %s", path.c_str(), std::strerror(error));
        ::unlink(tmpl.c_str());
        return false;
    }
    syncDirectory(dir);
    return true;
}

}  // namespace hearth
