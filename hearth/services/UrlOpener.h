/// Opens web and mail links through a handler the host installs (the desktop platform, or a
/// test). Records every request with its game time. Process-wide, main thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hearth {

struct UrlRecord {
    double time = 0.0;  ///< game seconds
    std::string url;
    bool opened = false;
};

class UrlOpener {
public:
    /// Returns whether the link was opened. A handler must treat the URL as data: never hand
    /// it to a shell.
    using Handler = std::function<bool(const std::string& url)>;

    static UrlOpener* getInstance();
    static void destroyInstance();

    /// An empty handler (the default) opens nothing.
    void setHandler(Handler handler) { handler_ = std::move(handler); }
    bool openURL(const std::string& url);

    const std::vector<UrlRecord>& records() const { return records_; }
    void clearRecords() { records_.clear(); }

private:
    Handler handler_;
    std::vector<UrlRecord> records_;
};

}  // namespace hearth
