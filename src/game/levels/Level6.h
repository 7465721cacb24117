#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level5.h"

namespace game {

// The sliding floor: four pieces slide to and fro one after another, and each stops for good the moment
// the hero lands on it. The hen and the coop act as in level 5;
// its scene keeps the lose screen's own retry caption.
class Player6 : public Player5 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kPiece1{"world/grounds/ground/ground1"};
    static constexpr engine::NodePath kPiece2{"world/grounds/ground/ground2"};
    static constexpr engine::NodePath kPiece3{"world/grounds/ground/ground3"};
    static constexpr engine::NodePath kPiece4{"world/grounds/ground/ground4"};
    static constexpr engine::NodePath kNeeds[] = {kPiece1, kPiece2, kPiece3, kPiece4};

    void OnContactEnter(const engine::Contact& c) override;

protected:
    void Start() override;
};

}  // namespace game
