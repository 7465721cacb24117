// Two copies of the game on one data folder would each save their own copy of the records over the other's.
// The first keeps the folder; a second says so and leaves without writing; and however the first ends, a
// kill included, the next start has the folder again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using testing_support::TempDir;

// A running copy of the game: its stdout and stderr go to files.
class Copy {
public:
    Copy(const std::vector<std::string>& args, const std::string& dir, const std::string& name)
        : out_(dir + "/" + name + ".out"), err_(dir + "/" + name + ".err") {
        const char* bin = std::getenv("SHOUTY_BIN");
        std::vector<std::string> all{bin ? bin : "build/shouty"};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = ::fork();
        if (pid_ != 0) return;
        ::dup2(::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 1);
        ::dup2(::open(err_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
        ::execv(argv[0], argv.data());
        _exit(127);
    }
    ~Copy() {
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    // The exit status, or -1 if it was killed.
    int Wait() {
        int st = 0;
        waited_ = ::waitpid(pid_, &st, 0) == pid_;
        return waited_ && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    void Kill() { ::kill(pid_, SIGKILL); }
    std::string Out() const { return Slurp(out_); }
    std::string Err() const { return Slurp(err_); }

private:
    static std::string Slurp(const std::string& f) {
        std::ifstream in(f);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string out_, err_;
    pid_t pid_ = -1;
    bool waited_ = false;
};

class TwoCopies : public ::testing::Test {
protected:
    void SetUp() override {
        // A returning player who turned the sound off.
        std::ofstream(Data() + "/prefs.json") << R"({"ints": {"gameFlash0": 1, "sound_open": -1}})";
        std::ofstream(Files() + "/win.voice") << "0 0\n0.5 3\n1.6 12\n1.9 3\n";
        std::ofstream(Files() + "/click.input") << "3 click Content/1/items/1\n";
    }
    std::string Data() const { return data_.path(); }
    std::string Files() const { return files_.path(); }
    // A copy at the chapter screen at the wall clock's pace, which opens level 1 at 3 s.
    std::vector<std::string> AtTheChapterScreen(double seconds) const {
        return {"--headless", "--realtime",
                "--scene",    "Chapter",
                "--input",    Files() + "/click.input",
                "--max-time", std::to_string(seconds),
                "--data-dir", Data()};
    }
    // A copy that wins level 1 at once.
    std::vector<std::string> WinningLevel1() const {
        return {"--headless", "--scene", "Level1",     "--voice", Files() + "/win.voice",
                "--max-time", "8",       "--data-dir", Data()};
    }
    nlohmann::json Records() const {
        std::ifstream in(Data() + "/prefs.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    TempDir data_, files_;
};

TEST_F(TwoCopies, ASecondCopyOnTheSameDataFolderSaysSoAndWritesNothing) {
    Copy first(AtTheChapterScreen(5), Files(), "first");
    // Its microphone is set up once it holds the folder.
    for (int i = 0; i < 200 && first.Err().find("hears nothing") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Copy second(WinningLevel1(), Files(), "second");
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_NE(second.Err().find("the game is already running on the data folder " + Data()),
              std::string::npos)
        << second.Err();
    EXPECT_EQ(second.Out(), "");  // it never ran

    EXPECT_EQ(first.Wait(), 0) << first.Err();
    EXPECT_NE(first.Out().find("\"Level1\""), std::string::npos) << first.Out();
    // The second's win never happened, so the first had nothing to write over.
    const nlohmann::json r = Records();
    ASSERT_FALSE(r.is_discarded());
    EXPECT_EQ(r["ints"]["sound_open"], -1);
    EXPECT_FALSE(r["ints"].contains("levelno"));

    // Once the first has gone, the folder is free again, and a win there is kept.
    Copy third(WinningLevel1(), Files(), "third");
    EXPECT_EQ(third.Wait(), 0) << third.Err();
    EXPECT_EQ(Records()["ints"]["levelno"], 2) << third.Err();
    EXPECT_EQ(Records()["ints"]["sound_open"], -1);
}

TEST_F(TwoCopies, ACopyKilledOutrightLeavesNoLockBehind) {
    Copy first(AtTheChapterScreen(30), Files(), "first");
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    first.Kill();
    EXPECT_EQ(first.Wait(), -1);

    Copy next(WinningLevel1(), Files(), "next");
    EXPECT_EQ(next.Wait(), 0) << next.Err();
    EXPECT_EQ(Records()["ints"]["levelno"], 2) << next.Err();
}

// Tests and players alike may run many copies at once, each on a folder of its own.
TEST_F(TwoCopies, CopiesOnFoldersOfTheirOwnRunSideBySide) {
    std::vector<TempDir> folders(4);
    std::vector<std::unique_ptr<Copy>> copies;
    for (size_t i = 0; i < folders.size(); ++i) {
        std::vector<std::string> args = WinningLevel1();
        args.back() = folders[i].path();
        copies.push_back(std::make_unique<Copy>(args, Files(), "copy" + std::to_string(i)));
    }
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->Wait(), 0) << copies[i]->Err();
        std::ifstream in(folders[i].path() + "/prefs.json");
        EXPECT_EQ(nlohmann::json::parse(in, nullptr, false)["ints"]["levelno"], 2) << i;
    }
}

}  // namespace
