#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level5.h"

namespace game {

// The swapped ground and the flying hen. Passing "chang_tri" swaps the ground with the coop for the one
// with the thorns; touching the hen makes her fly the hero home to the coop. Level 5's retry caption and its
// hen and coop contacts hold here; its "henDie" trigger does not.
class Player8 : public Player5 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kGround3{"world/grounds/ground/ground3"};
    static constexpr engine::NodePath kGround4{"world/grounds/ground/ground4"};
    static constexpr engine::NodePath kCoop{"world/grounds/ground/ground4/coop"};
    static constexpr engine::NodePath kChangTri{"chang_tri"};
    static constexpr engine::NodePath kHenFace{"hen/fly/face"};
    static constexpr engine::NodePath kNeeds[] = {kGround3, kGround4, kCoop, kChangTri, kHenFace};

    void OnTriggerEnter(const engine::Contact& c) override;

private:
    void SwapGrounds();
    void FlyHome(engine::Node* hen);
    engine::Routine Fly(engine::NodeRef hen);
};

}  // namespace game
