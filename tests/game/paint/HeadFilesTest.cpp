// Drawn faces read back from the data folder, and what the hero wears when a file can't be used.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/SpriteRenderer.h"
#include "game/core/Rms.h"
#include "game/hero/FrameAnimation.h"
#include "support/PaintFixture.h"

namespace {

using game::Rms;
using game::Tool;

// Fixture that writes face files in various states of damage and reads back which picture is used
// in the end. Each drawing is filled with one shade of red, so the shade tells which file a sprite
// came from.
class HeadFilesTest : public paint_test::GameTest {
protected:
    enum class F { Missing, Good, NotPng, WrongSize, Huge, Endless };
    // The folder is made even for Missing, which gives an empty set rather than none. `red`
    // matters only for Good and WrongSize; the other kinds ignore it.
    void Put(int folder, const std::string& name, F kind, uint8_t red) {
        ASSERT_TRUE(engine::Files::CreateDirectories(Tool::GetDrawPath(folder, "")));
        switch (kind) {
            case F::Missing:
                break;
            case F::Good:
                SaveDrawing(folder, name, paint_test::Filled(128, 128, red, 0, 0));
                break;
            case F::NotPng:
                ASSERT_TRUE(
                    engine::Files::WriteAll(DrawFile(folder, name), std::string_view("\x89PNG broken")));
                break;
            case F::WrongSize:
                SaveDrawing(folder, name, paint_test::Filled(200, 120, red, 0, 0));
                break;
            // The length is passed explicitly because the header contains zero bytes, and a string
            // built from the bare literal would end at the first of them.
            case F::Huge: {
                // A header that claims 4096x4096: refused from it alone, nothing decoded.
                const std::string ihdr(
                    "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x10\0\0\0\x10\0\x08\x06\0\0\0\0\0\0\0", 33);
                ASSERT_TRUE(engine::Files::WriteAll(DrawFile(folder, name), std::string_view(ihdr)));
                break;
            }
            case F::Endless:
                // resize_file needs a file that exists, so an empty one is created first. The
                // count is widened before the shift because 100 << 30 doesn't fit in a 32-bit int.
                std::ofstream(DrawFile(folder, name)).close();
                std::filesystem::resize_file(DrawFile(folder, name), uintmax_t{100} << 30);  // sparse
                break;
        }
    }
    // What a sprite is: "head/..." for a built-in face, "red=N" for a drawing.
    static std::string What(const engine::Sprite& sp) {
        // Checked first, as the lines below go through Source().
        if (!sp.Source()) return "nothing";
        if (sp.Source()->GetKind() != engine::SpriteSource::Kind::Pixels) return sp.Path();
        // The first byte is the red of the first pixel, and one pixel is enough since the whole
        // picture has one colour: a Good file put with 10 reads "red=10".
        return "red=" + std::to_string(sp.Source()->Pixels()[0]);
    }
};

TEST_F(HeadFilesTest, AFaceComesFromItsDrawingElseTheSetsInitElseTheBuiltInFace) {
    struct Case {
        const char* what;
        F pose, init;
        const char* expect;
    };
    // The pose is filled with 10 and init with 20, so "red=20" means the pose was refused and init
    // took its place. "head/win" means that neither file could be used.
    const Case cases[] = {
        {"its own drawing", F::Good, F::Good, "red=10"},
        {"no drawing of it", F::Missing, F::Good, "red=20"},
        {"its file is not a PNG", F::NotPng, F::Good, "red=20"},
        {"its picture is the wrong size", F::WrongSize, F::Good, "red=20"},
        {"its picture is huge", F::Huge, F::Good, "red=20"},
        {"its file is 100 GB", F::Endless, F::Good, "red=20"},
        {"init is damaged too", F::NotPng, F::NotPng, "head/win"},
        {"an empty folder", F::Missing, F::Missing, "head/win"},
    };
    testing_support::LogCapture log;
    // Each case gets a folder of its own, 1 to 8, so no file of an earlier case can stand in for a
    // missing one.
    int folder = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(folder, "win.png", c.pose, 10);
        Put(folder, "init.png", c.init, 20);
        Rms::Record("head_folder", folder);
        EXPECT_EQ(What(Tool::GetHeadSprite("win")), c.expect);
        ++folder;
    }
    Rms::Record("head_folder", 0);
    EXPECT_EQ(What(Tool::GetHeadSprite("win")), "head/win") << "set 0 is the built-in faces";
    // The pictures alone would look the same for any refusal; the log shows that these two were
    // turned down for their size.
    EXPECT_TRUE(log.Has("PNG of 4096x4096 is larger than 128x128"));
    EXPECT_TRUE(log.Has("100 GB, more than the 1 MB"));
}

TEST_F(HeadFilesTest, TheHeroOfLevel1WearsTheDrawnFacesAndTheBuiltInOnesWhereTheyAreDamaged) {
    Put(1, "init.png", F::Good, 30);
    Put(1, "walk0.png", F::Good, 40);
    Put(1, "jump.png", F::NotPng, 0);
    Rms::Record("head_folder", 1);
    ASSERT_TRUE(Load("Level1"));
    Frames(2);
    // Looks the node up on every call, so it still works after the second Load below.
    auto face = [&](const std::string& n) {
        return What(Find("player/head/" + n)->GetComponent<engine::SpriteRenderer>()->sprite);
    };
    EXPECT_EQ(face("init"), "red=30");
    EXPECT_EQ(face("jump"), "red=30") << "a damaged face falls back to the set's init";
    const auto* walk = Find("player/head/walk")->GetComponent<game::FrameAnimation>();
    // Checked before indexing. Set 1 has a file for the first walk frame only, so the second shows
    // init's 30.
    ASSERT_EQ(walk->frames.size(), 2u);
    EXPECT_EQ(What(walk->frames[0]), "red=40");
    EXPECT_EQ(What(walk->frames[1]), "red=30");

    // The whole set damaged: the hero keeps his own faces rather than none.
    Put(2, "init.png", F::NotPng, 0);
    // Set 2 holds nothing but a broken init, so "win", which has no file at all, must also end at
    // the built-in face.
    Rms::Record("head_folder", 2);
    ASSERT_TRUE(Load("Level1"));
    Frames(2);
    EXPECT_EQ(face("init"), "head/init");
    EXPECT_EQ(face("win"), "head/win");
}

}  // namespace
