#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level93.h"

namespace game {

// Grass lies across the way: creeping into it trips him, so he hops over it with a loud sound. Any fall
// that tips him past 30 degrees loses, and if she sees it she smiles first.
class Player94 : public Player93 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kGirlSmile{"world/girl/smile"};
    static constexpr engine::NodePath kNeeds[] = {kGirlSmile};

    static constexpr std::string_view kGrass = "grass";
    static constexpr const char* kTripped = "对不起，腿抖！";

    float MaxVolDo() override;
    void OnTriggerEnter(const engine::Contact& c) override;

    // Tipped 30 degrees or more either way.
    bool isFall() const;

protected:
    // He trips: down he goes, and the loss follows as he lies there.
    void FallDown();
    bool FallDownDie() override;

private:
    engine::Routine LieThere();
};

}  // namespace game
