#pragma once

#include <string>

#include "engine/core/NodePath.h"
#include "game/levels/Level57.h"

namespace game {

// The channel run: the lever "switch" lifts "moveGround", "switch1" sends the goal off behind the rock.
// At the rock's face ("limitY_tri") the wheel must drill through it: only a motor of 600 or more pushes
// it on, and after too long below that in the channel the hero is too slow and lost.
class Player58 : public Player57 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kMoveGround{"world/grounds/moveGround"};
    static constexpr engine::NodePath kPassGround{"world/grounds/passGround"};
    static constexpr engine::NodePath kTarget{"world/target"};
    static constexpr engine::NodePath kChennel{"world/chennel"};
    static constexpr engine::NodePath kLimitTri{"limitY_tri"};
    static constexpr engine::NodePath kNeeds[] = {kMoveGround, kPassGround, kTarget, kChennel, kLimitTri};

    // The channel, by the hero's X.
    static constexpr float kChennelStart = 17, kChennelEnd = 28.5f;
    // Slower than this, the wheel makes no headway in the rock.
    static constexpr float kDrillSpeed = 600;
    // Physics steps below kDrillSpeed inside the channel before he is too slow (4 s).
    static constexpr int kSlowSteps = 200;

    void SwitchDo(const std::string& switch_name) override;
    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    // The channel's pieces take the picture's background: a hole through the rock.
    void SetChennelColor();
    engine::Routine ToChennel();
};

}  // namespace game
