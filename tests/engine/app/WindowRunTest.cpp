// A run in a real window, on a virtual X display: it opens, draws, and ends cleanly when told to quit. In
// the sanitized build the leak check runs at its exit, so a leak of ours fails it while the system
// libraries' own are suppressed (tests/sanitize/lsan.supp).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "support/EngineFixture.h"

namespace {

// An X server of its own, on whatever display number is free.
class VirtualDisplay {
public:
    // Two servers starting at once may pick the same number, and the loser dies: a few tries.
    VirtualDisplay() {
        for (int attempt = 0; attempt < 5 && display_.empty(); ++attempt) Start();
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    // Empty when no X server could be started.
    const std::string& Name() const { return display_; }

private:
    void Start() {
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "360x640x24", "-nolisten",
                     "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(fds[1]);
        char buf[16] = {};
        const ssize_t n = pid_ > 0 ? ::read(fds[0], buf, sizeof buf - 1) : -1;
        ::close(fds[0]);
        if (pid_ <= 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const pid_t gone = ::waitpid(pid_, nullptr, WNOHANG);
        if (n <= 0 || gone != 0) {  // no number, or the server died
            if (gone == 0) {
                ::kill(pid_, SIGTERM);
                ::waitpid(pid_, nullptr, 0);
            }
            pid_ = -1;
            return;
        }
        display_ = ":" + std::string(buf, static_cast<size_t>(n - (buf[n - 1] == '\n')));
    }

    pid_t pid_ = -1;
    std::string display_;
};

TEST(WindowRun, OpensDrawsAndEndsCleanlyWhenToldToQuit) {
    VirtualDisplay x;
    if (x.Name().empty()) GTEST_SKIP() << "no Xvfb (scripts/setup-deps installs it)";
    testing_support::TempDir dir;
    const std::string err = dir.path() + "/err";
    const char* bin = std::getenv("SHOUTY_BIN");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::setenv("DISPLAY", x.Name().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
        ::unsetenv("SDL_AUDIODRIVER");
        ::setenv("SDL_RENDER_DRIVER", "software", 1);
        ::setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
        ::freopen(err.c_str(), "w", stderr);
        ::execl(bin ? bin : "build/shouty", "shouty", "--scene", "Chapter", "--data-dir",
                (dir.path() + "/d").c_str(), "--cache-dir", (dir.path() + "/c").c_str(),
                static_cast<char*>(nullptr));
        _exit(127);
    }
    // A signal before SDL has set up its handlers would kill the game, not close it: wait for its window
    // (on a loaded machine that can take seconds), then a moment of drawing.
    const auto readLog = [&err] {
        std::ifstream in(err);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    };
    for (int i = 0; i < 300 && readLog().find("renderer ") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    ::kill(pid, SIGTERM);  // as closing the window does: SDL turns it into a quit
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    std::stringstream log;
    log << readLog();
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << "\n" << log.str();
    EXPECT_EQ(WEXITSTATUS(status), 0) << log.str();
    EXPECT_NE(log.str().find("renderer software"), std::string::npos) << log.str();
}

}  // namespace
