/// The top-level dictionary of an XML property list (the format particle designers write):
/// numbers, strings and booleans by key. Nested dictionaries, arrays and data are skipped,
/// as particle files need none of them. A plain value; the XML is read by readPlistDict.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace hearth {

class PropertyList {
public:
    /// Parses XML text; false with a short reason in `error` when it is not a plist dictionary.
    bool parse(const std::string& xml, std::string& error);

    bool has(const std::string& key) const { return values_.count(key) != 0; }
    /// The number under `key` (<real> or <integer>), or nothing when absent or not a number.
    std::optional<double> getNumber(const std::string& key) const;
    std::optional<std::string> getString(const std::string& key) const;
    std::optional<bool> getBool(const std::string& key) const;

private:
    using Value = std::variant<double, std::string, bool>;
    std::map<std::string, Value> values_;
};

}  // namespace hearth
