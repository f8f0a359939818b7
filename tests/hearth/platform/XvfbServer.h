/// Test helper: a private X server (Xvfb) on a display number it picks itself (-displayfd),
/// for the window tests of a suite: start() in SetUpTestSuite, stop() in TearDownTestSuite.
/// display() stays empty when Xvfb could not be started. A test process that exits early
/// (Xlib exits on an X error) still stops its server, which never holds the test's output
/// open: ctest would wait for it forever.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

extern char** environ;

namespace hearth::testing {

class XvfbServer {
public:
    void start() {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                              "1280x1024x24", "-nolisten",  "tcp",      nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) !=
            0) {
            pid_ = 0;
        }
        posix_spawn_file_actions_destroy(&actions);
        if (pid_)
            running().insert(pid_);
        close(fds[1]);
        // Xvfb writes the display number once it accepts connections.
        pollfd p{fds[0], POLLIN, 0};
        char buf[16] = {};
        if (pid_ && poll(&p, 1, 10000) == 1 && read(fds[0], buf, sizeof buf - 1) > 0)
            display_ = ":" + std::string(buf, strcspn(buf, "\n"));
        close(fds[0]);
    }
    void stop() {
        if (pid_) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            running().erase(pid_);
        }
        pid_ = 0;
        display_.clear();
    }
    const std::string& display() const { return display_; }

private:
    /// This process's servers; those still running when it exits are ended then.
    static std::set<pid_t>& running() {
        static std::set<pid_t> servers;
        static const bool registered = std::atexit([] {
                                           for (pid_t p : running())
                                               kill(p, SIGTERM);
                                       }) == 0;
        (void)registered;
        return servers;
    }

    pid_t pid_ = 0;
    std::string display_;
};

}  // namespace hearth::testing
