// A process killed outright while it writes its records must leave the prefs file whole, holding the
// last write that finished or the one under way, never a mix or nothing.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/io/Prefs.h"
#include "support/EngineFixture.h"

namespace {

// A value that says which write made it and shows any tearing: the number, then that many marks.
std::string ValueOf(int n) {
    return std::to_string(n) + ":" + std::string(static_cast<size_t>(n % 400), 'x');
}

int NumberIn(const std::string& v) {
    const auto colon = v.find(':');
    if (colon == std::string::npos) return -1;
    const int n = std::stoi(v.substr(0, colon));
    return v == ValueOf(n) ? n : -1;
}

// In the child: writes without end, and after each write has returned tells the parent its number.
[[noreturn]] void WriteForever(const std::string& dir, int report) {
    engine::Prefs p(dir);
    for (int n = 1;; ++n) {
        p.SetString("burst", ValueOf(n));
        p.SetInt("count", n);
        if (write(report, &n, sizeof n) != sizeof n) _exit(3);
    }
}

TEST(PrefsKill, AKillAtAnyMomentLeavesTheLastFinishedWriteWhole) {
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> writesFirst(1, 12), delayUs(0, 3000);
    for (int trial = 0; trial < 50; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        testing_support::TempDir dir;
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            WriteForever(dir.path(), fds[1]);
        }
        close(fds[1]);
        // The first trials are killed before any write is through; the rest after some writes have
        // finished, at a moment somewhere in the writes that follow.
        int last = 0, n = 0;
        const int wait = trial < 3 ? 0 : writesFirst(rng);
        while (last < wait && read(fds[0], &n, sizeof n) == sizeof n) last = n;
        std::this_thread::sleep_for(std::chrono::microseconds(trial < 3 ? trial * 50 : delayUs(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        while (read(fds[0], &n, sizeof n) == sizeof n) last = n;
        close(fds[0]);

        testing_support::LogCapture log;
        engine::Prefs after(dir.path());
        EXPECT_FALSE(log.Has("damaged")) << "the file was found damaged: " << log.lines.front();
        EXPECT_TRUE(after.Persistent());
        const int count = after.GetInt("count", 0);
        const int burst = NumberIn(after.GetString("burst", "0:"));
        // The writes are whole: each key holds a value some write made, the string untorn.
        ASSERT_GE(burst, 0) << "torn value \"" << after.GetString("burst") << "\"";
        // Nothing finished is lost; at most the write under way at the kill got through as well.
        EXPECT_GE(count, last);
        EXPECT_LE(count, last + 1);
        EXPECT_TRUE(burst == count || burst == count + 1) << burst << " after count " << count;
    }
}

}  // namespace
