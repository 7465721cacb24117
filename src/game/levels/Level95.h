#pragma once

#include <string_view>

#include "engine/core/NodePath.h"
#include "game/levels/Level94.h"

namespace game {

// A word with her on the way ("saids") and she never watches again; the spot where he wins her ("win")
// gives the true win, with the scene's line.
class Player95 : public Player94 {
public:
    static constexpr std::string_view kTalk = "saids";
    static constexpr std::string_view kWinSpot = "win";

    void OnTriggerEnter(const engine::Contact& c) override;

private:
    void Talk(engine::Node* tri);
    void WinSpot();
    engine::Routine Talking(engine::NodeRef bubbles);
};

}  // namespace game
