/*
 * Checks the game's saved records through their accessors, and in places the raw text in the prefs
 * below them. The unlock strings hold one character per item, counted from 0, where '0' means open
 * and '1' locked. Several records have a rule of their own on bad or repeated input: sensitivity
 * stays between 0 and 1, a first-time mark is used up by asking, and an unreadable colour gives a
 * clear one.
 */
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/core/Rms.h"
#include "support/GameFixture.h"

using game::Rms;

namespace {

class RmsTest : public game_test::GameTest {};

TEST_F(RmsTest, AFreshStoreHasTheDefaults) {
    EXPECT_EQ(Rms::GetOpenLevelNob(), 1);
    EXPECT_FLOAT_EQ(Rms::getSoundSensitivity(), 0.5f);
    EXPECT_EQ(Rms::GetDrawSize(), 100);
    EXPECT_EQ(Rms::GetDrawColor(), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(Rms::GetAdInfo(Rms::DRAW_COLOR_INFO_KEY), "011111111111");
    EXPECT_EQ(Rms::GetAdInfo(Rms::DRAW_SIZE_INFO_KEY), "101111111111");
    EXPECT_EQ(Rms::GetAdInfo(Rms::NEW_DRAW_INFO_KEY), "011111111111");
    // In "101111111111" character 1 is '0' and so open, while character 0 is '1' and locked.
    EXPECT_TRUE(Rms::GetAdOpen(Rms::DRAW_SIZE_INFO_KEY, 1));
    EXPECT_FALSE(Rms::GetAdOpen(Rms::DRAW_SIZE_INFO_KEY, 0));
}

// The largest float in the file once made every sound a shout.
TEST_F(RmsTest, SensitivityIsReadWithinTheSlidersRange) {
    const std::pair<float, float> cases[] = {{3.4028235e38f, 1}, {-1, 0}, {1.5f, 1}, {0.25f, 0.25f}};
    for (auto [stored, read] : cases) {
        Rms::RecordSensitivity(stored);
        EXPECT_EQ(Rms::getSoundSensitivity(), read) << stored;
    }
}

// Asking also sets the mark, so a caller can't look without using up the first time. Recording -1
// clears it.
TEST_F(RmsTest, FirstTimeIsTrueOnceAndAgainAfterMinusOne) {
    EXPECT_TRUE(Rms::GetSetRecond("flash_Level9"));
    EXPECT_FALSE(Rms::GetSetRecond("flash_Level9"));
    EXPECT_FALSE(Rms::GetSetRecond("flash_Level9"));
    Rms::Record("flash_Level9", -1);
    EXPECT_TRUE(Rms::GetSetRecond("flash_Level9"));
    EXPECT_FALSE(Rms::GetSetRecond("flash_Level9"));
}

// A win unlocks only when the level played is the highest open one: 1 against 1 opens 2, 1 against
// 2 does nothing, and 5 against 2 logs an error.
TEST_F(RmsTest, WinningUnlocksTheNextLevelOnce) {
    testing_support::LogCapture log;
    game::Chapter::currentOpenNo = 1;
    Rms::OpenNextLevel();
    EXPECT_EQ(Rms::GetOpenLevelNob(), 2);
    Rms::OpenNextLevel();  // an earlier level won again
    EXPECT_EQ(Rms::GetOpenLevelNob(), 2);
    EXPECT_EQ(log.Count("open next level"), 1);
    game::Chapter::currentOpenNo = 5;  // beyond the progress: only logged
    Rms::OpenNextLevel();
    EXPECT_EQ(Rms::GetOpenLevelNob(), 2);
    EXPECT_TRUE(log.Has("err:max=2,5"));
}

TEST_F(RmsTest, UnlockStringsChangeOneCharacter) {
    Rms::SetAdOpen(Rms::DRAW_COLOR_INFO_KEY, 3, '0');
    EXPECT_EQ(eng->GetPrefs().GetString(Rms::DRAW_COLOR_INFO_KEY), "011011111111");
    EXPECT_TRUE(Rms::GetAdOpen(Rms::DRAW_COLOR_INFO_KEY, 3));
    Rms::SetAdOpen(Rms::DRAW_COLOR_INFO_KEY, 3, '1');
    EXPECT_FALSE(Rms::GetAdOpen(Rms::DRAW_COLOR_INFO_KEY, 3));
    // Past the end is refused rather than growing a bad record.
    Rms::SetAdOpen(Rms::DRAW_COLOR_INFO_KEY, 12, '0');
    EXPECT_EQ(Rms::GetAdInfo(Rms::DRAW_COLOR_INFO_KEY).size(), 12u);
}

TEST_F(RmsTest, BrushColourIsStoredAsUpperCaseHex) {
    Rms::SetDrawColor({1, 0.5f, 0, 1});
    EXPECT_EQ(eng->GetPrefs().GetString(Rms::DRAW_COLOR_KEY), "FF8000FF");
    engine::Color c = Rms::GetDrawColor();
    EXPECT_FLOAT_EQ(c.r, 1);
    // 0.5 is stored as hex 80, which is 128, so it comes back as 128/255, about 0.502.
    EXPECT_NEAR(c.g, 128 / 255.0f, 1e-6);
    testing_support::LogCapture log;
    eng->GetPrefs().SetString(Rms::DRAW_COLOR_KEY, "zz");
    // A bad text gives alpha 0, unlike the opaque black of a store with no colour in it.
    EXPECT_EQ(Rms::GetDrawColor(), (engine::Color{0, 0, 0, 0}));
    EXPECT_TRUE(log.Has("col err="));
}

}  // namespace
