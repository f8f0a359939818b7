/// Settings kept in memory, a stand-in for a platform's storage in tests: the stored text,
/// every text written in order (a kill after write N leaves the N-th), and what went aside.
/// Owned by the store it is given to; the test keeps a pointer to look at it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "hearth/services/SettingsStorage.h"

namespace hearth::testing {

class MemorySettingsStorage : public SettingsStorage {
public:
    explicit MemorySettingsStorage(std::optional<std::string> stored = std::nullopt)
        : text(std::move(stored)) {}

    ReadResult read(std::string& out) override {
        if (!text)
            return ReadResult::Absent;
        out = *text;
        return ReadResult::Read;
    }
    bool write(const std::string& written) override {
        saves.push_back(written);
        text = written;
        return true;
    }
    bool keepAside(std::string& where, std::string&) override {
        aside = std::exchange(text, std::nullopt);
        where = "memory.aside";
        return true;
    }
    std::string location() const override { return "memory"; }

    std::optional<std::string> text, aside;
    std::vector<std::string> saves;
};

}  // namespace hearth::testing
