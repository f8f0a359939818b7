/*
 * Reads the top level of an XML property list into a map of typed values. parse() walks the
 * elements as alternating keys and values and stops at the first malformed pair with a reason. The
 * getters then look values up by key and type, and report a wrong type just like an absent key, so
 * callers can apply one default for both.
 */
#include "hearth/particles/PropertyList.h"

#include <tinyxml2.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace hearth {
namespace {

// Whole text must be a finite number: "12abc" or "nan" is a broken file, not 12.
bool parseNumber(const char* text, double& out) {
    // An empty element such as <real/> has no text and arrives here as null.
    if (text == nullptr) {
        return false;
    }
    char* end = nullptr;
    out = std::strtod(text, &end);
    if (end == text) {
        return false;
    }
    // strtod skips leading white space but not trailing, so " 12 " needs this to pass. The finite
    // check also turns away "1e999", which overflows to infinity.
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') {
        ++end;
    }
    return *end == '\0' && std::isfinite(out);
}

}  // namespace

bool PropertyList::parse(const std::string& xml, std::string& error) {
    // Old values go first. A failure further down leaves the pairs read up to that point, so use
    // the contents only after a true result.
    values_.clear();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("XML error: ") + doc.ErrorStr();
        return false;
    }
    const tinyxml2::XMLElement* dict = doc.RootElement();
    // The <plist> wrapper is optional: a bare <dict> as the root is accepted too.
    if (dict != nullptr && std::strcmp(dict->Name(), "plist") == 0) {
        dict = dict->FirstChildElement();
    }
    if (dict == nullptr || std::strcmp(dict->Name(), "dict") != 0) {
        error = "no top-level <dict>";
        return false;
    }
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement(); key != nullptr;
         key = key->NextSiblingElement()) {
        if (std::strcmp(key->Name(), "key") != 0) {
            error = std::string("expected <key>, found <") + key->Name() + ">";
            return false;
        }
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        const char* name = key->GetText() != nullptr ? key->GetText() : "";
        if (value == nullptr) {
            error = std::string("key \"") + name + "\" has no value";
            return false;
        }
        const char* type = value->Name();
        if (std::strcmp(type, "real") == 0 || std::strcmp(type, "integer") == 0) {
            double number = 0.0;
            if (!parseNumber(value->GetText(), number)) {
                error = std::string("key \"") + name + "\" is not a number";
                return false;
            }
            // A repeated key overwrites the earlier value, so the last one wins.
            values_[name] = number;
        } else if (std::strcmp(type, "string") == 0) {
            // Wrapped in std::string explicitly, because a bare character pointer could select the
            // bool alternative under older variant rules.
            values_[name] = std::string(value->GetText() != nullptr ? value->GetText() : "");
        } else if (std::strcmp(type, "true") == 0 || std::strcmp(type, "false") == 0) {
            values_[name] = std::strcmp(type, "true") == 0;
        } else if (std::strcmp(type, "key") == 0) {
            error = std::string("key \"") + name + "\" has no value";
            return false;
        }
        // Any other value type (dict, array, data, date) is skipped.
        key = value;
    }
    return true;
}

// Integers are stored as double too, so <integer>3</integer> is found here as 3.0.
std::optional<double> PropertyList::getNumber(const std::string& key) const {
    const auto it = values_.find(key);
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
