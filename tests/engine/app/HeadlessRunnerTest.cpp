#include <gtest/gtest.h>

#include <cstdio>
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
    EXPECT_TRUE(r.out.empty());
}

TEST(HeadlessRunner, LogFileGetsTheLines) {
    std::string log = ::testing::TempDir() + "shouty-runner.log";
    std::remove(log.c_str());
    auto r = RunShouty("--headless --assets " + Assets() + " --scene NoSuchScene --log " + log);
    EXPECT_EQ(r.status, 1);
    std::ifstream f(log);
    ASSERT_TRUE(f.good());
    std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_NE(all.find("NoSuchScene"), std::string::npos) << all;
}

}  // namespace
