#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/core/EndType.h"
#include "game/core/GameState.h"

namespace game {

// The per-level manager: owns the level's state, keeps the camera on the hero, sets up the heads-up
// display, kills the hero when he falls out, and ends the level: every win and loss goes through End.
class World : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kPlayer{"./player"};
    static constexpr engine::NodePath kGrounds{"./grounds"};
    static constexpr engine::NodePath kCanvas{"Canvas"};
    static constexpr engine::NodePath kMoveBg{"Canvas/moveBg"};
    static constexpr engine::NodePath kSlider{"Canvas/Slider"};
    static constexpr engine::NodePath kBackBt{"Canvas/back_bt"};
    static constexpr engine::NodePath kInfoLevel{"Canvas/info/level"};
    static constexpr engine::NodePath kNeeds[] = {kPlayer, kGrounds, kCanvas,   kMoveBg,
                                                  kSlider, kBackBt,  kInfoLevel};

    float timeSca = 1;
    float showHelpStr_dalay = 0;
    bool priVol = false;
    bool isFollow = true;

    GameState GState() const { return gState; }
    void SetGState(GameState s) { gState = s; }
    void CamFollow(engine::Node* tr, float inv_x);
    void Screen(float a, float t, bool back);
    void ShowHelpStr(float time);
    void ButtonDown(engine::Node* tr);
    // A non-empty line replaces Globe::strInfo. Only the first call counts, and none once EndAfter has
    // decided the outcome.
    void End(EndType type, const std::string& end_str);
    // Decides the outcome now and shows it after `delay` seconds: the level is `end` at once, so the
    // voice moves the hero no more, and nothing else (a fall, a rival timer, a second call) can change
    // the outcome meanwhile. False if the level was already decided.
    bool EndAfter(float delay, EndType type, std::string end_str = "");
    // The outcome is decided (or shown): nothing may change it any more.
    bool Decided() const { return gState == GameState::end; }
    engine::Node* PlayerNode() const { return player.Get(); }

    void Update() override;

    // After this long without a voice, the HUD shows the keys that speak and shout.
    static constexpr double kKeysTipAfter = 5;

    // How the last level ended, for the headless report.
    struct Outcome {
        bool ended = false;
        EndType type = EndType::lose;
        double endTime = 0;  // game seconds from the level's start
        engine::Vec2 heroPosition{};
    };
    static Outcome outcome;

protected:
    void Awake() override;
    void OnDestroy() override;

    engine::NodeRef player, grounds;
    int downDieY = -7;

private:
    void SetInfo();
    void ShowLevelType();
    void AddTipsObj();
    void SetFixed();
    void ShowKeysTip();
    void Finish(EndType type, const std::string& end_str);
    engine::Routine EndLater(float delay, EndType type, std::string end_str);

    engine::NodeRef cav, cam_tr, followObj, keysTip;
    GameState gState = GameState::playing;
    float toFollowObj_inv = 0;
    double startTime_ = 0;
    bool pending_ = false;  // EndAfter has decided; the end screen follows
};

}  // namespace game
