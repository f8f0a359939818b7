/*
 * Parses the text into a tinyxml2 document, steps from the root to the dictionary, and copies each
 * child element's name and text into `elements`, so nothing handed back points into the document,
 * which is gone on return.
 */
#include "hearth/particles/PlistXml.h"

#include <tinyxml2.h>

#include <cstring>

namespace hearth {

bool readPlistDict(const std::string& xml, std::vector<PlistElement>& elements,
                   std::string& error) {
    elements.clear();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("XML error: ") + doc.ErrorStr();
        return false;
    }
    const tinyxml2::XMLElement* dict = doc.RootElement();
    if (dict != nullptr && std::strcmp(dict->Name(), "plist") == 0) {
        dict = dict->FirstChildElement();
    }
    // An empty plist element has no first child, so that null ends up here too.
    if (dict == nullptr || std::strcmp(dict->Name(), "dict") != 0) {
        error = "no top-level <dict>";
        return false;
    }
    for (const tinyxml2::XMLElement* e = dict->FirstChildElement(); e != nullptr;
         e = e->NextSiblingElement()) {
        PlistElement element{e->Name(), std::nullopt};
        if (const char* text = e->GetText())
            element.text = text;
        elements.push_back(std::move(element));
    }
    return true;
}

}  // namespace hearth
