#pragma once

#include <array>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/ui/ClickListener.h"

namespace game {

// The chapter screen, and the level order the whole game goes by: open numbers 1..136 count row by row
// through `sceneNob`; a level's scene is "Level" + its scene number.
//
// The screen: "Content" (moved by a scroll view) holds 17 rows; each row has "bc" (with the chapter number
// "no" and the button "smallBc") and "items", whose 8 level buttons (tag "chapter", a disabled Button,
// child 0 the slot number, hidden) the screen names by scene number and enables as far as progress goes.
class Chapter : public engine::Behaviour, public engine::ClickListener {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kContent{"Content"};
    static constexpr engine::NodePath kBack{"back"};
    static constexpr engine::NodePath kStupit{"stupit"};
    static constexpr engine::NodePath kNaive{"naive"};
    static constexpr engine::NodePath kTitle{"title"};
    static constexpr engine::NodePath kNeeds[] = {kContent, kBack, kStupit, kNaive, kTitle};

    bool removeRms = false;
    bool test = false;

    static constexpr int kRows = 17;
    static constexpr int kCols = 8;
    static const std::array<std::array<int, kCols>, kRows> sceneNob;
    static int sceneTotalNo;
    static int currentOpenNo;
    static std::string chapter_info;

    // The scene number of an open number; 0 (and "err:" + n in the log) outside 1..136.
    static int GetSenceNob(int openNo);
    static int GetSenceNob_current() { return GetSenceNob(currentOpenNo); }
    static int GetCurrentOpenNo() { return currentOpenNo; }
    // chapter_info := "C-S" for the open number.
    static void SetLevelInfo(int openNo);
    // The next level in play order, or the ending story after the last. A level whose scene is not there
    // yet leads back to this screen instead.
    static void ToNextScene();
    // A scene file of that name is among the game's assets.
    static bool SceneExists(const std::string& name);
    // Static state back to a fresh start (tests).
    static void ResetStatics();

    void ShowChapter();
    void SetContentY();
    std::string GetBtText(engine::Node* bt_tr) const;
    // Pulses the level buttons of every row: 0 slots 1-4, 1 slots 5-8, 2 all.
    void ScaItem(int type);
    void ButtonDown(engine::Node* tr);
    void OnButtonClick(engine::Node* button) override { ButtonDown(button); }
    engine::Node* Content() const { return content_tr.Get(); }

protected:
    void Start() override;

private:
    void LevelButton(engine::Node* tr);
    void ShowSoon(engine::Node* bt);

    engine::NodeRef content_tr;
};

}  // namespace game
