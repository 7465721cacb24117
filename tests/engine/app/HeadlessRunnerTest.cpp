/*
 * Runs the game binary with different command lines and checks what a caller sees: exit status,
 * standard output, standard error and the log file. The statuses form a small contract: 0 for
 * success, 2 for a command line that can't be used, 1 for a run whose first scene is missing.
 * Apart from the SDL test, the runs that name a scene use the fixture assets.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "support/RunShouty.h"

namespace {

using testing_support::RunShouty;
std::string Assets() {
    return testing_support::FixtureAssetsDir();
}

TEST(HeadlessRunner, PrintsOneJsonLineWithScenesAndTime) {
    auto r = RunShouty("--headless --assets " + Assets() + " --scene Empty --max-time 5");
    ASSERT_EQ(r.status, 0);
    // The last argument turns exceptions off, so output that isn't JSON comes back as a discarded
    // value and fails with the text shown. Parsing the whole output also means that an extra line
    // of text would fail here.
    auto j = nlohmann::json::parse(r.out, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << r.out;
    EXPECT_EQ(j["scenes"], nlohmann::json::array({"Empty"}));
    EXPECT_DOUBLE_EQ(j["time"].get<double>(), 5.0);
}

TEST(HeadlessRunner, BadCommandLinesAreErrorsWithUsage) {
    EXPECT_EQ(RunShouty("--bogus").status, 2);
    EXPECT_EQ(RunShouty("--headless --max-time soon").status, 2);
    EXPECT_EQ(RunShouty("--scene").status, 2);
    auto help = RunShouty("--help");
    EXPECT_EQ(help.status, 0);
    for (auto opt : {"--headless", "--scene", "--seed", "--max-time", "--data-dir", "--assets", "--log"})
        EXPECT_NE(help.out.find(opt), std::string::npos) << opt;
}

TEST(HeadlessRunner, AMissingFirstSceneFails) {
    auto r = RunShouty("--headless --assets " + Assets() + " --scene NoSuchScene --max-time 1");
    EXPECT_EQ(r.status, 1);
    // Output is for results only: a failed run must leave it empty, so a script reading it can't
    // mistake an error for a result.
    EXPECT_TRUE(r.out.empty());
}

TEST(HeadlessRunner, LogFileGetsTheLines) {
    std::string log = ::testing::TempDir() + "shouty-runner.log";
    // The name is fixed and the temp folder outlives the run, so a log left by an earlier run
    // could satisfy the checks below.
    std::remove(log.c_str());
    auto r = RunShouty("--headless --assets " + Assets() + " --scene NoSuchScene --log " + log);
    EXPECT_EQ(r.status, 1);
    std::ifstream f(log);
    ASSERT_TRUE(f.good());
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("NoSuchScene"), std::string::npos) << all;
}

}  // namespace

// The game's binary opens SDL and the libraries above it at their first call: a headless run of a level,
// which opens no window and no sound device, loads none of them; a screenshot, which draws, does.
TEST(HeadlessRunner, OpensSdlOnlyWhenItDraws) {
    if (!std::getenv("SHOUTY_LAZY_LIBS")) GTEST_SKIP() << "the game's binary links SDL as usual here";
    testing_support::TempDir dir;
    const std::string data = " --data-dir " + dir.path();
    // LD_DEBUG=files makes glibc's loader report on stderr each library it opens, which is why the
    // library names are searched for in err.
    const auto headless = RunShouty("--headless --scene Level1 --max-time 0.5" + data, "LD_DEBUG=files");
    ASSERT_EQ(headless.status, 0) << headless.err.substr(0, 2000);
    for (const char* lib : {"libSDL2-2.0", "libSDL2_ttf", "libSDL2_image", "libfontconfig"})
        EXPECT_EQ(headless.err.find(lib), std::string::npos) << lib << " was loaded";
    const auto shot =
        RunShouty("--screenshot Level1 " + dir.path() + "/shot.png --at 0.1" + data, "LD_DEBUG=files");
    ASSERT_EQ(shot.status, 0) << shot.err.substr(0, 2000);
    // This is also the control for the loop above: it shows that the loader's report really
    // reaches err, so a missing name there means something.
    EXPECT_NE(shot.err.find("libSDL2-2.0"), std::string::npos);
}
