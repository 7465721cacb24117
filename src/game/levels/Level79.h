#pragma once

#include <vector>

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/levels/Level77.h"

namespace game {

// A series of throws, one every throwTime_inv seconds, each drawn from throw_obj: catch the buns meant for
// the hands, kick those meant for the foot, and leave the third kind alone: it does not count, and a pose
// that answers only it strikes at thin air. "nob" shows how many counted throws are still to come.
class Player79 : public Player77 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kNob{"world/nob"};
    static constexpr engine::NodePath kNeeds[] = {kNob};
    // The index in throw_obj of the kind that does not count.
    static constexpr int kUncounted = 2;

    Player79() { lose_str = "不是，我真的大意了"; }

    std::vector<engine::NodeRef> throw_obj;
    float throwTime_inv = 2;

    float MinVolDo() override { return Strike("keep", 1.5f); }
    float MaxVolDo() override { return Strike("kick", 1.5f); }

protected:
    engine::Routine ThrowBun() override;

private:
    void ShowNob(int left);
};

}  // namespace game
