/// The key-value settings store: typed values (bool, int, float, string) kept in memory and
/// written by flush() as JSON to its storage, by default "UserDefault.json" in the writable
/// directory. Process-wide, main thread; loaded lazily on first use. Absent keys read as
/// false, 0, 0.0f or ""; a stored value of no such type is dropped, the rest kept.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "hearth/services/SettingsStorage.h"

namespace hearth {

class UserDefault {
public:
    using Value = std::variant<bool, int, float, std::string>;

    static UserDefault* getInstance();
    static void destroyInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    /// Writes the whole store atomically; false (and a logged warning) if it could not. When
    /// the storage already holds exactly these bytes nothing is written.
    bool flush();

    /// Every key with its stored type, sorted by key (for dumps and tests).
    const std::map<std::string, Value>& entries();

    /// The settings file; defaults to "UserDefault.json" in FileUtils' writable directory.
    std::string getFilePath();
    /// Points the store at another file (tests); the next access loads it afresh.
    void setFilePath(const std::string& path);
    /// Keeps the settings somewhere else than a file (a platform's own storage); null goes
    /// back to the file. The next access loads it afresh.
    void setStorage(std::unique_ptr<SettingsStorage> storage);

private:
    UserDefault() = default;
    void ensureLoaded();
    void load();
    void moveAsideCorrupt(const std::string& reason);
    const Value* find(const std::string& key);
    SettingsStorage& storage();

    std::map<std::string, Value> values_;
    std::string filePath_;
    std::unique_ptr<SettingsStorage> storage_;  ///< null until first use: the file
    /// What the storage holds, as far as this store knows (nothing: unknown or absent).
    std::optional<std::string> stored_;
    bool loaded_ = false;
};

}  // namespace hearth
