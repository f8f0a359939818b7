/*
 * Passes each URL to the installed handler and records the outcome, in one lazily created instance
 * shared by the process.
 */
#include "hearth/services/UrlOpener.h"

#include "hearth/base/GameClock.h"

namespace hearth {
namespace {
UrlOpener* gInstance = nullptr;
}

UrlOpener* UrlOpener::getInstance() {
    if (!gInstance)
        gInstance = new UrlOpener();
    return gInstance;
}

void UrlOpener::destroyInstance() {
    delete gInstance;
    gInstance = nullptr;
}

bool UrlOpener::openURL(const std::string& url) {
    // Taken before the handler runs, so it marks the request.
    const double t = GameClock::now();
    const bool opened = handler_ ? handler_(url) : false;
    records_.push_back(UrlRecord{t, url, opened});
    return opened;
}

}  // namespace hearth
