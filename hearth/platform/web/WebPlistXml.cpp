// Property lists in the browser build: read with the browser's own XML parser (DOMParser), as
// the desktop's tinyxml2 is not built for the web.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "hearth/particles/PlistXml.h"

extern "C" {
// library_hearth_page.js
char* hearth_xml_plist(const char* xml);
}

namespace hearth {

bool readPlistDict(const std::string& xml, std::vector<PlistElement>& elements,
                   std::string& error) {
    elements.clear();
    char* text = hearth_xml_plist(xml.c_str());
    const nlohmann::json result = nlohmann::json::parse(text, nullptr, false);
    std::free(text);
    if (!result.is_object()) {
        error = "XML error: the browser's parser gave no answer";
        return false;
    }
    if (const auto it = result.find("error"); it != result.end()) {
        error = it->get<std::string>();
        return false;
    }
    for (const auto& e : result.value("elements", nlohmann::json::array())) {
        PlistElement element{e.at(0).get<std::string>(), std::nullopt};
        if (e.at(1).is_string())
            element.text = e.at(1).get<std::string>();
        elements.push_back(std::move(element));
    }
    return true;
}

}  // namespace hearth
