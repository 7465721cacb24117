// The head gallery: folders, unlocking by video, removal, choosing the worn set, the face animation.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/core/Rms.h"
#include "game/paint/Head.h"
#include "support/EngineFixture.h"
#include "support/PaintFixture.h"

namespace {

using game::Head;
using game::Rms;

// Fixture for the gallery scene "Head". Two numbers run through the tests: the selected folder,
// which is the one shown enlarged, and the recorded one, whose faces the hero wears. A test that
// needs drawings or a worn set writes them before Open, so that they are there when the scene
// loads.
class GalleryTest : public paint_test::GameTest {
protected:
    // An ASSERT in a helper leaves only the helper, so after a failed load the test itself goes
    // on. `head` is fetched again on each call because it belongs to the scene just loaded.
    void Open() {
        ASSERT_TRUE(Load("Head"));
        Frames(20);  // the selection's scale-up is done
        head = Find("head")->GetComponent<Head>();
    }
    // False both for a hidden node and for one that doesn't exist, so a mistyped path also passes
    // an EXPECT_FALSE.
    bool Active(const std::string& path) {
        engine::Node* n = Find(path);
        return n && n->ActiveInHierarchy();
    }
    bool HasIcon(int folder) { return Find("panel/" + std::to_string(folder) + "/ad") != nullptr; }
    // Saves three faces only. A set with drawings shows no lock icon even though no video was
    // watched for it, as folder 3 does in the removal test.
    void Drawn(int folder) {
        for (const char* f : {"init.png", "walk0.png", "win.png"})
            SaveDrawing(folder, f, paint_test::Filled(128, 128, 40, 200, 90));
    }
    Head* head = nullptr;
};

TEST_F(GalleryTest, AFreshInstallSelectsTheBuiltInFacesAndLocksTheRest) {
    // Only the locks may differ between the two rounds: folders 1 to 11 carry the icon in release
    // and none does in demo. The directories exist in both, locked or not.
    for (bool demo : {false, true}) {
        SCOPED_TRACE(demo ? "demo" : "release");
        game::Game::demo = demo;
        Open();
        EXPECT_EQ(Head::GetSelectFolderIndex(), 0);
        EXPECT_FLOAT_EQ(Find("panel/0")->LocalScale().x, 1.2f);
        EXPECT_FALSE(Active("bts/edit"));
        EXPECT_FALSE(Active("bts/removed"));
        EXPECT_TRUE(Active("bts/used"));
        EXPECT_FALSE(HasIcon(0));
        for (int i = 1; i < 12; ++i) {
            EXPECT_EQ(HasIcon(i), !demo) << "folder " << i;
            EXPECT_TRUE(engine::Files::IsDirectory(game::Tool::GetDrawPath(i, ""))) << "folder " << i;
        }
    }
}

TEST_F(GalleryTest, AFolderOpensOnlyWhenItsVideoIsWatchedAndThenOpensThePaintScreen) {
    Open();
    paint_test::g_ads->ready = false;
    Tap("panel/1");
    EXPECT_TRUE(paint_test::g_ads->shown.empty()) << "no video ready: nothing happens";
    Step(0.5);

    paint_test::g_ads->ready = true;
    Tap("panel/1");
    ASSERT_EQ(paint_test::g_ads->shown.size(), 1u);
    // The test decides how the video ends. Only Finished may unlock, and both the icon on screen
    // and the stored record are checked, so that the two can't drift apart.
    paint_test::g_ads->End(game::ShowResult::Skipped);
    Frames(1);
    EXPECT_TRUE(HasIcon(1)) << "a skipped video opens nothing";
    EXPECT_FALSE(Rms::GetAdOpen(Rms::NEW_DRAW_INFO_KEY, 1));
    Step(0.5);

    Tap("panel/1");
    paint_test::g_ads->End(game::ShowResult::Finished);
    Frames(1);
    EXPECT_FALSE(HasIcon(1));
    EXPECT_TRUE(Rms::GetAdOpen(Rms::NEW_DRAW_INFO_KEY, 1));
    EXPECT_TRUE(HasIcon(2)) << "one folder at a time";
    EXPECT_EQ(SceneName(), "Head");
    Step(0.5);

    // The same tap now means something else: folder 1 is unlocked but still empty, so it leads to
    // the paint screen with that folder's number. On a folder with drawings a tap only selects.
    Tap("panel/1");
    Step(0.3);
    EXPECT_EQ(SceneName(), "Paint");
    EXPECT_EQ(Head::new_paint_index, 1);
}

TEST_F(GalleryTest, RemovingTheWornSetDeletesItLocksItAndPutsTheBuiltInFacesBack) {
    Drawn(3);
    // A second set that is neither worn nor selected, there to show that the removal touches
    // folder 3 alone.
    Drawn(5);
    Rms::Record("head_folder", 3);
    Open();
    ASSERT_EQ(Head::GetSelectFolderIndex(), 3);
    EXPECT_TRUE(Active("bts/edit"));
    EXPECT_FALSE(HasIcon(3));

    Tap("removed");
    EXPECT_TRUE(Active("dialog"));
    Tap("no");
    EXPECT_FALSE(Active("dialog"));
    EXPECT_TRUE(engine::Files::Exists(DrawFile(3, "init.png"))) << "\"no\" keeps it";

    Step(0.5);
    Tap("removed");
    Tap("yes");
    // The same wait as in Open, so that the scale of folder 0 has settled at 1.2 when it is
    // checked below.
    Frames(20);
    EXPECT_FALSE(Active("dialog"));
    EXPECT_TRUE(engine::Files::ListFiles(game::Tool::GetDrawPath(3, "")).empty());
    EXPECT_TRUE(engine::Files::IsDirectory(game::Tool::GetDrawPath(3, ""))) << "the folder itself stays";
    EXPECT_FALSE(head->HasDrawing(3));
    EXPECT_TRUE(HasIcon(3));
    EXPECT_FALSE(Rms::GetAdOpen(Rms::NEW_DRAW_INFO_KEY, 3));
    EXPECT_EQ(Find("panel/3")->GetComponent<engine::Image>()->sprite.Path(), "paint/new");
    EXPECT_EQ(Head::GetRecordFolderIndex(), 0);
    EXPECT_EQ(Head::GetSelectFolderIndex(), 0);
    EXPECT_FLOAT_EQ(Find("panel/0")->LocalScale().x, 1.2f);
    EXPECT_FALSE(Active("bts/edit"));
    EXPECT_EQ(game::Tool::GetHeadSprite("init").Path(), "head/init");
    EXPECT_TRUE(engine::Files::Exists(DrawFile(5, "init.png"))) << "other sets are left alone";
}

TEST_F(GalleryTest, RemovingAnotherSetKeepsTheWornOne) {
    Drawn(2);
    Drawn(4);
    // Worn is 2 and selected becomes 4, so a removal that reset the record regardless of the
    // folder would give 0 here instead of 2.
    Rms::Record("head_folder", 2);
    Open();
    Tap("panel/4");
    Step(0.5);
    ASSERT_EQ(Head::GetSelectFolderIndex(), 4);
    Tap("removed");
    Tap("yes");
    EXPECT_FALSE(engine::Files::Exists(DrawFile(4, "init.png")));
    EXPECT_EQ(Head::GetRecordFolderIndex(), 2);
}

TEST_F(GalleryTest, UsedMakesTheHeroWearTheSelectedSet) {
    Drawn(2);
    Open();
    Tap("panel/2");
    Step(0.5);
    EXPECT_EQ(Head::GetSelectFolderIndex(), 2);
    EXPECT_FLOAT_EQ(Find("panel/2")->LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(Find("panel/0")->LocalScale().x, 1.0f);
    EXPECT_EQ(Head::GetRecordFolderIndex(), 0) << "selecting alone changes nothing";
    Tap("used");
    EXPECT_EQ(Head::GetRecordFolderIndex(), 2);
    Step(0.3);
    EXPECT_EQ(SceneName(), "Chapter");
    const engine::Sprite sp = game::Tool::GetHeadSprite("walk0");
    // Must stop the test on null, since the next line goes through Source().
    ASSERT_TRUE(sp.Source());
    EXPECT_EQ(sp.Source()->GetKind(), engine::SpriteSource::Kind::Pixels);
}

TEST_F(GalleryTest, TheFaceActsOutThreePassesAndStopsOnWin) {
    Drawn(1);
    Rms::Record("head_folder", 1);
    // Made before Open so that the messages of the first pass are counted too.
    testing_support::LogCapture log;
    Open();
    const engine::Image* face = Find("stage/face")->GetComponent<engine::Image>();
    Step(1.5);  // walking
    ASSERT_TRUE(face->sprite.Source());
    EXPECT_EQ(face->sprite.Source()->GetKind(), engine::SpriteSource::Kind::Pixels) << "the drawn walk face";
    Step(4.1);  // the first ending: thorns
    EXPECT_TRUE(Active("stage/endObj/die"));
    EXPECT_FALSE(Active("stage/endObj/win"));
    // 1.5 + 4.1 + 25 = 30.6 s after Open all three passes are over. The count of exactly 3 also
    // shows that no fourth has begun.
    Step(25);
    EXPECT_EQ(log.Count("ani set face init"), 3);
    EXPECT_TRUE(Active("stage/endObj/win"));
    EXPECT_FALSE(Active("stage/endObj/die"));
    EXPECT_FALSE(Active("stage/endObj/alarm"));
    // The set has its own win face.
    EXPECT_EQ(face->sprite.Source()->GetKind(), engine::SpriteSource::Kind::Pixels);
}

}  // namespace
