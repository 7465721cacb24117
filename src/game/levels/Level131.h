#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level130.h"

namespace game {

// As 17-6, then the job goes on: once both buckets are full, he picks them up on his yoke and the voice
// walks him to the office with them swinging, as in 17-5. Before that, speaking does nothing.
class Player131 : public Player130 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kLoad{"./load"};
    static constexpr engine::NodePath kNeeds[] = {kLoad};

    // Where he stands with the buckets picked up.
    static constexpr engine::Vec2 kPickedAt{-1.7f, -1};

    Player131() { lose_str = "为了梦想，add oil!"; }

    bool picked = false;  // the full buckets are on his yoke

    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;

protected:
    engine::Routine Flash() override;
    void ShitOverDo() override;

private:
    bool Playing() const;
    engine::Routine ToPick();
};

}  // namespace game
