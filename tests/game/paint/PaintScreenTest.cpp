// The paint screen: drawing a whole set frame by frame, the colour and size panel, editing a saved set.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Rms.h"
#include "game/paint/Draw.h"
#include "game/paint/DrawControl.h"
#include "game/paint/Head.h"
#include "support/EngineFixture.h"
#include "support/PaintFixture.h"

namespace {

using engine::Vec2;
using game::DrawControl;
using game::Rms;

// Keeps the paint screen's control at hand, so that a test can read its type and frame number
// directly next to what the scene tree shows.
class PaintScreenTest : public paint_test::GameTest {
protected:
    // The folder number is set before the load so that the scene finds it when it starts. The
    // ASSERT macros need a void function, so the control is handed over through ctrl and not
    // returned.
    void Open(int newFolder) {
        game::Head::new_paint_index = newFolder;
        ASSERT_TRUE(Load("Paint"));
        Frames(2);
        ctrl = Find("paint")->GetComponent<DrawControl>();
        ASSERT_NE(ctrl, nullptr);
    }
    engine::Node& CurrentCanvas() { return *ctrl->GetCurrentImg()->node(); }
    // A missing node counts as inactive, so EXPECT_FALSE(Active(...)) also passes for a path that
    // does not exist.
    bool Active(const std::string& path) {
        engine::Node* n = Find(path);
        return n && n->ActiveInHierarchy();
    }
    DrawControl* ctrl = nullptr;
};

TEST_F(PaintScreenTest, ANewDrawingSavesEveryFrameInTurnAndReturnsToTheGallery) {
    Open(1);
    EXPECT_FALSE(Active("Canvas/next")) << "a new drawing moves on by ok only";
    const std::vector<std::string> files = {"init.png", "walk0.png", "walk1.png", "jump.png",
                                            "die.png",  "alarm.png", "win.png"};
    for (size_t k = 0; k < files.size(); ++k) {
        SCOPED_TRACE(files[k]);
        // Checked before drawing, and with ASSERT: a stroke on the wrong frame would make the file
        // checks further down meaningless.
        ASSERT_EQ(ctrl->FileName(ctrl->DrawType(), ctrl->FrameNo()), files[k]);
        // Each frame gets a row of its own, 12 pixels below the last: 10 for init.png, 22 for
        // walk0.png, down to 82 for win.png. A stroke saved into the wrong file can then be told
        // by its height.
        const float row = 10.0f + 12.0f * static_cast<float>(k);
        Stroke(CurrentCanvas(), {{20, row}, {100, row}});
        Tap("ok");
        if (files[k] == "walk0.png") {
            // The second frame lies over the first, which shows faintly through to be traced.
            EXPECT_EQ(ctrl->FrameNo(), 1);
            EXPECT_TRUE(Active("draw_par/walk/f1"));
            EXPECT_FLOAT_EQ(Find("draw_par/walk/f1/layer")->GetComponent<engine::Image>()->color.a, 0.94f);
            EXPECT_FALSE(Active("draw_par/walk/f0/head"));
            EXPECT_FALSE(Find("draw_par/walk/f0/layer/0")->GetComponent<game::Draw>()->Enabled());
        }
        // Saving walk1.png completes type 1, so the control must raise the type and also put the
        // frame number back from 1 to 0.
        if (files[k] == "walk1.png") {
            EXPECT_EQ(ctrl->DrawType(), 2);
            EXPECT_EQ(ctrl->FrameNo(), 0) << "a one-frame type after a two-frame one starts at its frame 0";
        }
        // The checks above come before this wait, so the change of frame is expected from the tap
        // itself and not half a second later.
        Step(0.5);
    }
    Step(0.3);
    EXPECT_EQ(SceneName(), "Head");
    EXPECT_EQ(game::Head::GetRecordFolderIndex(), 1) << "a new drawing is worn at once";

    // The files are read back only after the gallery is open, which shows that all seven were
    // written along the way.
    for (size_t k = 0; k < files.size(); ++k) {
        SCOPED_TRACE(files[k]);
        auto img = engine::Png::Load(DrawFile(1, files[k]));
        ASSERT_TRUE(img);
        ASSERT_EQ(img->width, 128);
        ASSERT_EQ(img->height, 128);
        const int row = 10 + 12 * static_cast<int>(k);
        EXPECT_EQ(paint_test::PixelAt(*img, 60, row), (std::array<int, 4>{0, 0, 0, 255})) << "the stroke";
        // Six rows down is halfway to the next frame's stroke: for init.png the stroke is at 10,
        // this looks at 16, and walk0.png's stroke is at 22. The two points after it lie right of
        // the stroke's end at 100 and below the last row at 82.
        EXPECT_EQ(paint_test::PixelAt(*img, 60, row + 6)[3], 0) << "not the other frames' strokes";
        EXPECT_EQ(paint_test::PixelAt(*img, 110, row)[3], 0);
        EXPECT_EQ(paint_test::PixelAt(*img, 64, 120)[3], 0);
    }
}

TEST_F(PaintScreenTest, ThePanelLocksTheScreenAndItsLockedItemsAskForAVideo) {
    Open(1);
    Tap("showSet");
    ASSERT_TRUE(DrawControl::lockScreen);
    Frames(1);
    // Default unlock strings: the first colour and the second size are free.
    for (int i = 0; i < 12; ++i) {
        // The icon is a child named "ad", and the child's index is the item's number in the unlock
        // string. Colour 0 and size 1 are the two items without one.
        EXPECT_EQ(Find("paintSet/color")->Child(i)->Find("ad") != nullptr, i != 0) << "colour " << i;
        EXPECT_EQ(Find("paintSet/size")->Child(i)->Find("ad") != nullptr, i != 1) << "size " << i;
    }
    EXPECT_FLOAT_EQ(Find("paintSet/color/0")->LocalScale().x, 1.2f) << "the brush colour is marked";
    EXPECT_FLOAT_EQ(Find("paintSet/size/100")->LocalScale().x, 1.2f) << "the brush size is marked";

    // While it is open the screen's own buttons do nothing.
    ctrl->ButtonDown(Find("Canvas/ok"));
    // ButtonDown is called directly, without the pointer, so the refusal has to come from the
    // control itself whatever the panel covers. The half second after it would reveal a save or a
    // scene change that came late.
    ctrl->ButtonDown(Find("Canvas/back"));
    Step(0.5);
    EXPECT_FALSE(engine::Files::Exists(DrawFile(1, "init.png")));
    EXPECT_EQ(SceneName(), "Paint");

    // A locked colour: the video first; only watching it to the end opens the colour.
    Tap("paintSet/color/3");
    ASSERT_EQ(paint_test::g_ads->shown.size(), 1u);
    paint_test::g_ads->End(game::ShowResult::Skipped);
    Frames(1);
    // A skipped video must leave both the stored flag and the icon as they were; the finished one
    // below changes both.
    EXPECT_FALSE(Rms::GetAdOpen(Rms::DRAW_COLOR_INFO_KEY, 3));
    EXPECT_NE(Find("paintSet/color/3/ad"), nullptr);
    Tap("paintSet/color/3");
    paint_test::g_ads->End(game::ShowResult::Finished);
    Frames(1);
    EXPECT_TRUE(Rms::GetAdOpen(Rms::DRAW_COLOR_INFO_KEY, 3));
    EXPECT_EQ(Find("paintSet/color/3/ad"), nullptr);
    // The tap that started the video is used up by the unlocking, so the brush stays black until
    // the colour is tapped once more.
    EXPECT_EQ(DrawControl::brush_col, (engine::Color{0, 0, 0, 1})) << "unlocking does not pick it";

    // Tapped again it is the brush colour, remembered, and the panel closes a moment later.
    Tap("paintSet/color/3");
    const engine::Color pink = Find("paintSet/color/3")->GetComponent<engine::Image>()->color;
    EXPECT_EQ(DrawControl::brush_col, pink);
    EXPECT_EQ(eng->GetPrefs().GetString(Rms::DRAW_COLOR_KEY), "FF9E9EFF");
    // The lock outlasts the pick for a moment, so the same touch cannot also draw on the canvas or
    // press a button while the panel is still there.
    EXPECT_TRUE(DrawControl::lockScreen);
    Step(0.35);
    EXPECT_FALSE(DrawControl::lockScreen);
    EXPECT_FALSE(Active("Canvas/paintSet"));

    // The free size is picked at once; and the panel opens again with the new marks.
    Tap("showSet");
    Tap("paintSet/size/100");
    EXPECT_EQ(DrawControl::brush_size, 100);
    Step(0.45);
    Tap("showSet");
    EXPECT_FLOAT_EQ(Find("paintSet/color/3")->LocalScale().x, 1.2f);
    EXPECT_FLOAT_EQ(Find("paintSet/color/0")->LocalScale().x, 1.0f);
    Tap("paintSet/color/5");
    // Two videos for colour 3, one skipped and one finished, and now one for colour 5 make 3. If
    // opening the panel again had added a second handler to the items, this one tap would have
    // asked for more than one video.
    EXPECT_EQ(paint_test::g_ads->shown.size(), 3u) << "reopening the panel wires nothing twice";
    // The dim backdrop round the board closes it.
    Press({270, 940});
    Release({270, 940});
    EXPECT_FALSE(DrawControl::lockScreen);
}

TEST_F(PaintScreenTest, ADemoBuildShowsNoIconsAndEveryItemIsFree) {
    // Set before the scene loads, so the screen is in demo mode from its start.
    game::Game::demo = true;
    Open(1);
    Tap("showSet");
    Frames(1);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(Find("paintSet/color")->Child(i)->Find("ad"), nullptr);
    // Size 400 would ask for a video in a normal build, where 100 is the free size; here one tap
    // picks it.
    Tap("paintSet/size/400");
    EXPECT_EQ(DrawControl::brush_size, 400);
    EXPECT_TRUE(paint_test::g_ads->shown.empty());
}

TEST_F(PaintScreenTest, EditingLoadsTheSavedFramesAndSkipsFilesItCannotUse) {
    // Each good frame is filled with a different colour, so a single pixel from the middle of a
    // canvas tells which file was loaded into it.
    SaveDrawing(2, "init.png", paint_test::Filled(128, 128, 255, 0, 0));
    SaveDrawing(2, "walk0.png", paint_test::Filled(128, 128, 0, 255, 0));
    SaveDrawing(2, "walk1.png", paint_test::Filled(128, 128, 0, 0, 255));
    SaveDrawing(2, "die.png", paint_test::Filled(64, 64, 255, 255, 0));  // the wrong size
    const std::string junk = "this is not a picture";
    ASSERT_TRUE(engine::Files::WriteAll(DrawFile(2, "jump.png"), std::string_view(junk)));
    // Makes folder 2 the recorded set, the one that the gallery's edit button is expected to open.
    Rms::Record("head_folder", 2);

    ASSERT_TRUE(Load("Head"));
    Frames(2);
    // The capture starts before the tap because the bad files are reported while the paint screen
    // loads.
    testing_support::LogCapture log;
    Tap("edit");
    Step(0.4);
    ASSERT_EQ(SceneName(), "Paint");
    Frames(2);
    // The gallery loaded this scene, not Open, so the control has to be fetched here.
    ctrl = Find("paint")->GetComponent<DrawControl>();

    auto pixel = [&](const std::string& frame) {
        return Find("draw_par/" + frame + "/layer/0")
            ->GetComponent<game::Draw>()
            ->Texture()
            ->GetPixel(64, 64);
    };
    // The canvases are read while init is the frame on show, so the later ones must have been
    // filled on loading and not when they are reached.
    EXPECT_EQ(pixel("init/f0"), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(pixel("walk/f0"), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(pixel("walk/f1"), (engine::Color{0, 0, 1, 1})) << "a later frame is loaded too";
    EXPECT_EQ(pixel("jump/f0").a, 0) << "a file that is not a PNG leaves its canvas empty";
    EXPECT_EQ(pixel("die/f0").a, 0) << "so does a picture of the wrong size";
    EXPECT_TRUE(log.Has("bad drawing="));
    EXPECT_TRUE(Active("Canvas/next")) << "editing moves freely";

    // "ok" saves only the frame shown.
    Stroke(CurrentCanvas(), {{10, 10}, {40, 10}});
    Tap("ok");
    Step(0.5);
    auto init = engine::Png::Load(DrawFile(2, "init.png"));
    ASSERT_TRUE(init);
    // The saved picture holds the new black stroke at (20, 10) over the old red, which is still
    // there at (64, 64): editing adds to the loaded picture and does not start from an empty one.
    EXPECT_EQ(paint_test::PixelAt(*init, 20, 10), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(paint_test::PixelAt(*init, 64, 64), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(ctrl->DrawType(), 1);
    EXPECT_EQ(game::Head::GetRecordFolderIndex(), 2);
}

TEST_F(PaintScreenTest, AFrameThatCannotBeSavedStaysOnTheCanvas) {
    Open(1);
    // Something in the way of the file: a folder where the picture should go.
    ASSERT_TRUE(engine::Files::CreateDirectories(DrawFile(1, "init.png")));
    Stroke(CurrentCanvas(), {{20, 20}, {80, 20}});
    Tap("ok");
    EXPECT_EQ(ctrl->DrawType(), 0) << "it does not move on";
    EXPECT_TRUE(Active("Canvas/msg"));
    EXPECT_FALSE(Find("Canvas/msg")->GetComponent<engine::Text>()->text.empty());
    // The stroke is still on the canvas, so the player can try "ok" again without drawing it anew.
    EXPECT_EQ(ctrl->GetCurrentImg()->Texture()->GetPixel(50, 20).a, 1.0f);
    EXPECT_EQ(game::Head::GetRecordFolderIndex(), 0) << "the hero does not put on a set that was not saved";
}

}  // namespace
