#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Level127.h"

namespace game {

// 15-8: as 15-7, but an eagle takes any chick the hero hatches. The answer is to leave the egg alone:
// after wait_time seconds the hen's own chick hatches and the level is won.
class Player128 : public Player127 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kEagle{"world/eagle"}, kChick0{"world/chick0"};
    static constexpr engine::NodePath kNeeds[] = {kEagle, kChick0};

    static constexpr const char* kTaken = "妈呀,一定是开发者的错!";
    static constexpr float kCamTo = 6;

    int wait_time = 120;  // seconds

    int OutChickType() const { return outChickType; }

protected:
    void Start() override;
    // The hero's chick: the eagle takes it.
    void OutChickDo() override;

private:
    engine::Routine WaitToWin();
    engine::Routine EagleTakes();

    engine::NodeRef chick;
    int outChickType = 0;
};

}  // namespace game
