#include "Display.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

extern char** environ;

namespace bench {
namespace {

// An Xauthority entry for any display on any host (family "wild", empty address and number): the cookie
// is good for whatever display number the server picks.
std::string WildCookieEntry(const std::string& cookie) {
    auto field = [](const std::string& s) {
        return std::string{static_cast<char>(s.size() >> 8), static_cast<char>(s.size() & 0xff)} + s;
    };
    return std::string("\xff\xff", 2) + field("") + field("") + field("MIT-MAGIC-COOKIE-1") + field(cookie);
}

}  // namespace

std::unique_ptr<Display> Display::Ensure(std::string& err) {
    std::unique_ptr<Display> d(new Display());
    if (const char* name = std::getenv("DISPLAY"); name && *name) {
        d->about_ = std::string("the display ") + name;
        return d;
    }
    std::string cookie(16, '\0');
    std::random_device rd;
    for (char& c : cookie) c = static_cast<char>(rd());
    char tmpl[] = "/tmp/shouty-bench-xauth-XXXXXX";
    const int fd = mkstemp(tmpl);
    if (fd < 0) return err = "can't make an X authority file", nullptr;
    d->authFile_ = tmpl;
    const std::string entry = WildCookieEntry(cookie);
    const bool written = write(fd, entry.data(), entry.size()) == static_cast<ssize_t>(entry.size());
    close(fd);
    if (!written) return err = "can't write the X authority file", nullptr;

    // The server writes the display number it took to this pipe once it takes connections.
    int ready[2];
    if (pipe(ready) != 0) return err = "can't make a pipe", nullptr;
    const std::string fdArg = std::to_string(ready[1]);
    // -noreset: an X server resets itself when its last client leaves, and the next waits for that (tens
    // of ms); a desktop's never does, its session's clients staying on.
    std::vector<std::string> args{"Xvfb", "-displayfd", fdArg,     "-auth", d->authFile_,  "-nolisten",
                                  "tcp",  "-noreset",   "-screen", "0",     "1280x1024x24"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addclose(&fa, ready[0]);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    const int rc = posix_spawnp(&d->server_, "Xvfb", &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(ready[1]);
    if (rc != 0) {
        close(ready[0]);
        d->server_ = 0;
        return err = "no display, and Xvfb doesn't start (scripts/setup-deps installs it)", nullptr;
    }
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) return err = "Xvfb stopped before it took connections", nullptr;
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("XAUTHORITY", d->authFile_.c_str(), 1);
    d->about_ = "Xvfb :" + number + " (1280x1024, 24 bits), started by the bench";
    return d;
}

Display::~Display() {
    if (server_ > 0) {
        kill(server_, SIGTERM);
        waitpid(server_, nullptr, 0);
        unsetenv("DISPLAY");
    }
    if (!authFile_.empty()) unlink(authFile_.c_str());
}

}  // namespace bench
