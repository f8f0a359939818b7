/*
 * Holds settings in a sorted map and converts between it and one JSON object in a SettingsStorage.
 * Each access to the values first goes through ensureLoaded, which reads the storage once; setters
 * then change memory only, until flush() writes the whole map. Text that cannot be read or parsed
 * is moved aside and the store starts empty, while a single bad value costs just its own key.
 * Getters convert across types through double, and `stored_` remembers the last known text so that
 * flush can skip a write that changes nothing.
 */
#include "hearth/services/UserDefault.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "hearth/base/FileUtils.h"
#include "hearth/base/Log.h"

using nlohmann::json;

namespace hearth {
namespace {

UserDefault* gInstance = nullptr;
constexpr const char* kFileName = "UserDefault.json";

// The shortest decimal that reads back as the same float, so the file says 0.875 or 0.1,
// not 0.10000000149011612.
double floatForJson(float f) {
    // JSON has no infinity or NaN: the library would write null, and the next load would drop the
    // key.
    if (!std::isfinite(f))
        return 0.0;
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, f);
    double d = f;
    std::from_chars(buf, res.ptr, d);
    return d;
}

bool parseNumber(const std::string& s, double& out) {
    const char* end = s.data() + s.size();
    const auto res = std::from_chars(s.data(), end, out);
    // The whole string has to be a number: "12" passes, while "12px", " 12" and "" fail and the
    // getter returns its default.
    return res.ec == std::errc() && res.ptr == end;
}

int clampToInt(double d) {
    // A stored string such as "nan" parses as a number, so NaN can get here. Casting it, or a
    // value outside the int range, would be undefined, hence the checks before the cast: 3e10
    // gives the largest int and -2.9 gives -2.
    if (std::isnan(d))
        return 0;
    if (d >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(d);  // truncates toward zero
}

// Numeric view of a stored value, for reads with another type than the one written.
bool asNumber(const UserDefault::Value& v, double& out) {
    if (const bool* b = std::get_if<bool>(&v)) {
        out = *b ? 1.0 : 0.0;
    } else if (const int* i = std::get_if<int>(&v)) {
        out = *i;
    } else if (const float* f = std::get_if<float>(&v)) {
        out = *f;
    } else {
        const std::string& s = std::get<std::string>(v);
        // These two words match what getStringForKey returns for a bool, so a flag kept as text
        // still reads as a flag.
        if (s == "true" || s == "false") {
            out = s == "true" ? 1.0 : 0.0;
            return true;
        }
        return parseNumber(s, out);
    }
    return true;
}

/// The stored form of one JSON value; nothing (with `problem`) for a type it cannot be.
std::optional<UserDefault::Value> fromJson(const json& v, std::string& problem) {
    using Value = UserDefault::Value;
    if (v.is_boolean())
        return Value(v.get<bool>());
    if (v.is_number_integer()) {
        // The parser stores non-negative integers as unsigned, and these need their own test: read
        // as int64, 18446744073709551615 would turn into -1 and seem to fit. 3000000000 is
        // refused.
        const bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= INT32_MAX
                                                 : v.get<std::int64_t>() >= INT32_MIN &&
                                                       v.get<std::int64_t>() <= INT32_MAX;
        if (fits)
            return Value(v.get<int>());
        problem = "an integer out of range";
        return std::nullopt;
    }
    if (v.is_number_float()) {
        const float f = static_cast<float>(v.get<double>());
        if (std::isfinite(f))
            return Value(f);
        problem = "a number out of range";
        return std::nullopt;
    }
    if (v.is_string())
        return Value(v.get<std::string>());
    problem = v.is_null() ? "null" : v.is_array() ? "an array" : "an object";
    return std::nullopt;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!gInstance)
        gInstance = new UserDefault();
    return gInstance;
}

void UserDefault::destroyInstance() {
    // Does not flush: changes made since the last flush() are lost.
    delete gInstance;
    gInstance = nullptr;
}

std::string UserDefault::getFilePath() {
    // The default path is worked out once and then kept; setFilePath("") makes the next call work
    // it out again.
    if (filePath_.empty())
        filePath_ = FileUtils::getInstance()->getWritablePath() + kFileName;
    return filePath_;
}

void UserDefault::setFilePath(const std::string& path) {
    filePath_ = path;
    // An installed storage is dropped as well, so the store goes back to a file. Changes not yet
    // flushed are discarded.
    storage_.reset();
    values_.clear();
    stored_.reset();
    loaded_ = false;
}

void UserDefault::setStorage(std::unique_ptr<SettingsStorage> storage) {
    storage_ = std::move(storage);
    // `filePath_` stays as it is, so a null storage later leads back to the file used before.
    values_.clear();
    stored_.reset();
    loaded_ = false;
}

SettingsStorage& UserDefault::storage() {
    if (!storage_)
        storage_ = std::make_unique<FileSettingsStorage>(getFilePath());
    return *storage_;
}

void UserDefault::ensureLoaded() {
    if (loaded_)
        return;
    // Set before load(), which may call flush(), which calls ensureLoaded() again: with the flag
    // still false, that would start a second load inside the first.
    loaded_ = true;
    load();
}

void UserDefault::load() {
    values_.clear();
    stored_.reset();
    std::string text;
    switch (storage().read(text)) {
        case SettingsStorage::ReadResult::Absent:
            return;  // first launch: nothing stored yet
        case SettingsStorage::ReadResult::Unreadable:
            moveAsideCorrupt(storage().unreadableReason());
            return;
        case SettingsStorage::ReadResult::Read:
            break;
    }
    // With exceptions off, a parse error gives a discarded value. An empty file takes this path
    // too and is moved aside.
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        moveAsideCorrupt("not valid JSON");
        return;
    }
    if (!doc.is_object()) {
        moveAsideCorrupt("not a JSON object");
        return;
    }
    std::vector<std::string> dropped;
    for (const auto& [key, v] : doc.items()) {
        std::string problem;
        if (auto value = fromJson(v, problem)) {
            values_[key] = std::move(*value);
        } else {
            dropped.push_back("\"" + key + "\" (" + problem + ")");
        }
    }
    if (dropped.empty()) {
        // The raw text is kept, not a normalised form, so a file with the same settings but other
        // spacing is rewritten by the next flush.
        stored_ = std::move(text);
        return;
    }
    // One bad value must not cost the player every other setting: the original goes aside for
    // whoever wants to look at it, and the good keys are saved again at once.
    std::string list;
    for (const std::string& d : dropped)
        list += (list.empty() ? "" : ", ") + d;
    const std::string place = storage().location();
    std::string aside, error;
    // For {"a": 1, "b": null} the original is set aside, "a" stays in memory and the log names "b"
    // (null) as dropped.
    if (storage().keepAside(aside, error)) {
        logWarning("settings file %s: dropped %s; kept the original at %s", place.c_str(),
                   list.c_str(), aside.c_str());
    } else {
        logWarning("settings file %s: dropped %s; could not keep the original at %s (%s)",
                   place.c_str(), list.c_str(), aside.c_str(), error.c_str());
    }
    // `stored_` is empty at this point, so flush() cannot take its shortcut and really writes.
    // With no good key left there is nothing worth saving.
    if (!values_.empty())
        flush();
}

void UserDefault::moveAsideCorrupt(const std::string& reason) {
    // Forgetting the known text makes the next flush write, even if the settings come out the same
    // as before.
    stored_.reset();
    const std::string place = storage().location();
    std::string aside, error;
    if (storage().keepAside(aside, error)) {
        logWarning("settings file %s is %s; moved it to %s and started empty", place.c_str(),
                   reason.c_str(), aside.c_str());
    } else {
        logWarning("settings file %s is %s and could not be moved to %s (%s); starting empty",
                   place.c_str(), reason.c_str(), aside.c_str(), error.c_str());
    }
}

const UserDefault::Value* UserDefault::find(const std::string& key) {
    ensureLoaded();
    const auto it = values_.find(key);
    // The pointer leads into `values_`, so use it before the key is deleted or the store is
    // reloaded.
    return it == values_.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const Value* v = find(key);
    double d = 0;
    if (!v || !asNumber(*v, d))
        return defaultValue;
    // Any non-zero number is true, so a stored 0.5 or "2" reads as true and "0" as false.
    return d != 0.0;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const Value* v = find(key);
    double d = 0;
    if (!v || !asNumber(*v, d))
        return defaultValue;
    return clampToInt(d);
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    const Value* v = find(key);
    double d = 0;
    if (!v || !asNumber(*v, d))
        return defaultValue;
    // Double holds every int exactly but float does not: a stored 16777217 comes back as 16777216.
    return static_cast<float>(d);
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const Value* v = find(key);
    if (!v)
        return defaultValue;
    if (const std::string* s = std::get_if<std::string>(v))
        return *s;
    if (const bool* b = std::get_if<bool>(v))
        return *b ? "true" : "false";
    if (const int* i = std::get_if<int>(v))
        return std::to_string(*i);
    char buf[32];
    // Gives the shortest text that reads back as the same float: 0.1f becomes "0.1" and 2.0f
    // becomes "2".
    const auto res = std::to_chars(buf, buf + sizeof buf, std::get<float>(*v));
    return std::string(buf, res.ptr);
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    // Loading has to come first in every setter, because load() clears the map and would wipe the
    // new value.
    ensureLoaded();
    // Replaces the old value together with its type, so a key that held a string holds a bool from
    // here on.
    values_[key] = value;
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    ensureLoaded();
    values_[key] = value;
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    ensureLoaded();
    values_[key] = value;
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    ensureLoaded();
    values_[key] = value;
}

bool UserDefault::hasKey(const std::string& key) {
    // True for a value of any type, even one that a typed getter could not convert and would
    // answer with its default.
    return find(key) != nullptr;
}

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    values_.erase(key);
}

const std::map<std::string, UserDefault::Value>& UserDefault::entries() {
    ensureLoaded();
    // A reference to the live map: later sets and deletes show through it.
    return values_;
}

bool UserDefault::flush() {
    ensureLoaded();
    // nlohmann's default object is a std::map, so keys come out sorted and the file is
    // byte-for-byte the same for the same settings.
    json doc = json::object();
    for (const auto& entry : values_) {
        // Floats need their own branch, since plain assignment would widen them to double and
        // write the long decimals. bool, int and string go in unchanged.
        if (const float* f = std::get_if<float>(&entry.second)) {
            doc[entry.first] = floatForJson(*f);
        } else {
            std::visit([&](const auto& v) { doc[entry.first] = v; }, entry.second);
        }
    }
    std::string text = doc.dump(2) + "\n";
    // Settings are flushed after every write, most of them changing nothing: those cost no
    // disk write at all.
    if (stored_ && *stored_ == text)
        return true;
    if (!storage().write(text)) {
        stored_.reset();  // whatever the storage holds now, the next flush writes it again
        return false;
    }
    stored_ = std::move(text);
    return true;
}

}  // namespace hearth
