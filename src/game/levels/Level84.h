#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level81.h"

namespace game {

// As level 81, but the man's ledge is too low to save him from: flying through the lever raises it under
// him. The lever must be reached within timeLimit seconds of reaching the ring, or the rescue comes too
// late.
class Player84 : public Player81 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kSaid5{"world/said5"};
    static constexpr engine::NodePath kNeeds[] = {kSaid5};

    int timeLimit = 10;

    void SwitchDo(const std::string& switch_name) override;
    bool Over() const { return over; }

protected:
    void OnRing() override;

private:
    engine::Routine TimeLimit();
    engine::Routine WinAn();

    bool over = false;
};

}  // namespace game
