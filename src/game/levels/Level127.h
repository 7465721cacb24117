#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Level126.h"

namespace game {

// 15-7: as 15-6, but a dragonfly wakes by the coop and then flies to and fro; passing a hero who is
// hatching noisily, it pesters him and the level is lost. Pause while it is near; once it comes close to
// the hen she eats it.
class Player127 : public Player126 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kDragonfly{"world/dragonfly"}, kSaid{"world/said"};
    static constexpr engine::NodePath kNeeds[] = {kDragonfly, kSaid};

    static constexpr const char* kPestered = "对不起,总有刁民骚扰我";
    // The hen eats a dragonfly this near her; it pesters a hatching hero this near him along x.
    static constexpr float kHenReach = 1.3f, kPesterReach = 1;
    // Where she holds it, in her beak.
    static constexpr engine::Vec2 kInBeak{0.42f, 0.15f};
    static constexpr float kWakeAfter = 5, kFlyOffTo = -6, kFlyOffFor = 5, kRoamBefore = 5;

    bool Eaten() const { return eaten; }

protected:
    void Start() override;

private:
    engine::Routine Dragonfly();
    // Flies at a hero hatching within reach: the level is lost. Whether it did.
    bool FlyToPlayer();
    void Mover(bool on);

    engine::NodeRef dragonfly;
    bool eaten = false;
};

}  // namespace game
