/*
 * Tests the file helpers on real temporary folders: building a data path, listing, whole-file
 * reads and writes, clearing left-over temporaries, deleting and making folders. Many tests lay
 * out files with the plain stream helpers of the io fixture, call the operation, then compare the
 * names and bytes found on the disk, so the code under test is not its only witness. Several
 * failure cases also look at the reason, which comes back through the `why` argument or, when none
 * is given, through the log.
 */
#include "engine/io/Files.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "IoFixture.h"
#include "support/EngineFixture.h"

using engine::Files;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// One call and its answer: data folder "/d", folder 3 and name "init.png" must give
// "/d/3/init.png".
struct PathCase {
    const char* dataDir;
    int folder;
    const char* name;
    const char* expected;  // "" for a refusal
};

// gtest finds this by its name and argument type, and a failing case is then printed as its three
// arguments instead of as raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << '(' << c.dataDir << ", " << c.folder << ", \"" << c.name << "\")";
}

class DataPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(DataPath, StaysInsideTheDataFolder) {
    const PathCase& c = GetParam();
    // Set up before the call so that it catches the log line of a refusal; an accepted path must
    // log nothing.
    LogCapture log;
    EXPECT_EQ(Files::DataPath(c.dataDir, c.folder, c.name), c.expected);
    // A refusal is never silent.
    EXPECT_EQ(log.lines.empty(), std::string(c.expected) != "");
}

// An empty name gives the folder itself without a trailing slash, and a slash at the end of the
// data folder is not doubled. "..png" is an ordinary name although it begins with two dots, unlike
// "." and "..". A slash of either kind in the name, a negative folder number or an empty data
// folder is refused.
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
    // The link is made whether or not its target exists; the listing must leave it out, as it does
    // the subfolder and the file inside that.
    ASSERT_EQ(::symlink("/etc/hostname", (dir.path() + "/link.png").c_str()), 0);

    EXPECT_EQ(Files::ListFiles(dir.path()),
              (std::vector<std::string>{dir.path() + "/init.png", dir.path() + "/walk0.png",
                                        dir.path() + "/walk1.png"}));
    EXPECT_TRUE(Files::ListFiles(dir.path() + "/missing").empty());
    // A path that names a file is answered like a missing folder, with an empty list.
    EXPECT_TRUE(Files::ListFiles(dir.path() + "/init.png").empty());
}

TEST(Files, WriteAllReplacesAndReadAllReadsBack) {
    TempDir dir;
    const std::string f = dir.path() + "/a.bin";
    const std::vector<uint8_t> first{0, 1, 2, 255, 0};
    ASSERT_TRUE(Files::WriteAll(f, first));
    EXPECT_EQ(Files::ReadAll(f, 1024), first);
    ASSERT_TRUE(Files::WriteAll(f, std::string_view("shorter")));
    auto back = Files::ReadAll(f, 1024);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::string(back->begin(), back->end()), "shorter");
    // Writing nothing over the 7 bytes must leave an empty file, and reading that one succeeds
    // with no bytes, which is not the same as a failed read.
    ASSERT_TRUE(Files::WriteAll(f, std::string_view()));
    EXPECT_EQ(Files::ReadAll(f, 1024), std::vector<uint8_t>{});
    EXPECT_EQ(io_test::Names(dir.path()), std::vector<std::string>{"a.bin"});
}

// Records and drawings are the player's alone; a screenshot is for sharing, as any new file the umask lets.
TEST(Files, WriteAllGivesPrivateFilesToTheUserAndSharedOnesToTheUmask) {
    TempDir dir;
    // Fixes the umask so that the shared file's mode can be worked out: 0666 without the bits of
    // 022 is 0644. The private file's 0600 has no bit that this mask would clear.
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
    EXPECT_EQ(Files::ReadAll(shared, 1024), bytes);
}

// Whatever lies where a file is read, the read ends at once: no wait on a pipe, no endless device, no
// gigabytes of a file that can't be one of ours.
TEST(Files, ReadAllRefusesWhatIsNoFileOrTooLargeBeforeReadingIt) {
    TempDir dir;
    const std::string fifo = dir.path() + "/prefs.json", sparse = dir.path() + "/init.png";
    // Nobody writes to this pipe, so an ordinary blocking open for reading would wait for ever; if
    // the check for a regular file came too late, this test would hang rather than fail.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        std::ofstream(sparse).close();
        std::filesystem::resize_file(sparse, uintmax_t{100} << 30);  // 100 GB, nothing on the disk
    }
    io_test::WriteBytes(dir.path() + "/full", std::string(1025, 'x'));
    // Each case gives the fault expected and a piece of its reason. Against the limit of 1024
    // bytes, the file of 1025 is one byte too large and is reported to the byte, while the sparse
    // one is told in GB.
    struct {
        std::string path;
        Files::ReadFault fault;
        const char* says;
    } cases[] = {
        {dir.path() + "/missing", Files::ReadFault::Missing, "No such file"},
        {dir.path(), Files::ReadFault::NotAFile, "not a regular file"},
        {fifo, Files::ReadFault::NotAFile, "not a regular file"},
        {"/dev/zero", Files::ReadFault::NotAFile, "not a regular file"},
        {sparse, Files::ReadFault::TooLarge, "100 GB, more than the 1 KB such a file can have"},
        {dir.path() + "/full", Files::ReadFault::TooLarge, "1025 bytes, more than the 1 KB"},
    };
    for (const auto& c : cases) {
        std::string why;
        Files::ReadFault fault{};
        EXPECT_FALSE(Files::ReadAll(c.path, 1024, &why, &fault)) << c.path;
        EXPECT_EQ(fault, c.fault) << c.path;
        EXPECT_NE(why.find(c.path), std::string::npos) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
    }
    // The limit itself is still allowed: the same 1025 bytes are read when the limit is 1025.
    EXPECT_EQ(Files::ReadText(dir.path() + "/full", 1025), std::string(1025, 'x'));
    LogCapture log;
    EXPECT_FALSE(Files::ReadAll(dir.path() + "/missing", 1024));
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

    // A missing parent folder is not made on the way: the write fails, and its reason names the
    // path.
    EXPECT_FALSE(Files::WriteAll(dir.path() + "/no-folder/a.png", std::string_view("data"), &why));
    EXPECT_NE(why.find("no-folder"), std::string::npos);
}

// A process killed between writing and renaming leaves its temporary file; the next start clears the old
// ones where the game writes, and nothing else: a shared data folder may hold other programs' files.
TEST(Files, UnfinishedWritesLeftBehindAreClearedAndNothingElse) {
    TempDir dir;
    const std::string d = dir.path();
    for (const char* sub : {"/3", "/screenshots", "/thesis"}) ASSERT_TRUE(Files::CreateDirectories(d + sub));
    // Sets both the access and the modification time of an old file to a moment in 2001, so that
    // age alone can tell it from a write still under way.
    auto put = [](const std::string& path, bool old) {
        io_test::WriteBytes(path, "x");
        if (old) {
            const struct timeval past[2] = {{1000000000, 0}, {1000000000, 0}};
            ASSERT_EQ(::utimes(path.c_str(), past), 0);
        }
    };
    // Three of these must go: the temporaries of prefs.json, of 3/1.png and of the screenshot. The
    // finished files are just as old, so age alone is not enough, and neither is the marker alone:
    // `abc!ef` stays because of its `!`.
    put(d + "/prefs.json", true);
    put(d + "/prefs.json.shouty-tmp-Ab3x9Q", true);
    put(d + "/3/1.png", true);
    put(d + "/3/1.png.shouty-tmp-zz0921", true);
    put(d + "/screenshots/shouty-1.png.shouty-tmp-a1B2c3", true);
    put(d + "/3/2.png.shouty-tmp-QQQQQQ", false);  // young: a write may still be going on
    put(d + "/notes.tmp-1", true);                 // none of these are ours
    put(d + "/3/a.shouty-tmp-abc!ef", true);
    put(d + "/3/photo.png.tmp-A1b2C3", true);
    put(d + "/thesis/thesis.docx.tmp-A1b2C3", true);
    put(d + "/thesis/thesis.docx.shouty-tmp-A1b2C3", true);  // not where the game writes
    LogCapture log;
    EXPECT_EQ(Files::RemoveUnfinishedWrites(d), 3);
    EXPECT_TRUE(log.Has("removed 3 unfinished write(s)"));
    EXPECT_EQ(io_test::Names(d),
              (std::vector<std::string>{"3", "notes.tmp-1", "prefs.json", "screenshots", "thesis"}));
    EXPECT_EQ(io_test::Names(d + "/3"),
              (std::vector<std::string>{"1.png", "2.png.shouty-tmp-QQQQQQ", "a.shouty-tmp-abc!ef",
                                        "photo.png.tmp-A1b2C3"}));
    EXPECT_TRUE(io_test::Names(d + "/screenshots").empty());
    EXPECT_EQ(io_test::Names(d + "/thesis").size(), 2u);
    // A folder that isn't there has nothing to clear and counts as 0.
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
    // Even an empty folder is refused; it stays where it is and the log says why.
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
    // A file standing where the folder itself should be is a failure too, unlike a folder that is
    // already there. Each of the two failures logs one line.
    EXPECT_FALSE(Files::CreateDirectories(dir.path() + "/file"));
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
