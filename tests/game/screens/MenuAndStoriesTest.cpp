/*
 * Plays the main menu, the picture intro and the ending on a stepped clock and checks what is
 * visible, saved and recorded at set moments. Each test writes its preferences, opens a scene,
 * then advances time; successive Step calls add up, so a changed step shifts every later check in
 * the same test. The "mainMenu" preference chooses between the menu's introduction and the
 * finished menu, so it has to be written before Open. The ending is tested twice over: its text
 * fades alone, with the story stopped, and then the whole story.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceTimeline.h"
#include "engine/core/ColorTarget.h"
#include "engine/ui/Image.h"
#include "game/screens/EndFlash.h"
#include "game/screens/MainMenu.h"
#include "support/ScreensFixture.h"

namespace {

using screens_test::ScreensTest;

class MainMenuTest : public ScreensTest {
protected:
    // The base SetUp has to run first, because the microphone is built on eng. The script "0 0"
    // means loudness 0 from second 0, so the tests hear silence and can watch only whether
    // recording has begun. The engine owns the service; mic just points to it.
    void SetUp() override {
        ScreensTest::SetUp();
        std::string err;
        auto voice = engine::VoiceTimeline::Parse("0 0\n", err);
        ASSERT_TRUE(voice) << err;
        mic = &eng->AddService(std::make_unique<engine::Microphone>(*eng, std::move(voice)));
    }
    // Looks the menu up in the active scene on each call, so it follows a scene change and must be
    // called after Open.
    game::MainMenu* Menu() { return eng->ActiveScene()->FindComponent<game::MainMenu>(); }
    engine::Microphone* mic = nullptr;
};

TEST_F(MainMenuTest, TheFirstVisitPlaysTheIntroductionAndEndsByStartingTheMicrophone) {
    Open("MainMenu");
    // The default of -1 differs from the expected 1, so this passes only if opening the menu has
    // already saved the visit, before the introduction has played.
    EXPECT_EQ(Prefs().GetInt("mainMenu", -1), 1);
    EXPECT_TRUE(Shown("Canvas/text1"));
    EXPECT_FALSE(Shown("Canvas/title"));
    EXPECT_FALSE(Shown("Canvas/bc_img"));
    EXPECT_FLOAT_EQ(Find("Canvas/Bts/play")->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(Find("Canvas/bc")->GetComponent<engine::Image>()->color.r, 0);

    Step(4.6);
    EXPECT_FALSE(Shown("Canvas/text1"));
    Step(0.5);  // 5.1 s: typing
    EXPECT_EQ(TextAt("Canvas/title"), "大");
    EXPECT_NEAR(Find("Canvas/bc")->GetComponent<engine::Image>()->color.r, 0.9f, 1e-3);
    Step(1);
    EXPECT_EQ(TextAt("Canvas/title"), "大声点！");
    EXPECT_FALSE(Shown("Canvas/Bts/soundSwitch"));
    Step(1);  // 7.1 s
    for (const char* n : {"Canvas/line", "Canvas/Bts/soundSwitch", "Canvas/bc_img", "Canvas/ver"})
        EXPECT_TRUE(Shown(n)) << n;
    // Now 8.4 s, with the next step reaching 8.6 s: the two checks pin the start of the microphone
    // between those moments.
    Step(1.3);
    EXPECT_FALSE(mic->IsRecording());
    Step(0.2);
    EXPECT_TRUE(mic->IsRecording()) << "the microphone starts once the introduction is over";
    EXPECT_FLOAT_EQ(Find("Canvas/Bts/play")->LocalScale().x, 1);
}

// The WCAG contrast ratio of two colours (1 to 21).
double Contrast(engine::Color a, engine::Color b) {
    // Weighs the linearised channels into one luminance; channels are expected in the range 0 to
    // 1, and alpha is ignored.
    auto lum = [](engine::Color c) {
        auto lin = [](float v) { return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
    };
    const double la = lum(a), lb = lum(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. White on
    // black gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(MainMenuTest, TheFirstVisitsWarningIsReadableOnTheDarkenedScreen) {
    Open("MainMenu");
    Step(2);  // grown to full size, before it goes
    ASSERT_TRUE(Shown("Canvas/text1"));
    const engine::Color text = Find("Canvas/text1")->GetComponent<engine::Text>()->color;
    const engine::Color back = Find("Canvas/bc")->GetComponent<engine::Image>()->color;
    EXPECT_GE(Contrast(text, back), 7.0);
}

TEST_F(MainMenuTest, LaterVisitsShowTheMenuAtOnce) {
    Prefs().SetInt("mainMenu", 1);
    Open("MainMenu");
    EXPECT_TRUE(Shown("Canvas/title"));
    EXPECT_EQ(TextAt("Canvas/title"), "大声点！");
    EXPECT_FALSE(Shown("Canvas/text1"));
    // Ten seconds outlast the 8.6 s after which a first visit is recording, so a late start would
    // be noticed here.
    Step(10);
    EXPECT_FALSE(mic->IsRecording());

    Click("Bts/play");
    Step(0.3);
    EXPECT_EQ(Active(), "Chapter");
}

TEST_F(MainMenuTest, TheHeadButtonWaitsForTheFirstWin) {
    Prefs().SetInt("mainMenu", 1);
    Open("MainMenu");
    EXPECT_FALSE(Shown("Canvas/Bts/headTool"));
    // The preference changes while the menu is open, so the scene is opened again before the
    // button is looked for.
    Prefs().SetInt("levelno", 2);
    Open("MainMenu");
    EXPECT_TRUE(Shown("Canvas/Bts/headTool"));
    Click("Bts/headTool");
    Step(0.5);
    EXPECT_EQ(Active(), "Head");
}

TEST_F(MainMenuTest, TheSoundSwitchGoesBackAndForth) {
    Prefs().SetInt("mainMenu", 1);
    Open("MainMenu");
    EXPECT_TRUE(Shown("Canvas/Bts/soundSwitch/soundOpen"));
    Click("Bts/soundSwitch");
    // Off is saved as -1 and on as 1; the default 0 matches neither, so a key that was never
    // written fails both checks.
    EXPECT_EQ(Prefs().GetInt("sound_open", 0), -1);
    EXPECT_TRUE(Shown("Canvas/Bts/soundSwitch/soundClose"));
    EXPECT_FALSE(Shown("Canvas/Bts/soundSwitch/soundOpen"));
    Step(0.5);  // the button's lock
    Click("Bts/soundSwitch");
    EXPECT_EQ(Prefs().GetInt("sound_open", 0), 1);
    EXPECT_TRUE(Shown("Canvas/Bts/soundSwitch/soundOpen"));
}

TEST_F(MainMenuTest, ADemoBuildSaysSo) {
    Prefs().SetInt("mainMenu", 1);
    game::Game::demo = true;
    Open("MainMenu");
    EXPECT_EQ(TextAt("Canvas/ver"), "Internal");
}

TEST_F(MainMenuTest, TypingShowsOneWholeLetterAStep) {
    Prefs().SetInt("mainMenu", 1);
    Open("MainMenu");
    // Mixes one-byte letters with characters that take three bytes in UTF-8, where cutting by
    // bytes would show broken text. The empty text has no steps but must still call back once.
    const struct {
        std::string text;
        std::vector<std::string> steps;
    } cases[] = {
        {"ab大声c！", {"a", "ab", "ab大", "ab大声", "ab大声c", "ab大声c！"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Typing is handed only the node and the callback, so the text to type has to be in the
        // node before the routine starts.
        Find("Canvas/title")->GetComponent<engine::Text>()->text = c.text;
        int called = 0;
        Menu()->StartRoutine("Typing", Menu()->Typing(Find("Canvas/title"), [&called] { ++called; }));
        for (const auto& s : c.steps) {
            // Checked before the step, because the first letter is there as soon as the routine
            // starts. Six letters thus take six steps, the last of which leaves the full text
            // standing.
            EXPECT_EQ(TextAt("Canvas/title"), s);
            Step(game::MainMenu::kLetterTime);
        }
        EXPECT_EQ(TextAt("Canvas/title"), c.text);
        EXPECT_EQ(called, 0);
        Step(0.12);
        EXPECT_EQ(called, 1) << "the callback follows 0.1 s after the last letter";
    }
}

class FlashTest : public ScreensTest {};

TEST_F(FlashTest, TheIntroTellsItsTwelvePanelsAndHandsOverToTheMenu) {
    Prefs().SetInt("mainMenu", 1);  // seen before: the intro asks for it again
    Open("Flash");
    engine::Node* panels = Find("Canvas/str");
    ASSERT_EQ(panels->ChildCount(), 12);
    // Gives the index of the panel when exactly one is active. Two panels active at once give -2,
    // which equals no index, so an overlap fails the comparison.
    auto shown = [&] {
        int n = -1, count = 0;
        for (int i = 0; i < panels->ChildCount(); ++i)
            if (panels->Child(i)->ActiveSelf()) n = i, ++count;
        return count == 1 ? n : -count;
    };
    EXPECT_EQ(shown(), 0);
    Step(5.2);
    EXPECT_EQ(shown(), 1);
    EXPECT_FLOAT_EQ(Find("Canvas/str/1/gameIcon")->LocalScale().y, 0);
    // At 7.7 s the icon, still flat at 5.2 s, has grown to about full height.
    Step(2.5);
    EXPECT_NEAR(Find("Canvas/str/1/gameIcon")->LocalScale().y, 1, 0.05);
    Step(27.3);  // 35 s
    EXPECT_EQ(shown(), 10);
    Step(1.5);
    EXPECT_EQ(shown(), 11);
    EXPECT_EQ(Active(), "Flash");
    Step(1.1);  // 37.6 s
    EXPECT_EQ(Active(), "MainMenu");
    EXPECT_EQ(Prefs().GetInt("mainMenu", 0), 1) << "the menu played its introduction again";
    // The preference reads 1 before the story as well as after the menu has saved it, so the
    // running routine is what shows that the introduction is played again.
    EXPECT_TRUE(eng->ActiveScene()->FindComponent<game::MainMenu>()->RoutineRunning("Intro"));
}

class EndFlashTest : public ScreensTest {
protected:
    // Stopping the story leaves the texts to the fades that each test starts itself; otherwise
    // both could change the same alpha.
    void SetUp() override {
        ScreensTest::SetUp();
        Open("EndFlash");
        ending = eng->ActiveScene()->FindComponent<game::EndFlash>();
        ASSERT_NE(ending, nullptr);
        ending->StopAllRoutines();  // the story itself is not watched here
    }
    float Alpha(const std::string& path) {
        return Find(path)->GetComponent<engine::ColorTarget>()->GetColor().a;
    }
    game::EndFlash* ending = nullptr;
};

TEST_F(EndFlashTest, AFadedTextComesAndGoesOrStays) {
    // The result is the time until the text is gone: a hold of 2 s plus 1 s of fading gives 3. A
    // hold of -1 means the text stays, and the result is 0.
    EXPECT_FLOAT_EQ(ending->FadeShowFont(Find("objs/text1"), 2), 3);
    EXPECT_FLOAT_EQ(ending->FadeShowFont(Find("objs/text2"), -1), 0);
    EXPECT_FLOAT_EQ(Alpha("objs/text1"), 0);
    Step(0.6);
    EXPECT_FLOAT_EQ(Alpha("objs/text1"), 1);
    EXPECT_FLOAT_EQ(Alpha("objs/text2"), 1);
    Step(2.5);
    EXPECT_FLOAT_EQ(Alpha("objs/text1"), 0) << "gone 3 s after it was called";
    Step(5);
    EXPECT_FLOAT_EQ(Alpha("objs/text2"), 1) << "a text shown for good stays";
    // The text keeps its own colour; only its alpha fades.
    EXPECT_NE(Find("objs/text1")->GetComponent<engine::ColorTarget>()->GetColor().r, 1);
}

TEST_F(EndFlashTest, ClosingTextsFollowOneAnotherInNineSeconds) {
    // Each text takes its 2 s hold plus 1 s of fading, so the three start at 0, 3 and 6 s and the
    // last is gone at 9 s. The checks at 1.5 and 4.5 s fall in the middle of the first two turns.
    ending->StartRoutine("FadeShowFonts", ending->FadeShowFonts(Find("objs/endTexts"), 2, false));
    Step(1.5);
    EXPECT_FLOAT_EQ(Alpha("objs/endTexts/t0"), 1);
    EXPECT_FALSE(Shown("objs/endTexts/t1"));
    Step(3);  // 4.5 s
    EXPECT_FLOAT_EQ(Alpha("objs/endTexts/t1"), 1);
    Step(4.6);  // 9.1 s
    for (const char* t : {"objs/endTexts/t0", "objs/endTexts/t1", "objs/endTexts/t2"})
        EXPECT_FLOAT_EQ(Alpha(t), 0) << t;
}

// Uses the plain fixture, since EndFlashTest would stop the story that has to run here.
TEST_F(ScreensTest, TheEndingPlaysThroughAndLeadsBackToTheMenu) {
    Prefs().SetInt("mainMenu", 1);
    Open("EndFlash");
    Step(30);
    EXPECT_FALSE(Shown("Canvas/back"));
    Step(16);  // about 46 s
    EXPECT_TRUE(Shown("Canvas/back"));
    EXPECT_TRUE(Shown("objs/text1"));
    EXPECT_TRUE(Shown("objs/text2"));
    EXPECT_NEAR(Find("objs/icon")->LocalScale().y, 0.5f, 0.01f);
    EXPECT_NEAR(Find("objs/bc0")->Position().y, 12, 1e-3) << "every picture slid back";
    Click("back");
    Step(0.3);
    EXPECT_EQ(Active(), "MainMenu");
}

}  // namespace
