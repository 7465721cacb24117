#include "engine/io/Files.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include "IoFixture.h"
#include "support/EngineFixture.h"

using engine::Files;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

struct PathCase {
    const char* dataDir;
    int folder;
    const char* name;
    const char* expected;  // "" for a refusal
};

void PrintTo(const PathCase& c, std::ostream* os) {
    *os << '(' << c.dataDir << ", " << c.folder << ", \"" << c.name << "\")";
}

class DataPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(DataPath, StaysInsideTheDataFolder) {
    const PathCase& c = GetParam();
    LogCapture log;
    EXPECT_EQ(Files::DataPath(c.dataDir, c.folder, c.name), c.expected);
    // A refusal is never silent.
    EXPECT_EQ(log.lines.empty(), std::string(c.expected) != "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataPath,
    ::testing::Values(PathCase{"/d", 3, "init.png", "/d/3/init.png"}, PathCase{"/d", 3, "", "/d/3"},
                      PathCase{"/d/", 0, "walk1.png", "/d/0/walk1.png"},
                      PathCase{"/d", 12, "..png", "/d/12/..png"}, PathCase{"/d", 3, "..", ""},
                      PathCase{"/d", 3, ".", ""}, PathCase{"/d", 3, "../prefs.json", ""},
                      PathCase{"/d", 3, "a/b.png", ""}, PathCase{"/d", 3, "/etc/passwd", ""},
                      PathCase{"/d", 3, "..\\x.png", ""}, PathCase{"/d", -1, "a.png", ""},
                      PathCase{"", 3, "init.png", ""}));

TEST(Files, ListFilesGivesOnlyTheFilesDirectlyInTheFolderSorted) {
    TempDir dir;
    for (const char* n : {"walk1.png", "init.png", "walk0.png"})
        io_test::WriteBytes(dir.path() + "/" + n, "x");
    ASSERT_TRUE(Files::CreateDirectories(dir.path() + "/sub"));
    io_test::WriteBytes(dir.path() + "/sub/inner.png", "x");
    ASSERT_EQ(::symlink("/etc/hostname", (dir.path() + "/link.png").c_str()), 0);

    EXPECT_EQ(Files::ListFiles(dir.path()),
              (std::vector<std::string>{dir.path() + "/init.png", dir.path() + "/walk0.png",
                                        dir.path() + "/walk1.png"}));
    EXPECT_TRUE(Files::ListFiles(dir.path() + "/missing").empty());
    EXPECT_TRUE(Files::ListFiles(dir.path() + "/init.png").empty());
}

TEST(Files, WriteAllReplacesAndReadAllReadsBack) {
    TempDir dir;
    const std::string f = dir.path() + "/a.bin";
    const std::vector<uint8_t> first{0, 1, 2, 255, 0};
    ASSERT_TRUE(Files::WriteAll(f, first));
    EXPECT_EQ(Files::ReadAll(f), first);
    ASSERT_TRUE(Files::WriteAll(f, std::string_view("shorter")));
    auto back = Files::ReadAll(f);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), "shorter");
    ASSERT_TRUE(Files::WriteAll(f, std::string_view()));
    EXPECT_EQ(Files::ReadAll(f), std::vector<uint8_t>{});
    EXPECT_EQ(io_test::Names(dir.path()), std::vector<std::string>{"a.bin"});
}

// Records and drawings are the player's alone; a screenshot is for sharing, as any new file the umask lets.
TEST(Files, WriteAllGivesPrivateFilesToTheUserAndSharedOnesToTheUmask) {
    TempDir dir;
    const mode_t mask = ::umask(022);
    const std::string own = dir.path() + "/prefs.json", shared = dir.path() + "/shot.png";
    const std::vector<uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(Files::WriteAll(own, bytes));
    ASSERT_TRUE(Files::WriteAll(shared, bytes, nullptr, Files::Access::Shared));
    ::umask(mask);
    struct stat a {
    }, b{};
    ASSERT_EQ(::stat(own.c_str(), &a), 0);
    ASSERT_EQ(::stat(shared.c_str(), &b), 0);
    EXPECT_EQ(a.st_mode & 0777, 0600u);
    EXPECT_EQ(b.st_mode & 0777, 0644u);
    EXPECT_EQ(Files::ReadAll(shared), bytes);
}

TEST(Files, ReadAllRefusesWhatIsNoFile) {
    TempDir dir;
    for (const std::string& p : {dir.path() + "/missing", dir.path()}) {
        std::string why;
        EXPECT_FALSE(Files::ReadAll(p, &why)) << p;
        EXPECT_NE(why.find(p), std::string::npos) << why;
    }
    LogCapture log;
    EXPECT_FALSE(Files::ReadAll(dir.path() + "/missing"));
    EXPECT_EQ(log.lines.size(), 1u);  // without an error sink the reason goes to the log
}

TEST(Files, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    TempDir dir;
    // A folder with something in it can't be renamed over: the write fails at its last step.
    ASSERT_TRUE(Files::CreateDirectories(dir.path() + "/busy/x"));
    std::string why;
    EXPECT_FALSE(Files::WriteAll(dir.path() + "/busy", std::string_view("data"), &why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(io_test::Names(dir.path()), std::vector<std::string>{"busy"});
    EXPECT_TRUE(Files::IsDirectory(dir.path() + "/busy/x"));

    EXPECT_FALSE(Files::WriteAll(dir.path() + "/no-folder/a.png", std::string_view("data"), &why));
    EXPECT_NE(why.find("no-folder"), std::string::npos);
}

// A process killed between writing and renaming leaves its temporary file; the next start clears the old
// ones, and nothing else, out of the data folder and its drawing folders.
TEST(Files, UnfinishedWritesLeftBehindAreClearedAndNothingElse) {
    TempDir dir;
    const std::string d = dir.path();
    ASSERT_TRUE(Files::CreateDirectories(d + "/3"));
    auto put = [](const std::string& path, bool old) {
        ASSERT_TRUE(Files::WriteAll(path, std::string_view("x")));
        if (old) {
            const struct timeval past[2] = {{1000000000, 0}, {1000000000, 0}};
            ASSERT_EQ(::utimes(path.c_str(), past), 0);
        }
    };
    put(d + "/prefs.json", true);
    put(d + "/prefs.json.tmp-Ab3x9Q", true);
    put(d + "/3/1.png", true);
    put(d + "/3/1.png.tmp-zz0921", true);
    put(d + "/3/2.png.tmp-QQQQQQ", false);  // young: a write may still be going on
    put(d + "/notes.tmp-1", true);          // not one of ours
    put(d + "/3/a.tmp-abc!ef", true);
    LogCapture log;
    EXPECT_EQ(Files::RemoveUnfinishedWrites(d), 2);
    EXPECT_TRUE(log.Has("removed 2 unfinished write(s)"));
    EXPECT_EQ(io_test::Names(d), (std::vector<std::string>{"3", "notes.tmp-1", "prefs.json"}));
    EXPECT_EQ(io_test::Names(d + "/3"),
              (std::vector<std::string>{"1.png", "2.png.tmp-QQQQQQ", "a.tmp-abc!ef"}));
    EXPECT_EQ(Files::RemoveUnfinishedWrites(d + "/missing"), 0);
}

TEST(Files, DeleteRemovesFilesOnly) {
    TempDir dir;
    const std::string f = dir.path() + "/init.png";
    io_test::WriteBytes(f, "x");
    EXPECT_TRUE(Files::Delete(f));
    EXPECT_FALSE(Files::Exists(f));
    EXPECT_TRUE(Files::Delete(f));  // already gone is no failure

    ASSERT_TRUE(Files::CreateDirectories(dir.path() + "/3"));
    LogCapture log;
    EXPECT_FALSE(Files::Delete(dir.path() + "/3"));
    EXPECT_TRUE(Files::IsDirectory(dir.path() + "/3"));
    EXPECT_TRUE(log.Has("folder"));
}

TEST(Files, CreateDirectoriesMakesParentsAndFailsUnderAFile) {
    TempDir dir;
    EXPECT_TRUE(Files::CreateDirectories(dir.path() + "/a/b/c"));
    EXPECT_TRUE(Files::CreateDirectories(dir.path() + "/a/b/c"));  // already there
    EXPECT_TRUE(Files::IsDirectory(dir.path() + "/a/b/c"));
    io_test::WriteBytes(dir.path() + "/file", "x");
    LogCapture log;
    EXPECT_FALSE(Files::CreateDirectories(dir.path() + "/file/sub"));
    EXPECT_FALSE(Files::CreateDirectories(dir.path() + "/file"));
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
