/*
 * Keeps the settings text in one file and sorts the outcome of a read into absent, read or
 * unreadable. A failed read leaves its reason in `unreadable_` for the caller to log, and the
 * caller can then have the file renamed out of the way by keepAside.
 */
#include "hearth/services/SettingsStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "hearth/base/FileUtils.h"

namespace fs = std::filesystem;

namespace hearth {

SettingsStorage::ReadResult FileSettingsStorage::read(std::string& text) {
    struct stat st {};
    // lstat looks at the link itself, so even a link to a missing target is reported as Unreadable
    // and not as Absent.
    if (::lstat(path_.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return ReadResult::Absent;
        unreadable_ = std::string("unreadable (") + std::strerror(errno) + ")";
        return ReadResult::Unreadable;
    }
    if (S_ISLNK(st.st_mode)) {
        unreadable_ = "a symbolic link, which is not followed";
        return ReadResult::Unreadable;
    }
    if (!S_ISREG(st.st_mode)) {
        unreadable_ = "not a plain file";
        return ReadResult::Unreadable;
    }
    // O_NOFOLLOW as well: a link swapped in since the check is refused, not followed.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        unreadable_ = std::string("unreadable (") + std::strerror(errno) + ")";
        return ReadResult::Unreadable;
    }
    std::string out;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // The message is built before close(), which may change errno.
            unreadable_ = std::string("unreadable (") + std::strerror(errno) + ")";
            ::close(fd);
            return ReadResult::Unreadable;
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Assigned only after the whole file was read, so a failure midway leaves the caller's `text`
    // as it was.
    text = std::move(out);
    return ReadResult::Read;
}

bool FileSettingsStorage::write(const std::string& text) {
    return FileUtils::writeFileAtomically(path_, text);
}

bool FileSettingsStorage::keepAside(std::string& where, std::string& error) {
    // Never overwrite an earlier corrupt copy: it may be the one someone wants to look at.
    where = path_ + ".corrupt";
    std::error_code ec;
    // symlink_status makes a dangling link count as a taken name. With FILE.corrupt and
    // FILE.corrupt-2 present, the loop stops at FILE.corrupt-3.
    for (int n = 2; fs::exists(fs::symlink_status(where, ec)); ++n)
        where = path_ + ".corrupt-" + std::to_string(n);
    // Renaming a symbolic link moves the link and leaves its target alone. `where` is already
    // filled if this fails, so the caller can log the intended place.
    fs::rename(path_, where, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

}  // namespace hearth
