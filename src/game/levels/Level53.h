#pragma once

#include "engine/core/Contact.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace game {

// The jump-only hero: a normal sound does nothing, so every step forward is a jump. His triggers, each
// once: "moveTarget_tri" drops "target" under the world, "hide_tri" hides what it sits on, "moveBar2"
// stops the bar's own motion and sends it off to the right, and "cloudDown_tri" takes the camera down
// (or up) to Y 3 and lets the cloud it sits on give way. Levels 54 to 56 play on him too.
class Player53 : public Player {
public:
    // Looked up only by the trigger that moves it.
    static constexpr engine::NodePath kTarget{"world/target"};

    Player53() { redo_str = "我要跳～～"; }

    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    float MinVolDo() override { return 0; }

private:
    void MoveTarget();
    void MoveBar(engine::Node* bar);
    engine::Routine CloudDown(engine::NodeRef cloud);
};

}  // namespace game
