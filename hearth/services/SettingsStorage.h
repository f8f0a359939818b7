/// Where the settings store keeps its text: by default a file in the writable directory
/// (FileSettingsStorage); a platform may keep it elsewhere (the browser's local storage).
/// Owned by UserDefault; main thread.
#pragma once

#include <string>

namespace hearth {

class SettingsStorage {
public:
    enum class ReadResult {
        Absent,      ///< nothing stored yet: a first launch
        Read,        ///< `text` holds what is stored
        Unreadable,  ///< something is stored but cannot be read
    };

    virtual ~SettingsStorage() = default;

    virtual ReadResult read(std::string& text) = 0;
    /// Replaces the stored text in one step, so a crash leaves the old text or the new one;
    /// false when it could not.
    virtual bool write(const std::string& text) = 0;
    /// Moves the stored (damaged) text aside, where a person can still find it and nothing
    /// overwrites it, so that the next read finds nothing. Fills `where` with its new place;
    /// false with `error` when it could not be moved.
    virtual bool keepAside(std::string& where, std::string& error) = 0;
    /// Where the text lives, for log lines.
    virtual std::string location() const = 0;
    /// Why the last read() was Unreadable, for log lines ("unreadable" unless it knows more).
    virtual std::string unreadableReason() const { return "unreadable"; }
};

/// The settings text in a file, written through a temporary file, fsync and rename; a damaged
/// file goes to FILE.corrupt, then FILE.corrupt-2, -3 and so on. A symbolic link (or anything
/// but a plain file) at FILE is never followed: it reads as damaged and goes aside too.
class FileSettingsStorage : public SettingsStorage {
public:
    explicit FileSettingsStorage(std::string path) : path_(std::move(path)) {}

    ReadResult read(std::string& text) override;
    bool write(const std::string& text) override;
    bool keepAside(std::string& where, std::string& error) override;
    std::string location() const override { return path_; }
    std::string unreadableReason() const override { return unreadable_; }

private:
    std::string path_;
    std::string unreadable_ = "unreadable";
};

}  // namespace hearth
