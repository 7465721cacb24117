#pragma once

#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Level133.h"

namespace game {

// 16-8: the big kangaroo waits just out of sight to the right, and walking brings it into view. Don't
// walk at all: a scream (30 or more) makes the hero's body vanish, and the startled kangaroo bounds off.
class Player136 : public Player133 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kKangarooBig{"world/kangaroo_big"}, kSaid{"world/said"};
    static constexpr engine::NodePath kNeeds[] = {kKangarooBig, kSaid};

    // Only a scream this loud, before any walking, does it.
    static constexpr float kScream = 30;
    static constexpr float kSeenShown = 1.5f;

    Player136() { lose_str = "对不起,路过,,"; }

    bool Walked() const { return walked; }

protected:
    void Start() override;
    engine::Routine Flash() override;
    float MinVolDo() override;
    float MaxVolDo() override;

private:
    engine::Routine InScreenLost();
    engine::Routine OutHead();

    engine::Ref<Kangaroo133> kangaroo_big;
    bool walked = false;
};

}  // namespace game
