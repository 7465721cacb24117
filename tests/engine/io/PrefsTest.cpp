/*
 * Tests the store of named int, float and string records kept in prefs.json. Many tests open a
 * store on a temporary folder, change it, then open another on the same folder, because only a
 * fresh store shows what reached the disk. Others first put something damaged, unreadable or far
 * too large in place of the file, or block the folder, and then check the log, the names left in
 * the folder and the values the store still gives. The closing test goes through a whole engine
 * instead of a bare store.
 */
#include "engine/app/EngineSetup.h"
#include "engine/io/Prefs.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>

#include "IoFixture.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"

using engine::Prefs;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

std::string PrefsFile(const TempDir& d) {
    return d.path() + "/prefs.json";
}

// Files beside prefs.json whose names mark them as a kept damaged copy.
std::vector<std::string> DamagedCopies(const std::string& dir) {
    // Matches a date and a time stamp after the marker, as in prefs.json.damaged-20260305-070809.
    // The number at the end is optional and leaves room for copies that share a stamp.
    static const std::regex kName(R"(prefs\.json\.damaged-\d{8}-\d{6}(-\d+)?)");
    std::vector<std::string> out;
    for (const auto& n : io_test::Names(dir))
        if (std::regex_match(n, kName)) out.push_back(n);
    return out;
}

TEST(Prefs, EveryTypeSurvivesAReload) {
    TempDir dir;
    {
        // The block ends this store before the next one opens, so the values checked below can
        // only have come from the file.
        Prefs p(dir.path());
        p.SetInt("levelno", 37);
        p.SetInt("sound_open", -1);
        p.SetInt("big", std::numeric_limits<int>::min());
        p.SetFloat("sensitivity", 0.7f);
        p.SetFloat("tiny", 1.0e-30f);
        p.SetString("color_key", "FF8000FF");
        p.SetString("name", "大声点！ \"quoted\"\n");
        p.SetString("empty", "");
    }
    Prefs p(dir.path());
    EXPECT_EQ(p.GetInt("levelno"), 37);
    EXPECT_EQ(p.GetInt("sound_open"), -1);
    EXPECT_EQ(p.GetInt("big"), std::numeric_limits<int>::min());
    EXPECT_EQ(p.GetFloat("sensitivity"), 0.7f);  // exact: the file must not round it
    EXPECT_EQ(p.GetFloat("tiny"), 1.0e-30f);
    EXPECT_EQ(p.GetString("color_key"), "FF8000FF");
    EXPECT_EQ(p.GetString("name"), "大声点！ \"quoted\"\n");
    // An empty string is a stored value like any other: the key exists, and the default is not
    // given in its place.
    EXPECT_TRUE(p.HasKey("empty"));
    EXPECT_EQ(p.GetString("empty", "default"), "");
    EXPECT_FALSE(p.HasKey("missing"));
    EXPECT_EQ(p.GetInt("missing", 1), 1);
    EXPECT_EQ(p.GetFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(p.GetString("missing", "011111111111"), "011111111111");
}

TEST(Prefs, AKeyHoldsOneTypeAndASetOfAnotherReplacesIt) {
    TempDir dir;
    {
        Prefs p(dir.path());
        p.SetString("k", "text");
        // The key now holds an int and its text is gone, so asking for a string gives the caller's
        // default.
        p.SetInt("k", 3);
        EXPECT_EQ(p.GetString("k", "def"), "def");
        EXPECT_EQ(p.GetFloat("k", 1.5f), 1.5f);  // an int is not read as a float
        EXPECT_EQ(p.GetInt("k"), 3);
        p.SetFloat("f", 2.0f);
        EXPECT_EQ(p.GetInt("f", -7), -7);  // nor a whole float as an int
    }
    Prefs p(dir.path());
    // The type must get through the file as well: 2.0 was set as a float and must not come back as
    // the int 2, even though the number is whole.
    EXPECT_EQ(p.GetInt("k"), 3);
    EXPECT_EQ(p.GetString("k", "def"), "def");
    EXPECT_EQ(p.GetFloat("f"), 2.0f);
    EXPECT_EQ(p.GetInt("f", -7), -7);
}

TEST(Prefs, DeleteKeyAndDeleteAllPersist) {
    TempDir dir;
    {
        Prefs p(dir.path());
        p.SetInt("a", 1);
        p.SetInt("b", 2);
        p.SetString("c", "x");
        p.DeleteKey("a");
        p.DeleteKey("never-there");
    }
    {
        Prefs p(dir.path());
        EXPECT_FALSE(p.HasKey("a"));
        EXPECT_EQ(p.GetInt("b"), 2);
        // Checked in this store and again in the next, because a store that has become empty has
        // to be written too, or the old records would return on the next start.
        p.DeleteAll();
        EXPECT_FALSE(p.HasKey("b"));
    }
    Prefs p(dir.path());
    EXPECT_FALSE(p.HasKey("b"));
    EXPECT_FALSE(p.HasKey("c"));
}

TEST(Prefs, OnlyARealChangeIsWritten) {
    TempDir dir;
    Prefs p(dir.path());
    p.SetFloat("sensitivity", 0.5f);
    // A marker in place of the file shows whether the next sets touch the disk.
    const std::string marker = R"({"ints": {"marker": 1}})";
    // The store read its file when it was opened and works from memory since, so the marker lasts
    // exactly until something is saved. Setting an equal value or deleting an absent key must
    // leave it alone.
    io_test::WriteBytes(PrefsFile(dir), marker);
    for (int i = 0; i < 10; ++i) p.SetFloat("sensitivity", 0.5f);
    p.DeleteKey("absent");
    EXPECT_EQ(io_test::ReadBytes(PrefsFile(dir)), std::vector<uint8_t>(marker.begin(), marker.end()));

    // A real change writes out everything the store holds in memory. The marker was never read
    // into it and is therefore gone from the file.
    p.SetFloat("sensitivity", 0.6f);
    EXPECT_FALSE(Prefs(dir.path()).HasKey("marker"));
    EXPECT_EQ(Prefs(dir.path()).GetFloat("sensitivity"), 0.6f);
}

TEST(Prefs, NoTemporaryFileIsLeftBehind) {
    TempDir dir;
    {
        Prefs p(dir.path());
        // Each round gives all three keys a value they didn't have, so no set is passed over as
        // unchanged and each one goes through a save.
        for (int i = 0; i < 50; ++i) {
            p.SetInt("i", i);
            p.SetFloat("f", static_cast<float>(i) / 7.0f);
            p.SetString("s", std::to_string(i));
        }
        p.DeleteKey("s");
    }
    EXPECT_EQ(io_test::Names(dir.path()), std::vector<std::string>{"prefs.json"});
}

TEST(Prefs, ANonFiniteFloatIsRefusedAndTheFileStaysReadable) {
    TempDir dir;
    LogCapture log;
    {
        Prefs p(dir.path());
        p.SetFloat("sensitivity", 0.25f);
        // JSON has no NaN or infinity, and a null in place of a float counts as damage, as a case
        // further down shows. One such value in the file would therefore cost the player all the
        // records at the next start. The set is refused and the earlier 0.25 stays.
        p.SetFloat("sensitivity", std::numeric_limits<float>::quiet_NaN());
        p.SetFloat("other", std::numeric_limits<float>::infinity());
        EXPECT_EQ(p.GetFloat("sensitivity"), 0.25f);
        EXPECT_FALSE(p.HasKey("other"));
    }
    EXPECT_TRUE(log.Has("non-finite"));
    Prefs p(dir.path());
    EXPECT_EQ(p.GetFloat("sensitivity"), 0.25f);
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
}

// One content that must be taken for damaged. `what` also becomes part of the test's name, so it
// may hold only letters, digits and underscores.
struct DamagedCase {
    const char* what;
    std::string content;
};

// Shows the short label in a failure message in place of the content, which may be binary.
void PrintTo(const DamagedCase& c, std::ostream* os) {
    *os << c.what;
}

std::string FixtureText(const char* name) {
    auto b = io_test::ReadBytes(io_test::Fixture(name));
    return {b.begin(), b.end()};
}

class PrefsDamaged : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(PrefsDamaged, IsMovedAsideIntactAndTheGameStartsOnDefaults) {
    TempDir dir;
    const std::string& content = GetParam().content;
    io_test::WriteBytes(PrefsFile(dir), content);
    // Has to be in place before the store is opened, because the damage is found, and the file
    // moved, while the store is being constructed.
    LogCapture log;
    {
        Prefs p(dir.path());
        EXPECT_TRUE(p.Persistent());
        EXPECT_FALSE(p.HasKey("levelno"));
        EXPECT_EQ(p.GetInt("levelno", 1), 1);

        auto copies = DamagedCopies(dir.path());
        ASSERT_EQ(copies.size(), 1u);
        // Compared as bytes, so the zero bytes of the binary case count as well.
        EXPECT_EQ(io_test::ReadBytes(dir.path() + "/" + copies[0]),
                  std::vector<uint8_t>(content.begin(), content.end()));
        // Opening moves the damaged file away but writes no new one; that happens at the first
        // set, further down.
        EXPECT_FALSE(engine::Files::Exists(PrefsFile(dir)));
        // The damage is told in one line only, and that line must name the copy so that the player
        // can find it.
        int lines = 0;
        for (const auto& l : log.lines)
            if (l.find("damaged") != std::string::npos) {
                ++lines;
                EXPECT_NE(l.find(copies[0]), std::string::npos) << l;
            }
        EXPECT_EQ(lines, 1);

        p.SetInt("levelno", 2);
    }
    // The fresh file is sound, and the damaged copy is still there beside it.
    LogCapture again;
    EXPECT_EQ(Prefs(dir.path()).GetInt("levelno"), 2);
    EXPECT_FALSE(again.Has("damaged"));
    EXPECT_EQ(DamagedCopies(dir.path()).size(), 1u);
}

// Being valid JSON is not enough: the top must be an object holding only known sections, each
// section an object, each value of its section's type, and no key in two sections. The binary case
// gives its length of 7 because the text has zero bytes inside and would otherwise end after the
// G.
INSTANTIATE_TEST_SUITE_P(
    Contents, PrefsDamaged,
    ::testing::Values(DamagedCase{"truncated", FixtureText("IoPrefsTruncated.json")},
                      DamagedCase{"empty", ""}, DamagedCase{"not_json", "levelno=37"},
                      DamagedCase{"binary", std::string("\x89PNG\0\0\xff", 7)},
                      DamagedCase{"array", "[1, 2, 3]"},
                      DamagedCase{"unknown_section", R"({"ints": {}, "bools": {"x": true}})"},
                      DamagedCase{"section_not_object", R"({"ints": [37]})"},
                      DamagedCase{"string_as_int", R"({"ints": {"levelno": "37"}})"},
                      DamagedCase{"fraction_as_int", R"({"ints": {"levelno": 3.5}})"},
                      DamagedCase{"null_float", R"({"floats": {"sensitivity": null}})"},
                      DamagedCase{"key_in_two_sections", R"({"ints": {"k": 1}, "strings": {"k": "1"}})"},
                      // Found by fuzzing: a number no type holds made the parser throw past the handler.
                      DamagedCase{"number_beyond_any_type", R"({"floats": {"sensitivity": -1e247483649}})"}),
    [](const auto& info) { return std::string(info.param.what); });

// A number past its type's edge costs that record its excess, not the whole file: earlier versions wrote
// the largest float as 3.4028235e+38, just above it.
TEST(Prefs, ANumberOutOfItsRangeIsClampedAndTheRestOfTheFileKept) {
    TempDir dir;
    constexpr float kMax = std::numeric_limits<float>::max();
    constexpr int kIntMax = std::numeric_limits<int>::max(), kIntMin = std::numeric_limits<int>::min();
    // 4294967296 and the number with 23 zeros become the largest int and -1e20 the smallest. 5.0
    // is whole and is read as 5, whereas the 3.5 in the cases above makes the file damaged. Only
    // the offending records change; levelno and x come through as written.
    io_test::WriteBytes(PrefsFile(dir), R"({"ints": {"levelno": 37, "a": 4294967296, "b": -1e20, "c": 5.0,
                                                     "d": 100000000000000000000000},
                                           "floats": {"sensitivity": 3.4028235e+38, "low": -1e300, "x": 0.7}})");
    LogCapture log;
    Prefs p(dir.path());
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    EXPECT_EQ(p.GetInt("levelno"), 37);
    EXPECT_EQ(p.GetInt("a"), kIntMax);
    EXPECT_EQ(p.GetInt("b"), kIntMin);
    EXPECT_EQ(p.GetInt("c"), 5);
    EXPECT_EQ(p.GetInt("d"), kIntMax);
    EXPECT_EQ(p.GetFloat("sensitivity"), kMax);
    EXPECT_EQ(p.GetFloat("low"), -kMax);
    EXPECT_EQ(p.GetFloat("x"), 0.7f);
    EXPECT_TRUE(log.Has("prefs: \"a\" is 4294967296, outside its range; read as 2147483647"))
        << log.lines.front();
}

// Every float, the edges of the range among them, is written so that it reads back as itself.
TEST(Prefs, FloatsAtTheEdgesOfTheRangeReadBackExactly) {
    TempDir dir;
    // Each value gets the key "f" and its index, f0 to f6, so the loop after the reload can match
    // them up again.
    const float values[] = {std::numeric_limits<float>::max(),
                            -std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::nextafter(std::numeric_limits<float>::max(), 0.0f),
                            0.1f,
                            -0.0f};
    {
        Prefs p(dir.path());
        for (size_t i = 0; i < std::size(values); ++i) p.SetFloat("f" + std::to_string(i), values[i]);
    }
    LogCapture log;
    Prefs p(dir.path());
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(p.GetFloat("f" + std::to_string(i)), values[i]) << i;
    // A quiet log shows that no value was taken for out of range and clamped when it was read
    // back.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    // And the text says so: no digit past what the float holds turns it into a larger number.
    const auto bytes = io_test::ReadBytes(PrefsFile(dir));
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("3.4028235e+38"), std::string::npos);
}

// Not read, so not known to be damaged: the file stays, whole and where it is, and nothing is written over
// it. As root the permission bits don't stop a read, so the store is opened by an unprivileged child then.
TEST(Prefs, AFileThatCanNotBeReadIsLeftInPlaceAndNothingIsSaved) {
    TempDir dir;
    const std::string records = R"({"ints": {"levelno": 37}})";
    io_test::WriteBytes(PrefsFile(dir), records);
    ASSERT_EQ(::chmod(PrefsFile(dir).c_str(), 0), 0);
    // Opens the folder to everyone, so that the unprivileged child below could rename or replace
    // the file. If the file is still there afterwards, it is because the store left it alone and
    // not because the folder stopped it.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    // Answers with a number because a failed check inside a forked child would not be counted by
    // the parent: 0 is good, 1 means the store still claims to save, 2 that the log line is
    // missing. The child itself adds 9 for when it could not change its user.
    auto openAndPlay = [&]() -> int {
        LogCapture log;
        Prefs p(dir.path());
        p.SetInt("levelno", 1);
        p.SetFloat("sensitivity", 0.9f);
        if (p.Persistent()) return 1;
        if (!log.Has("Permission denied; starting on defaults and saving nothing this run")) return 2;
        return 0;
    };
    if (::geteuid() == 0) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // The group goes first, since after setuid has given up root a change of group would be
        // refused. _exit ends the child without running destructors, so it does not delete the
        // temporary folder that the parent still needs.
        if (pid == 0) _exit(::setgid(65534) == 0 && ::setuid(65534) == 0 ? openAndPlay() : 9);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    } else {
        EXPECT_EQ(openAndPlay(), 0);
    }
    // Gives the owner access again, without which the bytes could not be compared nor the store
    // opened below.
    ASSERT_EQ(::chmod(PrefsFile(dir).c_str(), 0600), 0);
    EXPECT_EQ(io_test::Names(dir.path()), std::vector<std::string>{"prefs.json"});
    EXPECT_EQ(io_test::ReadBytes(PrefsFile(dir)), std::vector<uint8_t>(records.begin(), records.end()));
    EXPECT_EQ(Prefs(dir.path()).GetInt("levelno"), 37);
}

// What can't be a records file is kept aside without being read: the start neither hangs on a pipe nor
// runs out of memory on a huge file.
TEST(Prefs, APipeOrAHugeFileInPlaceOfTheRecordsIsKeptAsideUnread) {
    for (bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "pipe" : "huge");
        TempDir dir;
        if (pipe) {
            ASSERT_EQ(::mkfifo(PrefsFile(dir).c_str(), 0600), 0);
        } else {
            std::ofstream(PrefsFile(dir)).close();
            // Only the length is set, to 100 times 2^30 bytes; no content is written to the disk.
            std::filesystem::resize_file(PrefsFile(dir), uintmax_t{100} << 30);
        }
        LogCapture log;
        Prefs p(dir.path());
        EXPECT_TRUE(log.Has(pipe ? "not a regular file" : "100 GB, more than the 1 MB")) << log.lines.front();
        ASSERT_EQ(DamagedCopies(dir.path()).size(), 1u);
        // With the intruder moved aside the name is free, so this same store saves as usual.
        p.SetInt("levelno", 2);
        EXPECT_EQ(Prefs(dir.path()).GetInt("levelno"), 2);
    }
}

TEST(Prefs, ASecondDamageKeepsTheFirstCopy) {
    TempDir dir;
    io_test::WriteBytes(PrefsFile(dir), "first");
    { Prefs p(dir.path()); }
    // Both openings can fall within one second and so share a time stamp; the second copy must
    // then take another name and not replace the first.
    io_test::WriteBytes(PrefsFile(dir), "second");
    { Prefs p(dir.path()); }
    std::vector<std::string> contents;
    for (const auto& n : DamagedCopies(dir.path())) {
        auto b = io_test::ReadBytes(dir.path() + "/" + n);
        contents.emplace_back(b.begin(), b.end());
    }
    // The order of the names need not be the order of the two openings, so the contents are sorted
    // before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

TEST(Prefs, AFolderInPlaceOfTheFileIsMovedAside) {
    TempDir dir;
    ASSERT_TRUE(engine::Files::CreateDirectories(PrefsFile(dir) + "/inner"));
    LogCapture log;
    Prefs p(dir.path());
    EXPECT_TRUE(log.Has("damaged"));
    ASSERT_EQ(DamagedCopies(dir.path()).size(), 1u);
    // The folder is moved whole, with what lies in it, and is not emptied or deleted to make room.
    EXPECT_TRUE(engine::Files::IsDirectory(dir.path() + "/" + DamagedCopies(dir.path())[0] + "/inner"));
    p.SetInt("levelno", 4);
    EXPECT_EQ(Prefs(dir.path()).GetInt("levelno"), 4);
}

// Running as root makes permission bits useless for this; a file where the folder should be fails for
// everyone.
class PrefsUnwritable : public ::testing::TestWithParam<const char*> {};

TEST_P(PrefsUnwritable, KeepsValuesInMemoryAndSaysSoOnce) {
    TempDir dir;
    io_test::WriteBytes(dir.path() + "/blocker", "not a folder");
    const std::string data = dir.path() + GetParam();
    LogCapture log;
    Prefs p(data);
    // None of these changes can be saved, but each must take effect in memory; the last float is
    // 19 / 20.
    for (int i = 0; i < 20; ++i) {
        p.SetFloat("sensitivity", static_cast<float>(i) / 20.0f);
        p.SetInt("levelno", i);
    }
    p.SetString("color_key", "00FF00FF");
    p.DeleteKey("levelno");
    EXPECT_EQ(p.GetFloat("sensitivity"), 19.0f / 20.0f);
    EXPECT_EQ(p.GetString("color_key"), "00FF00FF");
    EXPECT_FALSE(p.HasKey("levelno"));
    int lines = 0;
    // The comparison adds 0 or 1, so this counts matching lines. The 41 sets and the delete
    // together give a single warning, not one for each failed save.
    for (const auto& l : log.lines) lines += l.find("in memory") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(io_test::Names(dir.path()), std::vector<std::string>{"blocker"});
}

// The first path makes the blocking file itself the data folder, the second a folder below it. A
// test name can't hold slashes, so the index picks a name for each.
INSTANTIATE_TEST_SUITE_P(Paths, PrefsUnwritable, ::testing::Values("/blocker", "/blocker/data"),
                         [](const auto& info) {
                             return std::string(info.index == 0 ? "DataIsAFile" : "UnderAFile");
                         });

TEST(Prefs, SavingResumesWhenTheFolderBecomesWritable) {
    TempDir dir;
    const std::string data = dir.path() + "/data";
    io_test::WriteBytes(data, "in the way");
    LogCapture log;
    Prefs p(data);
    p.SetInt("levelno", 5);
    // With the obstacle gone, the next change tries again, makes the data folder and writes the
    // file. The failure at the start is not final, and the log tells of the recovery.
    std::filesystem::remove(data);
    p.SetInt("levelno", 6);
    EXPECT_TRUE(log.Has("works again"));
    EXPECT_EQ(Prefs(data).GetInt("levelno"), 6);
}

TEST(Prefs, AnEmptyPathIsMemoryOnly) {
    // An empty path means there is no file at all: FilePath is empty, while sets, gets and deletes
    // work as in any other store.
    Prefs p("");
    EXPECT_FALSE(p.Persistent());
    EXPECT_TRUE(p.FilePath().empty());
    p.SetInt("levelno", 9);
    EXPECT_EQ(p.GetInt("levelno"), 9);
    p.DeleteAll();
    EXPECT_FALSE(p.HasKey("levelno"));
}

class EnginePrefs : public testing_support::EngineTest {};

TEST_F(EnginePrefs, RecordsOutliveTheEngine) {
    eng->GetPrefs().SetInt("levelno", 12);
    // Ends the first engine before the second opens the same folder, so the 12 can only have come
    // through the file.
    eng.reset();
    engine::EngineConfig cfg;
    cfg.assetsRoot = testing_support::FixtureAssets();
    cfg.dataDir = data.path();
    const auto again = engine::MakeEngine(cfg);
    EXPECT_EQ(again->GetPrefs().GetInt("levelno"), 12);

    // An empty data folder in the configuration gives the engine a store that keeps its records in
    // memory only.
    const auto memoryOnly = engine::MakeEngine(engine::EngineConfig{cfg.assetsRoot, ""});
    EXPECT_FALSE(memoryOnly->GetPrefs().Persistent());
}

}  // namespace
