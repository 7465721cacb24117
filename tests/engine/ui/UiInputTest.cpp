/*
 * Drives the UI with scripted pointer and key input and checks what buttons, sliders and scroll
 * views make of it. A test calls Start to load a scene and register the Input service, then hands
 * over a script of timed lines, then steps past those times and reads the results. Script
 * positions are in reference units, and on this screen one unit is 0.75 px. Script times count
 * from the start of the engine's run, so a script given later must name times that still lie
 * ahead.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/app/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickListener.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "support/PixelFixture.h"

namespace {

using namespace engine;

// Hears clicks as a component on a button's target node, the second way to receive them besides
// AddListener.
class Recorder : public Behaviour, public ClickListener {
public:
    void OnButtonClick(Node* b) override { clicked.push_back(b); }
    std::vector<Node*> clicked;
};

// Scenes on a 540x960 screen, where the canvas's units are the input script's reference units:
// canvas (x, y) is reference (360 + x, 640 - y).
class UiInput : public testing_support::PixelTest {
protected:
    // A fresh engine each time: script times count from the start of the run.
    void Start(const std::string& sceneName) {
        // `input` is still null on the first call, which uses the engine the fixture has already
        // set up. On later calls the renderer and the shot are released first, then the engine,
        // and SetUp makes a new one.
        if (input) {
            renderer_.reset();
            shot_.reset();
            eng.reset();
            EngineTest::SetUp();
        }
        SetScreen(540, 960);
        // The engine owns the service, so this pointer is good until the engine is reset, and each
        // Start sets it anew.
        input = &eng->AddService(std::make_unique<Input>(*eng));
        ASSERT_TRUE(Load(sceneName));
    }
    void Script(const std::string& text) {
        std::string err;
        auto s = InputScript::Parse(text, "test", err);
        ASSERT_TRUE(s) << err;
        input->SetScript(std::move(*s));
    }
    // Counts the clicks of every button of the scene by name.
    void CountClicks() {
        // Listeners sit on the buttons of the scene loaded now, so this has to be called again
        // after each Start.
        for (Button* b : scene().FindComponents<Button>(true))
            b->AddListener([this](Node* n) { ++clicks[n->name]; });
    }
    Input* input = nullptr;
    // A button gets an entry with its first click, so an empty map means that no button was
    // clicked.
    std::map<std::string, int> clicks;
};

TEST_F(UiInput, ClickRunsTheHandlersWithTheButtonsNode) {
    Start("UiWidgets");
    Node* ok = scene().Find("ok");
    Node* seen = nullptr;
    ok->GetComponent<Button>()->AddListener([&](Node* n) { seen = n; });
    auto* rec = scene().Find("Canvas")->AddComponent<Recorder>();
    // The click goes to listeners on the target node, but they are still told which button was
    // clicked, not which node they sit on.
    ok->GetComponent<Button>()->target = scene().Find("Canvas");
    Script("0.1 click ok\n");
    Step(0.5);
    EXPECT_EQ(seen, ok);
    ASSERT_EQ(rec->clicked.size(), 1u) << "the target's listeners hear the click too";
    EXPECT_EQ(rec->clicked[0], ok);
}

TEST_F(UiInput, APressAndAReleaseOverTheSameButtonClickIt) {
    struct Case {
        const char* script;
        std::map<std::string, int> want;
        const char* what;
    } cases[] = {
        {"0.1 down 360 240\n0.2 up 380 250\n", {{"ok", 1}}, "press and release on it"},
        {"0.1 down 360 240\n0.2 move 360 600\n0.3 up 360 600\n", {}, "released elsewhere"},
        {"0.1 down 360 600\n0.2 move 360 240\n0.3 up 360 240\n", {}, "pressed elsewhere"},
        {"0.1 down 360 240\n0.2 move 360 600\n0.3 move 360 240\n0.4 up 360 240\n",
         {{"ok", 1}},
         "back over it to let go"},
        {"0.1 click off\n0.5 click disabled\n0.9 click hidden\n", {}, "not interactable, disabled, inactive"},
        {"0.1 click under/cover\n", {{"under", 1}}, "an image on a button passes the press to it"},
        {"0.1 click blocked\n", {}, "an image drawn over a button catches the press"},
    };
    for (const auto& c : cases) {
        // Start renews the engine but not this map, so the last case's clicks must be dropped
        // here.
        clicks.clear();
        Start("UiWidgets");
        CountClicks();
        Script(c.script);
        // Runs past the latest script time of all cases, 0.9 s.
        Step(1.5);
        EXPECT_EQ(clicks, c.want) << c.what;
    }
}

TEST_F(UiInput, AQuickTapIsSeenDownOneFrameAndUpTheNext) {
    Start("UiWidgets");
    // Both events carry the same time, yet the release must wait a frame, or code that polls once
    // a frame would see press and release together.
    Script("0.1 down 360 240\n0.1 up 360 240\n");
    int downs = 0, ups = 0, heldFrames = 0;
    bool sameFrame = false;
    // Goes frame by frame, because the down and up flags each last a single frame and a longer
    // step would miss them.
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        downs += input->PointerDown();
        ups += input->PointerUp();
        heldFrames += input->PointerHeld();
        sameFrame |= input->PointerDown() && input->PointerUp();
    }
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(heldFrames, 1);
    EXPECT_FALSE(sameFrame);
    EXPECT_EQ(input->PointerReference().x, 360);
}

TEST_F(UiInput, PressedButtonIsTinted) {
    Start("UiWidgets");
    Script("0.1 down 360 240\n0.5 up 360 240\n");
    Step(0.3);
    Paint();
    // The script's (360, 240) times 0.75 is pixel (270, 180).
    const Rgba8 pressed = At(270, 180);  // "ok" on the screen
    Step(0.5);
    Paint();
    const Rgba8 released = At(270, 180);
    EXPECT_NEAR(pressed.r, 199, 2);
    EXPECT_EQ(released.r, 255);
    Paint();
    EXPECT_NEAR(At(270, 292).r, 99, 2) << "a non-interactable button shows its half-clear disabled tint";
}

// The slider: 400 units wide at canvas (0, -400), 0..10 starting at 5: the handle at reference (360, 1040).
TEST_F(UiInput, DraggingTheHandleMovesTheValue) {
    Start("UiWidgets");
    auto* slider = scene().Find("Slider")->GetComponent<Slider>();
    std::vector<float> seen;
    slider->AddListener([&](float v) { seen.push_back(v); });
    // The track runs from 160 to 560, so 40 units are worth 1. The press lands 10 units right of
    // the handle and that offset is kept: the move to 420 puts the handle at 410, or 6.25, and the
    // move to 470 puts it at 460, or 7.5. These are the two changes the listener hears; press and
    // release change nothing.
    Script("0.1 down 370 1040\n0.2 move 420 1040\n0.3 move 470 1045\n0.4 up 470 1045\n");
    Step(0.6);
    EXPECT_NEAR(slider->Value(), 7.5f, 1e-3) << "a press on the handle keeps its offset";
    ASSERT_FALSE(seen.empty());
    EXPECT_NEAR(seen.back(), 7.5f, 1e-3);
    EXPECT_EQ(seen.size(), 2u) << "one call per change";
    EXPECT_NEAR(scene().Find("Fill")->GetComponent<RectTransform>()->anchorMax.x, 0.75f, 1e-4);
    EXPECT_NEAR(scene().Find("Handle")->GetComponent<RectTransform>()->ScreenCenter().x, (160 + 300) * 0.75f,
                0.5);
}

TEST_F(UiInput, APressOnTheTrackJumpsThereAndDragsBeyondTheEndsClamp) {
    Start("UiWidgets");
    auto* slider = scene().Find("Slider")->GetComponent<Slider>();
    Script("0.1 down 200 1040\n0.3 move 0 1040\n0.4 up 0 1040\n");
    Step(0.2);
    // The press is 40 units from the track's left end at 160, which is worth 1; the drag to 0 goes
    // past that end and is held at 0.
    EXPECT_NEAR(slider->Value(), 1, 1e-3);
    Step(0.4);
    EXPECT_EQ(slider->Value(), 0);

    slider->interactable = false;
    // The clock already stands at 0.6 s, so these times lie ahead. On a slider that listened, 500
    // would set 8.5.
    Script("1 down 500 1040\n1.1 up 500 1040\n");
    Step(1);
    EXPECT_EQ(slider->Value(), 0) << "a non-interactable slider ignores the pointer";
}

// UiScroll: a 600x400 view at reference y 440..840 over 1200 units of rows; at most 800 to scroll.
TEST_F(UiInput, DraggingScrollsAndTheListGlidesToAStop) {
    Start("UiScroll");
    CountClicks();
    Node* content = scene().Find("Content");
    auto* sv = scene().Find("list")->GetComponent<ScrollView>();
    Script("0.1 down 360 800\n0.15 move 360 700\n0.2 move 360 600\n0.25 move 360 500\n0.3 up 360 500\n");
    // Stops between the last move at 0.25 s and the release at 0.3 s, while the finger has gone
    // 300 units up and still holds the list.
    Step(0.27);
    EXPECT_NEAR(content->LocalPosition().y, 300, 1) << "the content follows the finger";
    EXPECT_TRUE(sv->Dragging());
    Step(0.1);
    // Taken shortly after the release, as the mark that the glide must pass by more than 20 units.
    const float released = content->LocalPosition().y;
    EXPECT_GT(sv->Velocity().y, 100);
    Step(0.5);
    EXPECT_GT(content->LocalPosition().y, released + 20) << "it glides on after letting go";
    Step(5);
    const float settled = content->LocalPosition().y;
    Step(1);
    // Compared exactly: the list must have come to rest, not just slowed down.
    EXPECT_EQ(content->LocalPosition().y, settled) << "and stops";
    EXPECT_EQ(sv->Velocity().y, 0);
    EXPECT_GE(settled, 0);
    EXPECT_LE(settled, 800.01);
    EXPECT_TRUE(clicks.empty()) << "a drag that starts on a row does not click it";
}

TEST_F(UiInput, PulledPastTheEndTheListSpringsBack) {
    Start("UiScroll");
    Node* content = scene().Find("Content");
    Script("0.1 down 360 500\n0.2 move 360 700\n0.3 move 360 800\n0.4 up 360 800\n");
    // Still held at this point. The finger has gone 300 units down from the top of the list, so
    // the content's y is negative, but by less than 300.
    Step(0.35);
    const float stretched = content->LocalPosition().y;
    EXPECT_LT(stretched, -20);
    EXPECT_GT(stretched, -300) << "it gives less than the finger moved";
    Step(3);
    EXPECT_NEAR(content->LocalPosition().y, 0, 0.5);
}

TEST_F(UiInput, NormalizedPositionAndClippedRows) {
    Start("UiScroll");
    CountClicks();
    Node* content = scene().Find("Content");
    auto* sv = scene().Find("list")->GetComponent<ScrollView>();
    EXPECT_NEAR(sv->VerticalNormalizedPosition(), 1, 1e-4) << "at the top";
    sv->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->LocalPosition().y, 800, 1e-3);
    sv->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->LocalPosition().y, 400, 1e-3);
    // Back to the top, so that row1 lies inside the view for the tap.
    sv->SetVerticalNormalizedPosition(1);
    // A tap on a row inside the view clicks it; one where a row lies outside the view catches nothing.
    Script("0.1 click row1\n0.5 down 360 880\n0.6 up 360 880\n");
    Step(1);
    // Compares the whole map, so a click on a row beyond the view's lower edge at 840 would show
    // up as a second entry.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"row1", 1}}));
}

TEST_F(UiInput, WorldPositionAndWhetherThePressIsOnTheUi) {
    Start("RenderBars");  // 100 px a unit, no UI
    Script("0.1 down 480 520\n0.3 up 480 520\n");
    Step(0.2);
    // 480 is 120 units right of the middle, or 90 px, which at 100 px a unit is 0.9; 520 is 120
    // units above the middle and gives the same for y.
    EXPECT_NEAR(input->PointerWorld().x, 0.9f, 1e-3);
    EXPECT_NEAR(input->PointerWorld().y, 0.9f, 1e-3);
    EXPECT_FALSE(input->PointerOverUi());
    Step(0.2);

    // Loads into the running engine instead of calling Start, so the same Input and clock go on,
    // and the press at 1 s is still to come at 0.4 s.
    ASSERT_TRUE(Load("UiWidgets"));
    Script("1 down 360 240\n");
    Step(1);
    EXPECT_TRUE(input->PointerOverUi());
}

TEST_F(UiInput, KeysFromTheScriptAndLettingGoOnFocusLoss) {
    Start("UiWidgets");
    // Shift gets no "up" line, so it stays down until ReleaseKeys lets go of it.
    Script("0.1 key space down\n0.3 key shift down\n0.5 key space up\n");
    Step(0.2);
    EXPECT_TRUE(input->IsKeyDown(Key::Space));
    EXPECT_FALSE(input->IsKeyDown(Key::Shift));
    Step(0.2);
    EXPECT_TRUE(input->IsKeyDown(Key::Shift));
    Step(0.2);
    EXPECT_FALSE(input->IsKeyDown(Key::Space));
    // Stands for the window losing focus, when no key-up event would arrive; the result is read
    // one frame later.
    input->ReleaseKeys();
    Frames(1);
    EXPECT_FALSE(input->IsKeyDown(Key::Shift));
}

TEST_F(UiInput, ClickOnAMissingNodeIsLoggedWithItsLine) {
    Start("UiWidgets");
    CountClicks();
    testing_support::LogCapture log;
    Script("# first\n0.1 click nowhere/at_all\n");
    Step(0.5);
    EXPECT_TRUE(log.Has("input test line 2: click: no UI node \"nowhere/at_all\""));
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
