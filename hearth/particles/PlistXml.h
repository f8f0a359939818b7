/// The XML half of reading a property list: the children of its top-level <dict>, each with
/// its element name and text, in document order. The engine reads XML with tinyxml2
/// (PlistXml.cpp); the browser build reads it with the browser's own parser. A plain function.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace hearth {

struct PlistElement {
    std::string name;
    /// The element's text when its first child is text; nothing for an empty element.
    std::optional<std::string> text;
};

/// Parses `xml`, finds the top-level <dict> (inside <plist>, or the root itself) and lists its
/// child elements. False with a short reason in `error` when the XML is malformed or there is
/// no such dictionary.
bool readPlistDict(const std::string& xml, std::vector<PlistElement>& elements, std::string& error);

}  // namespace hearth
