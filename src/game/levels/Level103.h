#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level101.h"

namespace game {

// The pig race with the rider invisible: only the pig is seen running, but the hero is still on it,
// driving it with his voice, and still the one that hits things.
class Player103 : public Player101 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kStand{"./body/stand"};
    static constexpr engine::NodePath kNeeds[] = {kStand};

    static constexpr const char* kLine = "对不起，我没养好猪！";

    // Nothing of him is drawn any more (his faces and his standing body); he moves and collides as ever.
    void HideHero();

protected:
    engine::Routine Flash() override;
};

}  // namespace game
