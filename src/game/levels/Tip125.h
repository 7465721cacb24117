#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Tip77.h"

namespace game {

// The hen levels' hint. `type` picks the film: 1 the man jumps at the hen and she flies off; 2 the same
// later, by the dragonfly; 3 he walks onto the egg and sits on it until the chick comes out; 4 the same,
// sitting on it in silence until the dragonfly has gone; 5 he keeps still and the hen's own chick
// hatches by itself.
class Tip125 : public Tip77 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kHen{"world/hen"};
    static constexpr engine::NodePath kNeeds[] = {kHen};
    static constexpr engine::NodePath kEgg{"world/coop/egg"}, kShell{"world/coop/egg1"},
        kChick{"world/chick"}, kDragonfly{"world/dragonfly"};

    static constexpr engine::Vec2 kJump{6, 7};
    // The man's pace, as the voice walks the hero.
    static constexpr float kWalkSpeed = 3;

protected:
    void Start() override;
    engine::Routine Run() override;

private:
    engine::Routine JumpAtHen(float after, engine::Vec2 henTo, bool dragonflyGone);
    // From `at` seconds into the film, walks him until he stands on the egg.
    engine::Routine WalkToEgg(float at);
    // He sits on the egg for `seconds`; the egg hatches.
    engine::Routine SitOnEgg(float seconds);
    engine::Routine EggHatches();

    engine::NodeRef hen;
};

}  // namespace game
