/*
 * Resolves asset names against an ordered list of directories, and replaces files by filling a
 * temporary sibling and renaming it over the target. The two atomic writers share one guard object
 * that goes through open, fill and commit; leaving early at any step lets its destructor remove
 * the temporary file. The quick writer does the same by hand without syncing, but keeps the same
 * name pattern, so the stale sweep recognises leftovers of all three. Lookups and the writable
 * path use the single instance's state, while the file operations are static and touch none of it.
 */
#include "hearth/base/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

bool isRegularFile(const fs::path& p) {
    // The error_code overload turns a missing or unreadable path into false instead of an
    // exception.
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// "saves" becomes "saves/", but an empty string stays empty: it must not turn into the root
// directory, and getWritablePath() reads empty as "not set".
std::string withTrailingSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

// One write() may take only part of the data: if 4 of 10 bytes go out, p moves on by 4 and the
// loop retries with the other 6. On false, errno still holds the cause for the caller to log.
// Empty data succeeds without a system call.
bool writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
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
    // A bare file name has an empty parent path, which means the current directory. Failures are
    // ignored because the rename has already taken effect by now.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool isSymlink(const std::string& path) {
    struct stat st {};
    // lstat looks at the link itself, where stat would report on its target. A path that does not
    // exist gives false, so new files can be created.
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// ".NAME.tmp-XXXXXX": what the atomic writers below name their temporary files.
constexpr const char* kTempInfix = ".tmp-";
// Must equal the number of X characters in the templates below, or the sweep stops recognising the
// files.
constexpr std::size_t kTempSuffixLength = 6;

bool isTemporaryName(const std::string& name) {
    const std::size_t infix = std::char_traits<char>::length(kTempInfix);
    // The shortest match has a dot, one character of name, the infix and the suffix:
    // ".a.tmp-Ab12Cd" has 2 + 5 + 6 = 13 characters.
    if (name.size() < 2 + infix + kTempSuffixLength || name[0] != '.')
        return false;
    // Counted from the end, so a target whose own name contains the infix is still matched
    // correctly. For the 13-character example this is 13 - 6 - 5 = 2.
    const std::size_t at = name.size() - kTempSuffixLength - infix;
    if (name.compare(at, infix, kTempInfix) != 0)
        return false;
    return std::all_of(name.end() - kTempSuffixLength, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

/// One atomic replacement: a temporary file beside the target, filled, synced and renamed.
class Replacement {
public:
    // Only works out the names; nothing on disk changes until open().
    explicit Replacement(const std::string& path) : path_(path) {
        const fs::path target(path);
        dir_ = target.parent_path();
        // Same directory as the target, so the rename never crosses a file system.
        temp_ = (dir_ / ("." + target.filename().string() + kTempInfix + "XXXXXX")).string();
    }
    ~Replacement() {
        if (fd_ >= 0)
            ::close(fd_);
        // Unlinks only a file that this object created and did not rename. After a successful
        // commit the temporary name is no longer ours.
        if (!committed_ && opened_)
            ::unlink(temp_.c_str());
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    /// Creates the temporary file (O_EXCL: never an existing file or link).
    bool open() {
        if (isSymlink(path_)) {
            logWarning("cannot write %s: it is a symbolic link, which is not followed",
                       path_.c_str());
            return false;
        }
        // Fills in the X characters of temp_ in place, so tempPath() names a real file only after
        // open() has succeeded.
        fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
        if (fd_ < 0)
            return fail(errno);
        opened_ = true;
        return true;
    }
    int fd() const { return fd_; }
    const std::string& tempPath() const { return temp_; }

    /// Syncs the temporary file's contents, then renames it over the target.
    bool commit() {
        // The contents must be on disk before the rename; otherwise a crash could leave the
        // target's name pointing at incomplete data.
        if (::fsync(fd_) != 0)
            return fail(errno);
        const int fd = fd_;
        // Cleared before the result of close() is known, so the destructor can't close the same
        // number again after a failure, when it may already belong to another file.
        fd_ = -1;
        if (::close(fd) != 0)
            return fail(errno);
        if (::rename(temp_.c_str(), path_.c_str()) != 0)
            return fail(errno);
        committed_ = true;
        syncDirectory(dir_);
        return true;
    }
    // Returns false in every case, so a caller can log and leave in one statement. The error is
    // passed by value, before logging can change errno.
    bool fail(int error) const {
        logWarning("cannot write %s: %s", path_.c_str(), std::strerror(error));
        return false;
    }

private:
    std::string path_, temp_;
    fs::path dir_;
    int fd_ = -1;
    bool opened_ = false, committed_ = false;
};

}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!gInstance)
        gInstance = new FileUtils();
    return gInstance;
}

void FileUtils::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    // The order is the priority: a directory added in front hides files of the same name in the
    // later ones.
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
    // The first directory holding the file wins: with "hd" and then "sd" in the list and a.png in
    // both, the result is "hd/a.png".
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
        // Never a shared, predictable directory: anyone could have made it first.
        std::error_code ec;
        fs::path tmp = fs::temp_directory_path(ec);
        if (ec)
            tmp = "/tmp";
        std::string tmpl = (tmp / "hearth-data-XXXXXX").string();
        // A successful result is stored, so later calls return the same temporary directory
        // instead of making another.
        if (::mkdtemp(tmpl.data()) != nullptr) {
            writablePath_ = withTrailingSlash(tmpl);
            logWarning("no data directory was set; using the private temporary directory %s",
                       writablePath_.c_str());
        } else {
            logWarning("no data directory was set and no temporary one can be made: %s",
                       std::strerror(errno));
            // Still empty here, so the next call tries again.
            return writablePath_;
        }
    }
    std::string error;
    // Runs on every call, so a directory deleted in the meantime is made again. A failure is only
    // logged and the path is returned anyway; callers find out when their write fails.
    if (!createPrivateDirectories(writablePath_, error))
        logWarning("cannot create writable directory %s: %s", writablePath_.c_str(), error.c_str());
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& dir) {
    // Creates nothing yet; that waits for getWritablePath(). Setting an empty string brings back
    // the temporary fallback.
    writablePath_ = withTrailingSlash(dir);
}

bool FileUtils::readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buf;
    // For an empty file this sets the fail bit on buf, not on in, so the read still counts as a
    // success with an empty result.
    buf << in.rdbuf();
    if (in.bad())
        return false;
    // Assigned last, so the caller's string is unchanged when the read fails.
    out = std::move(buf).str();
    return true;
}

bool FileUtils::writeFileAtomically(const std::string& path, const std::string& data) {
    Replacement r(path);
    if (!r.open())
        return false;
    if (!writeAll(r.fd(), data))
        return r.fail(errno);
    return r.commit();
}

bool FileUtils::replaceFileAtomically(const std::string& path,
                                      const std::function<bool(const std::string&)>& fill) {
    Replacement r(path);
    if (!r.open())
        return false;
    // The writer opens the file by name; syncing through our descriptor covers its writes.
    if (!fill(r.tempPath())) {
        logWarning("cannot write %s: its writer failed", path.c_str());
        return false;
    }
    return r.commit();
}

int FileUtils::removeStaleTemporaries(const std::string& dir, fs::file_time_type before) {
    int removed = 0;
    std::error_code ec;
    // A directory that can't be opened sets ec, so the loop is skipped and the result is 0.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& e = *it;
        std::error_code entryEc;
        // is_regular_file follows links, hence the separate symlink test.
        if (!isTemporaryName(e.path().filename().string()) || !e.is_regular_file(entryEc) ||
            e.is_symlink(entryEc)) {
            continue;
        }
        const fs::file_time_type written = e.last_write_time(entryEc);
        // A file written exactly at the limit is kept, as is one whose time can't be read.
        if (entryEc || written >= before)
            continue;  // another running copy of the program may be writing it right now
        if (fs::remove(e.path(), entryEc))
            ++removed;
    }
    if (removed > 0) {
        Log::write(LogLevel::Info, "removed " + std::to_string(removed) +
                                       " temporary files an interrupted save left in " + dir);
    }
    return removed;
}

bool FileUtils::createPrivateDirectories(const std::string& dir, std::string& error) {
    if (dir.empty()) {
        error = "no directory given";
        return false;
    }
    fs::path prefix;
    // "/a/b/" tries "/a" and then "/a/b"; the root and the empty part after a trailing slash are
    // skipped.
    for (const fs::path& part : fs::path(dir)) {
        prefix /= part;
        if (part.empty() || part == "/")
            continue;
        // EEXIST also covers a plain file in the way, which the directory check at the end
        // catches. Existing directories keep their mode.
        if (::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) {
            error = prefix.string() + ": " + std::strerror(errno);
            return false;
        }
    }
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        error = dir + " is not a directory";
        return false;
    }
    return true;
}

bool FileUtils::writeFileQuickly(const std::string& path, const std::string& data) {
    const fs::path target(path);
    std::string name = ".";
    name += target.filename().string();
    name += kTempInfix;  // the killed-run sweep finds these too
    name += "XXXXXX";
    std::string tmpl = (target.parent_path() / name).string();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0) {
        logWarning("cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, data);
    // close() stands first so that it runs even when the write failed; the other way round, the
    // descriptor would leak.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmpl.c_str(), path.c_str()) == 0;
    if (!ok) {
        logWarning("cannot write %s: %s", path.c_str(), std::strerror(errno));
        ::unlink(tmpl.c_str());
    }
    return ok;
}

}  // namespace hearth
