#include "hearth/services/SettingsStorage.h"

#include <filesystem>

#include "hearth/base/FileUtils.h"

namespace fs = std::filesystem;

namespace hearth {

SettingsStorage::ReadResult FileSettingsStorage::read(std::string& text) {
    std::error_code ec;
    if (!fs::exists(path_, ec))
        return ReadResult::Absent;
    return FileUtils::readFile(path_, text) ? ReadResult::Read : ReadResult::Unreadable;
}

bool FileSettingsStorage::write(const std::string& text) {
    return FileUtils::writeFileAtomically(path_, text);
}

bool FileSettingsStorage::keepAside(std::string& where, std::string& error) {
    // Never overwrite an earlier corrupt copy: it may be the one someone wants to look at.
    where = path_ + ".corrupt";
    std::error_code ec;
    for (int n = 2; fs::exists(where, ec); ++n)
        where = path_ + ".corrupt-" + std::to_string(n);
    fs::rename(path_, where, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

}  // namespace hearth
