#pragma once

#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace game {

// The hen and her coop. The hen bounces and crows once when the hero bumps into her; touching the coop
// takes the hero in and wins, even if the coop is on the move; the trigger "henDie" loses two seconds
// after he enters it. Whichever comes first decides: a jump over her head that lands on the coop is
// still pecked. Levels 6 and 8 build on this.
class Player5 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kHen{"hen"};
    static constexpr engine::NodePath kCoop{"coop"};
    static constexpr engine::NodePath kHenDie{"henDie"};
    static constexpr engine::NodePath kNeeds[] = {kCoop};

    Player5() { redo_str = "我要跳"; }

    void OnContactEnter(const engine::Contact& c) override;
    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void BounceHen(engine::Node* hen);
    void EnterCoop(engine::Node* coop);
    void HenDie(engine::Node* tri);
};

}  // namespace game
