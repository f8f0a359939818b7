/*
 * Keeps one text in the browser's local storage through JavaScript functions. A missing key and a
 * refused access stay apart all the way up to read(), so the caller can tell a store without
 * settings from one it may not look into.
 */
#include "hearth/platform/web/LocalSettingsStorage.h"

#include <cstdlib>

extern "C" {
// library_hearth_page.js
char* hearth_storage_get(const char* key, int* status);
int hearth_storage_set(const char* key, const char* text);
int hearth_storage_remove(const char* key);
}

namespace hearth {

namespace {

enum : int { kAbsent = 0, kRead = 1, kRefused = 2 };

int get(const std::string& key, std::string& text) {
    int status = kAbsent;
    char* value = hearth_storage_get(key.c_str(), &status);
    if (value) {
        text = value;
        // The JavaScript side hands over a C heap string that this function owns, so it is freed
        // once copied.
        std::free(value);
    }
    return status;
}

}  // namespace

SettingsStorage::ReadResult LocalSettingsStorage::read(std::string& text) {
    switch (get(key_, text)) {
        case kRead:
            return ReadResult::Read;
        case kRefused:
            return ReadResult::Unreadable;
        default:
            return ReadResult::Absent;
    }
}

bool LocalSettingsStorage::write(const std::string& text) {
    return hearth_storage_set(key_.c_str(), text.c_str()) != 0;
}

bool LocalSettingsStorage::keepAside(std::string& where, std::string& error) {
    std::string text;
    if (get(key_, text) != kRead) {
        where = key_ + ".corrupt";
        error = "local storage cannot be read";
        return false;
    }
    // The first free name, so that an older damaged text is never overwritten.
    std::string probe;
    for (int n = 1;; ++n) {
        where = key_ + ".corrupt" + (n == 1 ? "" : "-" + std::to_string(n));
        if (get(where, probe) == kAbsent)
            break;
    }
    // The copy is written before the original is removed, so a full storage leaves the damaged
    // text under its own key.
    if (!hearth_storage_set(where.c_str(), text.c_str())) {
        error = "local storage is full or refused";
        return false;
    }
    hearth_storage_remove(key_.c_str());
    return true;
}

}  // namespace hearth
