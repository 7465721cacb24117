#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level101.h"

namespace game {

// The pig race with the pig held high over the hero's head: it runs on his legs now. It is drawn up
// there but is nothing to hit: only the hero himself, hopping, can hit what hangs over the track.
class Player102 : public Player101 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kLift{"./body/lift"};
    static constexpr engine::NodePath kNeeds[] = {kLift};

    // Where the lifted pig stands, its feet on his head.
    static constexpr engine::Vec3 kLiftedAt{0, 0.86f, 0};

protected:
    engine::Routine Flash() override;
};

}  // namespace game
