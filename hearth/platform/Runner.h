/// The desktop runner shared by the demo and the game program: on top of the shared run
/// pieces (RunnerCore, RunSession) it sets up directories, a window or a headless view, the
/// SDL renderer and audio, and runs the frames: in real time in a window, one fixed step at a
/// time headless. One per process; main thread. Times are game seconds.
#pragma once

#include <string>
#include <vector>

#include "hearth/runner/RunnerCore.h"

namespace hearth {

class Application;

class Runner : public RunnerCore {
public:
    explicit Runner(RunnerConfig config);
    ~Runner() override;

    /// Runs `app` as the command line says and returns the exit status (RunStatus).
    int run(const std::vector<std::string>& args, Application& app);
    int run(int argc, char** argv, Application& app);

private:
    class Session;
};

}  // namespace hearth
