#include "XWindowProbe.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace desktop_testing {

namespace {

std::optional<XWindowFacts> readWindow(Display* display, Window window,
                                       const std::string& windowClass) {
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return std::nullopt;
    XWindowFacts facts;
    facts.instance = hint.res_name ? hint.res_name : "";
    facts.windowClass = hint.res_class ? hint.res_class : "";
    XFree(hint.res_name);
    XFree(hint.res_class);
    if (facts.windowClass != windowClass)
        return std::nullopt;
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        facts.name = name;
        XFree(name);
    }
    // _NET_WM_ICON starts with the first picture's width and height.
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom icon = XInternAtom(display, "_NET_WM_ICON", False);
    const Atom cardinal = XInternAtom(display, "CARDINAL", False);
    if (XGetWindowProperty(display, window, icon, 0, 2, False, cardinal, &type, &format, &items,
                           &after, &data) == Success &&
        data) {
        if (format == 32 && items == 2) {
            const auto* size = reinterpret_cast<const long*>(data);  // Xlib hands out longs
            facts.iconWidth = size[0];
            facts.iconHeight = size[1];
        }
        XFree(data);
    }
    return facts;
}

std::optional<XWindowFacts> findWindow(Display* display, const std::string& windowClass) {
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, XDefaultRootWindow(display), &root, &parent, &children, &count))
        return std::nullopt;
    std::optional<XWindowFacts> found;
    for (unsigned int i = 0; i < count && !found; ++i)
        found = readWindow(display, children[i], windowClass);
    XFree(children);
    return found;
}

}  // namespace

std::optional<XWindowFacts> waitForXWindow(const std::string& display,
                                           const std::string& windowClass, double seconds) {
#if defined(__SANITIZE_ADDRESS__)
    // Xlib keeps a little memory for the whole process; it is not ours to free.
    __lsan_disable();
#endif
    std::optional<XWindowFacts> facts;
    // A window may go between listing it and reading it; Xlib's default answer to that is to
    // exit the process. Such a window is simply not the one looked for.
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    if (Display* x = XOpenDisplay(display.c_str())) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!facts && std::chrono::steady_clock::now() < deadline) {
            facts = findWindow(x, windowClass);
            if (facts && facts->iconWidth == 0)
                facts.reset();  // there, but its icon is not set yet
            if (!facts)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        XCloseDisplay(x);
    }
    XSetErrorHandler(previous);
#if defined(__SANITIZE_ADDRESS__)
    __lsan_enable();
#endif
    return facts;
}

}  // namespace desktop_testing
