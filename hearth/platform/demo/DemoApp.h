/// hearth's own demo application: launches the demo screen at 60 frames per second on the
/// 1024 x 768 stretched design area, and stops or resumes everything in the background.
/// Owned by main().
#pragma once

#include "hearth/director/Application.h"

namespace hearth::demo {

class DemoApp : public Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace hearth::demo
