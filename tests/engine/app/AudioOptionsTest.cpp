/*
 * Runs the real program with audio options and checks its exit status and what it prints. The
 * first test covers the microphone list; the second goes through a table of command lines, each
 * with the status and message it must give. Bad input has to end with status 2 and a message that
 * names the problem.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "support/RunShouty.h"

using testing_support::ProcessResult;
using testing_support::RunShouty;

namespace {

// The environment variable wins over the path built into the test.
std::string Fixtures() {
    const char* f = std::getenv("SHOUTY_FIXTURES");
    return f ? f : SHOUTY_FIXTURES;
}

std::string Headless(const std::string& more) {
    return "--headless --scene Empty --max-time 1 --assets '" + Fixtures() + "/assets' " + more;
}

TEST(AudioCommandLine, ListMicsPrintsCaptureDevicesAndExits) {
    // SDL's disk driver works on files instead of hardware, so the result does not depend on the
    // machine's microphones.
    ProcessResult r = RunShouty(
        "--list-mics", "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILEIN=/dev/null SDL_DISKAUDIOFILE=/dev/null");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "System audio capture device\n");

    // Without a usable driver the list is empty but still a success: standard output stays blank
    // and the explanation goes to the error stream.
    r = RunShouty("--list-mics", "SDL_AUDIODRIVER=no-such-driver");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("no microphones"), std::string::npos) << r.err;
}

TEST(AudioCommandLine, VoicePicksItsSourceByExtension) {
    testing_support::TempDir tmp;
    // The link has an accepted extension but leads to a device that never ends, so the program
    // must check the kind of file before reading it.
    const std::string zero = tmp.path() + "/zero.wav";
    ASSERT_EQ(::symlink("/dev/zero", zero.c_str()), 0);
    struct {
        std::string args;
        int rc;
        std::string says;
    } cases[] = {
        {Headless("--voice '" + Fixtures() + "/AudioVoice.voice'"), 0,
         "the voice comes from voice timeline AudioVoice.voice"},
        {Headless("--voice '" + Fixtures() + "/AudioVoiceDc.wav'"), 0,
         "the voice comes from voice file AudioVoiceDc.wav"},
        // A file given that can't be used is said at once and stops the run, as a bad --input does.
        {Headless("--voice '" + Fixtures() + "/AudioBad.voice'"), 2,
         "shouty: can't use the voice file: " + Fixtures() + "/AudioBad.voice, line 3: expected"},
        {Headless("--voice '" + Fixtures() + "/missing.wav'"), 2, "can't use the voice file: can't read"},
        {Headless("--voice '" + zero + "'"), 2,
         "can't use the voice file: can't read " + zero + ": not a regular file"},
        {Headless("--input /dev/zero"), 2, "input /dev/zero: can't read /dev/zero: not a regular file"},
        {Headless(""), 0, "a headless run hears nothing unless given --voice FILE or --mic NAME"},
        {Headless("--voice speech.mp3"), 2, "--voice: expected a .voice, .wav, .raw or .f32 file"},
        {Headless("--voice a.voice --mic default"), 2, "--voice and --mic can't be used together"},
    };
    for (const auto& c : cases) {
        // Names the command line in a failure; the checks below do not stop the loop, so the
        // remaining cases still run.
        SCOPED_TRACE(c.args);
        ProcessResult r = RunShouty(c.args);
        EXPECT_EQ(r.status, c.rc) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        if (c.rc == 0) {
            // Time 1 matches --max-time 1, so the run reached its limit and did not stop at the
            // message.
            EXPECT_NE(r.out.find("\"time\":1"), std::string::npos) << r.out;  // the run went on
        }
    }
}

}  // namespace
