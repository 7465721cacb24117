#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/ui/ClickListener.h"

namespace game {

// The main menu: play, sound on/off and, once a level is won, the head gallery. On the first visit (and
// after every intro story) a short introduction types the title and ends by starting the microphone once,
// so that the player grants it before the first level.
class MainMenu : public engine::Behaviour, public engine::ClickListener {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kCanvas{"Canvas"};
    static constexpr engine::NodePath kBc{"Canvas/bc"};
    static constexpr engine::NodePath kBcImg{"Canvas/bc_img"};
    static constexpr engine::NodePath kVer{"Canvas/ver"};
    static constexpr engine::NodePath kLine{"Canvas/line"};
    static constexpr engine::NodePath kText1{"Canvas/text1"};
    static constexpr engine::NodePath kTitle{"Canvas/title"};
    static constexpr engine::NodePath kPlay{"Canvas/Bts/play"};
    static constexpr engine::NodePath kSoundSwitch{"Canvas/Bts/soundSwitch"};
    // The sound switch's two faces, which SoundManager shows.
    static constexpr engine::NodePath kSoundOpen{"Canvas/Bts/soundSwitch/soundOpen"};
    static constexpr engine::NodePath kSoundClose{"Canvas/Bts/soundSwitch/soundClose"};
    static constexpr engine::NodePath kHeadTool{"Canvas/Bts/headTool"};
    static constexpr engine::NodePath kHeadToolHead{"Canvas/Bts/headTool/head"};
    static constexpr engine::NodePath kNeeds[] = {kBc,    kBcImg, kVer,       kLine,       kText1,
                                                  kTitle, kPlay,  kSoundOpen, kSoundClose, kHeadToolHead};

    static constexpr const char* kRecord = "mainMenu";
    static constexpr float kLetterTime = 0.15f;

    bool showFlash = false;

    // Types out the text of a UI text letter by letter, then calls func 0.1 s later.
    engine::Routine Typing(engine::NodeRef tex_tr, std::function<void()> func);
    void ButtonDown(engine::Node* tr);
    void OnButtonClick(engine::Node* button) override { ButtonDown(button); }

protected:
    void Start() override;

private:
    engine::Routine Intro();
    void StartMicrophone();
    void ShowSoon(engine::Node* bt);

    engine::NodeRef cav, bc, bc_img, ver, line, text1, title, play, soundSwitch, headTool;
};

}  // namespace game
