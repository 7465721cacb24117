#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level57.h"

namespace game {

// The dig: rolling into the soft ground ("downGround") stands the wheel over it and turns its spin
// downwards: the wheel drills straight down, one unit a second at a normal sound, and hangs where it is in
// silence. Level 60 builds on this.
class Player59 : public Player57 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kDownGround{"world/grounds/downGround"};
    static constexpr engine::NodePath kChennel{"world/chennel"};
    static constexpr engine::NodePath kNeeds[] = {kDownGround, kChennel};

protected:
    void OnTriggerEnter(const engine::Contact& c) override;
    engine::Routine ToDownChennel();
};

}  // namespace game
