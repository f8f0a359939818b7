/// The base of the game's application object: the hooks the platform calls through the
/// program's life. Exactly one exists at a time (the newest registers itself); the host that
/// creates it owns it.
#pragma once

#include <string>

namespace hearth {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The application constructed last (null when it has been destroyed).
    static Application* getInstance();

    /// Called once when the engine is ready to run the first scene; false aborts the run.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// Called before the view exists, to set GLView::setGLContextAttrs.
    virtual void initGLContextAttrs() {}

    /// Opens a web or mail link through the URL opener; false when it could not.
    bool openURL(const std::string& url);
};

}  // namespace hearth
