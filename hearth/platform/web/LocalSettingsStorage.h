/// The settings store's text in the browser's local storage, under one key (by default the
/// desktop's file name, "UserDefault.json"); damaged text moves to KEY.corrupt, then
/// KEY.corrupt-2, -3 and so on, where a person can still find it. Owned by UserDefault; main
/// thread.
#pragma once

#include <string>

#include "hearth/services/SettingsStorage.h"

namespace hearth {

class LocalSettingsStorage : public SettingsStorage {
public:
    explicit LocalSettingsStorage(std::string key = "UserDefault.json") : key_(std::move(key)) {}

    ReadResult read(std::string& text) override;
    bool write(const std::string& text) override;
    bool keepAside(std::string& where, std::string& error) override;
    std::string location() const override { return "local storage \"" + key_ + "\""; }
    std::string unreadableReason() const override {
        return "refused by the browser (site data switched off?)";
    }

private:
    std::string key_;
};

}  // namespace hearth
