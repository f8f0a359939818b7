/*
 * Turns the flat element list from readPlistDict into a map of typed values and answers lookups
 * from it. parse() walks the list as key and value pairs and stops at the first pair that breaks
 * the pattern. The getters check the type of the stored variant, so asking for the wrong type
 * gives nothing, just like an absent key.
 */
#include "hearth/particles/PropertyList.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "hearth/particles/PlistXml.h"

namespace hearth {
namespace {

// Whole text must be a finite number: "12abc" or "nan" is a broken file, not 12.
bool parseNumber(const char* text, double& out) {
    if (text == nullptr) {
        return false;
    }
    char* end = nullptr;
    out = std::strtod(text, &end);
    if (end == text) {
        return false;
    }
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') {
        ++end;
    }
    // strtod gives infinity for a number too large for a double, such as 1e999, so the finite
    // check refuses it. "12 " passes, as the loop has moved `end` past the space.
    return *end == '\0' && std::isfinite(out);
}

}  // namespace

bool PropertyList::parse(const std::string& xml, std::string& error) {
    // Values are stored as they are read, so a failure further on leaves the earlier ones in the
    // map.
    values_.clear();
    std::vector<PlistElement> elements;
    if (!readPlistDict(xml, elements, error)) {
        return false;
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const PlistElement& key = elements[i];
        if (key.name != "key") {
            error = "expected <key>, found <" + key.name + ">";
            return false;
        }
        const std::string name = key.text.value_or("");
        if (i + 1 == elements.size()) {
            error = "key \"" + name + "\" has no value";
            return false;
        }
        // Moves `i` onto the value, so the loop's own step lands on the next key: from key 0 to
        // value 1, then key 2.
        const PlistElement& value = elements[++i];
        const std::string& type = value.name;
        if (type == "real" || type == "integer") {
            double number = 0.0;
            if (!value.text || !parseNumber(value.text->c_str(), number)) {
                error = "key \"" + name + "\" is not a number";
                return false;
            }
            values_[name] = number;
        } else if (type == "string") {
            values_[name] = value.text.value_or("");
        } else if (type == "true" || type == "false") {
            values_[name] = type == "true";
        } else if (type == "key") {
            error = "key \"" + name + "\" has no value";
            return false;
        }
        // Any other value type (dict, array, data, date) is skipped.
    }
    return true;
}

std::optional<double> PropertyList::getNumber(const std::string& key) const {
    const auto it = values_.find(key);
    // The type check must come first, since std::get throws when the variant holds another type.
    if (it == values_.end() || !std::holds_alternative<double>(it->second)) {
        return std::nullopt;
    }
    return std::get<double>(it->second);
}

std::optional<std::string> PropertyList::getString(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<std::string>(it->second)) {
        return std::nullopt;
    }
    return std::get<std::string>(it->second);
}

std::optional<bool> PropertyList::getBool(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end() || !std::holds_alternative<bool>(it->second)) {
        return std::nullopt;
    }
    return std::get<bool>(it->second);
}

}  // namespace hearth
