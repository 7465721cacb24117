#pragma once

#include <string_view>

#include "engine/core/NodePath.h"
#include "game/levels/Level95.h"

namespace game {

// A bird drops on him whenever it is over him; a trap ("fallDown") trips him; the steps ("steps") give
// way under him and drop him where the closing scene starts ("saids1"): she walks off, and calls him
// from afar. Once that scene has begun, she is won: how near he stands no longer matters.
class Player96 : public Player95 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kBird{"world/bird"};
    static constexpr engine::NodePath kSaids1{"world/saids1"};
    static constexpr engine::NodePath kSaids2{"world/saids2"};
    static constexpr engine::NodePath kPtSign{"world/ptSign"};
    static constexpr engine::NodePath kGirlCall{"world/girl/call"};
    static constexpr engine::NodePath kScreen{"Canvas/screen"};
    static constexpr engine::NodePath kNeeds[] = {kBird, kSaids1, kSaids2, kPtSign, kGirlCall, kScreen};

    static constexpr std::string_view kTrap = "fallDown";
    static constexpr std::string_view kSteps = "steps";
    static constexpr std::string_view kClosing = "saids1";

    void OnTriggerEnter(const engine::Contact& c) override;

    // The closing scene's length: it ends in the win.
    float WinAnTime() const;

protected:
    void Start() override;

private:
    void GiveWay(engine::Node* steps);
    void StartWinAn();
    engine::Routine BirdPoop();
    engine::Routine WinAn();

    engine::NodeRef closing;
};

}  // namespace game
