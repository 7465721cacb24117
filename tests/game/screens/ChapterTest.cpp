/*
 * Checks the order in which levels are played and the chapter screen that lets the player choose
 * among them. An open number, the place in play order, is turned into a scene number and a label
 * such as "1-2"; the first tests check these tables alone. ToNextScene is then run over small
 * empty scenes, and the chapter screen over the real ones, where its nodes tell which levels are
 * open. The current open number, the label and the Globe values are static and outlive a scene
 * change, so tests set those they depend on before acting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/tween/Tween.h"
#include "support/ScreensFixture.h"

namespace {

using game::Chapter;
using screens_test::ScreensTest;
using testing_support::LogCapture;

// Play order is not scene order: the fifth level played is scene 69. Numbers outside 1 to 136 give
// scene 0 and one logged error.
TEST(ChapterOrder, SceneNumbersOfOpenNumbers) {
    struct Case {
        int openNo, scene;
        bool err;
    };
    const Case cases[] = {{1, 1, false},     {5, 69, false},    {8, 72, false},   {9, 5, false},
                          {121, 61, false},  {125, 133, false}, {129, 65, false}, {133, 129, false},
                          {136, 132, false}, {0, 0, true},      {137, 0, true},   {-3, 0, true}};
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(Chapter::GetSenceNob(c.openNo), c.scene) << "open number " << c.openNo;
        // The capture is made anew for each case, so the count belongs to this call alone, and a
        // valid number must log nothing.
        EXPECT_EQ(log.Count("err:" + std::to_string(c.openNo)), c.err ? 1 : 0) << "open number " << c.openNo;
    }
    // Every level is in the table once.
    std::set<int> seen;
    // 136 different results with 1 as the smallest and 136 as the largest can only be the numbers
    // 1 to 136, each once.
    for (int n = 1; n <= 136; ++n) seen.insert(Chapter::GetSenceNob(n));
    EXPECT_EQ(seen.size(), 136u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 136);
}

// A chapter has eight levels, so 8 and 9 fall on either side of a border. For 61, seven chapters
// take up 56 levels, which leaves slot 5 of chapter 8: "8-5".
TEST(ChapterOrder, LevelLabels) {
    const std::pair<int, const char*> cases[] = {{1, "1-1"},  {7, "1-7"},  {8, "1-8"},    {9, "2-1"},
                                                 {16, "2-8"}, {61, "8-5"}, {135, "17-7"}, {136, "17-8"}};
    for (const auto& [n, label] : cases) {
        Chapter::SetLevelInfo(n);
        EXPECT_EQ(Chapter::chapter_info, label) << n;
    }
}

// Over a few stand-in scenes: the way on apart from the real levels, and a level that is not built.
class ChapterNextTest : public ScreensTest {
protected:
    std::string AssetsRoot() const override {
        const std::string root = assets.path();
        std::filesystem::create_directories(root + "/scenes");
        // Level132 is the scene of open number 136, and EndFlash comes after it. Level3 is left
        // out on purpose: it is the level not built yet.
        for (const char* name : {"Empty", "Level2", "Level132", "EndFlash", "Chapter"})
            std::ofstream(root + "/scenes/" + name + ".json") << R"({ "nodes": [] })";
        return root;
    }
    void SetUp() override {
        ScreensTest::SetUp();
        ASSERT_TRUE(eng->LoadSceneNow("Empty"));
        // A count other than 0, so that a reset by ToNextScene can be seen.
        game::Globe::die_no = 4;
    }
    testing_support::TempDir assets;
};

TEST_F(ChapterNextTest, GoesOnToTheNextLevelOrTheEnding) {
    // One before the last: the step leads to open number 136, whose scene is 132.
    Chapter::currentOpenNo = 135;
    Chapter::ToNextScene();
    Step(0.3);
    EXPECT_EQ(Active(), "Level132");
    EXPECT_EQ(Chapter::chapter_info, "17-8");
    EXPECT_EQ(Chapter::currentOpenNo, 136);
    EXPECT_EQ(game::Globe::die_no, 0);

    game::Globe::die_no = 2;
    // The open number is now 136, the last, so there is no next level to look up and the ending is
    // loaded.
    Chapter::ToNextScene();
    Step(0.3);
    EXPECT_EQ(Active(), "EndFlash");
    EXPECT_EQ(Chapter::chapter_info, "17-8") << "the ending leaves the label";
    EXPECT_EQ(game::Globe::die_no, 2) << "the ending leaves the loss count";
}

TEST_F(ChapterNextTest, ALevelNotBuiltYetLeadsBackToTheChapters) {
    Chapter::currentOpenNo = 2;  // Level3 is not among these scenes
    Chapter::chapter_info = "1-2";
    LogCapture log;
    Chapter::ToNextScene();
    Step(0.3);
    EXPECT_EQ(Active(), "Chapter");
    EXPECT_TRUE(log.Has("no scene Level3 yet"));
    // The number and label move on only with a scene to go to; otherwise the player would come
    // back to the chapters with progress in a level he never saw.
    EXPECT_EQ(Chapter::currentOpenNo, 2);
    EXPECT_EQ(Chapter::chapter_info, "1-2");
}

// The chapter screen over the real scene.
class ChapterScreenTest : public ScreensTest {
protected:
    // Loads the screen and lets `before` change it before it starts.
    void OpenChapter(const std::function<void(Chapter&)>& before = {}) {
        ASSERT_TRUE(eng->LoadSceneNow("Chapter"));
        screen = eng->ActiveScene()->FindComponent<Chapter>();
        ASSERT_NE(screen, nullptr);
        if (before) before(*screen);
        Frames(1);
    }
    // Scene numbers of the buttons the player can press, in play order.
    std::vector<int> Unlocked() {
        std::vector<int> out;
        engine::Node* content = screen->Content();
        for (int r = 0; r < content->ChildCount(); ++r) {
            engine::Node* items = content->Child(r)->Find("items");
            for (int c = 0; c < items->ChildCount(); ++c) {
                engine::Node* bt = items->Child(c);
                const bool enabled = bt->GetComponent<engine::Button>()->Enabled();
                // The three signs of an open level agree.
                EXPECT_EQ(bt->Child(0)->ActiveSelf(), enabled) << bt->Path();
                EXPECT_EQ(bt->Find("lock")->ActiveSelf(), !enabled) << bt->Path();
                // A button is named after its scene number, not its open number, hence 69 after 4
                // in the expected lists.
                if (enabled) out.push_back(std::stoi(bt->name));
            }
        }
        return out;
    }
    // Belongs to the loaded scene, so OpenChapter fetches it again after each load.
    Chapter* screen = nullptr;
};

// With levelno 5 the first five open numbers are open, which are scenes 1, 2, 3, 4 and 69. The
// test flag opens all 136, but a release build ignores it and goes by levelno.
TEST_F(ChapterScreenTest, UnlocksAsFarAsProgressGoes) {
    struct Case {
        int levelno;
        bool test, release;
        std::vector<int> open;  // empty: all 136
    };
    const std::vector<Case> cases = {
        {1, false, false, {1}},
        {2, false, false, {1, 2}},
        {5, false, false, {1, 2, 3, 4, 69}},
        {10, false, false, {1, 2, 3, 4, 69, 70, 71, 72, 5, 6}},
        {1, true, false, {}},
        {3, true, true, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("levelno " + std::to_string(c.levelno) + (c.test ? " test" : "") +
                     (c.release ? " release" : ""));
        // Progress and build flags are in place before the screen loads, since the buttons are set
        // up when it starts.
        Prefs().SetInt("levelno", c.levelno);
        game::Game::release = c.release;
        OpenChapter([&](Chapter& ch) { ch.test = c.test; });
        const auto open = Unlocked();
        if (c.open.empty())
            EXPECT_EQ(open.size(), 136u);
        else
            EXPECT_EQ(open, c.open);
    }
}

TEST_F(ChapterScreenTest, NamesRowsAndButtonsAndStartsAFreshRun) {
    // Values a finished run might leave behind, all different from the fresh ones, so that each
    // reset shows.
    game::Globe::die_no = 7;
    game::Globe::showLevelType = false;
    game::Globe::endBtStr = "不服";
    OpenChapter();
    EXPECT_EQ(game::Globe::die_no, 0);
    EXPECT_TRUE(game::Globe::showLevelType);
    EXPECT_EQ(game::Globe::endBtStr, "");
    EXPECT_EQ(TextAt("Content/10/bc/no"), "10");
    ASSERT_NE(Find("Content/10/items/105"), nullptr) << "chapter 10 slot 5 is scene 105";
    EXPECT_EQ(screen->GetBtText(Find("Content/10/items/105")), "5");
    ASSERT_NE(Find("Content/17/items/132"), nullptr);
}

TEST_F(ChapterScreenTest, ALevelButtonStartsItsLevelAndKeepsTheScrollPosition) {
    Prefs().SetInt("levelno", 3);
    OpenChapter();
    engine::Node* content = screen->Content();
    // The fraction tells the ways of rounding apart: -812.7 cut toward zero is -812, while
    // rounding down would store -813.
    content->SetLocalPosition(engine::Vec2{content->LocalPosition().x, -812.7f});
    Click("Content/1/items/2");
    // The default of 99 stands for a position that was not stored, so it cannot be mistaken for
    // the right answer.
    EXPECT_EQ(Prefs().GetInt("chapter_pt", 99), -812) << "whole numbers, toward zero";
    EXPECT_EQ(Chapter::currentOpenNo, 2);
    EXPECT_EQ(Chapter::chapter_info, "1-2");
    EXPECT_FLOAT_EQ(game::Ad::insterAdTime0, static_cast<float>(eng->GetClock().Time()));
    Step(0.3);
    EXPECT_EQ(Active(), "Level2");

    // A value other than the one just saved, so the position must come from the preferences and
    // not from the earlier screen.
    Prefs().SetInt("chapter_pt", 812);
    OpenChapter();
    EXPECT_FLOAT_EQ(screen->Content()->LocalPosition().y, 812);
}

// The shipped game with one level's scene missing, as a damaged install would be.
class ChapterScreenMissingLevelTest : public ChapterScreenTest {
protected:
    // Links to the shipped assets instead of copying them. The scenes folder is built as a real
    // directory, because leaving one file out of a linked one would change the shipped game.
    std::string AssetsRoot() const override {
        namespace fs = std::filesystem;
        const fs::path shipped = SHOUTY_ASSETS, root = assets.path();
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "scenes")
                fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        fs::create_directories(root / "scenes");
        for (const auto& entry : fs::directory_iterator(shipped / "scenes"))
            if (entry.path().filename() != "Level69.json")
                fs::create_symlink(entry.path(), root / "scenes" / entry.path().filename());
        return root.string();
    }
    testing_support::TempDir assets;
};

TEST_F(ChapterScreenMissingLevelTest, ALevelWhoseSceneIsMissingSaysSoAndStays) {
    const int open = 5;  // 1-5, level 69
    const std::string button = "Content/1/items/69";
    // Progress reaches open number 5, so the button is unlocked and the missing scene is the one
    // thing that stops it.
    Prefs().SetInt("levelno", open);
    Chapter::currentOpenNo = open - 1;
    OpenChapter();
    LogCapture log;
    Click(button);
    EXPECT_TRUE(Shown(button + "/soon"));
    EXPECT_TRUE(log.Has("no scene Level69 yet"));
    Step(1);
    EXPECT_EQ(Active(), "Chapter");
    // Still 4: a level that did not start must not become the current one.
    EXPECT_EQ(Chapter::currentOpenNo, open - 1);
    // 1.6 seconds after the click in all, by which time the note has gone again.
    Step(0.6);
    EXPECT_FALSE(Shown(button + "/soon"));
}

// Three pulses start within 0.2 seconds and touch the same buttons. If one took the size in the
// middle of another as its resting size, the buttons would settle larger or smaller than 1.
TEST_F(ChapterScreenTest, PulsesOverlappingEachOtherSettleAtTheButtonsSize) {
    OpenChapter();
    Click("title");
    Step(0.1);
    Click("stupit");
    Step(0.1);
    Click("Content/3/bc/smallBc");
    Step(1);
    for (int slot = 0; slot < 8; ++slot) {
        const engine::Vec2 s = Find("Content/3/items")->Child(slot)->LocalScale();
        EXPECT_FLOAT_EQ(s.x, 1) << "slot " << slot + 1;
        EXPECT_FLOAT_EQ(s.y, 1) << "slot " << slot + 1;
    }
    EXPECT_FLOAT_EQ(Find("Content/3/items")->LocalScale().x, 1);
}

TEST_F(ChapterScreenTest, BackGoesToTheMenu) {
    OpenChapter();
    Click("back");
    Step(0.3);
    EXPECT_EQ(Active(), "MainMenu");
}

}  // namespace
