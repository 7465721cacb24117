#pragma once

#include "engine/core/NodePath.h"
#include "game/screens/World.h"

namespace game {

// Level 14's world: the big blocks under "grounds/bigs" leap up and come back down, one after another, in a
// wave that runs to the right.
class World14 : public World {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kBigs{"./grounds/bigs"};
    static constexpr engine::NodePath kNeeds[] = {kBigs};

protected:
    void Awake() override;
};

}  // namespace game
