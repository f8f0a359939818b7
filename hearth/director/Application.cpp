#include "hearth/director/Application.h"

#include "hearth/services/UrlOpener.h"

namespace hearth {

namespace {
Application* gApplication = nullptr;
}

Application::Application() {
    gApplication = this;
}

Application::~Application() {
    // A replacement may already have registered itself before this one is destroyed.
    if (gApplication == this)
        gApplication = nullptr;
}

Application* Application::getInstance() {
    return gApplication;
}

bool Application::openURL(const std::string& url) {
    return UrlOpener::getInstance()->openURL(url);
}

}  // namespace hearth
