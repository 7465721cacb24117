#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/hero/Player.h"

namespace game {

// The hero sits fishing and the voice does not move him: a shout pulls the rod up. The float lies quiet
// for fish_time - 10 seconds; after that each second a fish may bite, one chance in fish_time - 1. A
// shout within the second after a bite lands the catch; a shout before it brings up an empty hook, and a
// bite left alone for a second is lost. Levels 110 to 112 build on this; they differ in their catches.
class Player109 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kFishObj{"world/fishObj"};
    static constexpr engine::NodePath kFloating{"world/fishObj/line/floating"};
    static constexpr engine::NodePath kWater{"world/water"};
    static constexpr engine::NodePath kDrop{"world/drop"};
    static constexpr engine::NodePath kSaid{"world/said"};  // optional
    static constexpr engine::NodePath kSetup{"./body/setup"};
    static constexpr engine::NodePath kRodTip{"./body/setup/rod1"};
    static constexpr engine::NodePath kJump{"./head/jump"};
    static constexpr engine::NodePath kNeeds[] = {kFishObj, kFloating, kWater, kDrop, kSetup, kRodTip, kJump};

    // Below this there is no quiet wait before the bites, or no draw for them: such scenes are refused.
    static constexpr int kMinFishTime = 11;
    // The draw that is a bite.
    static constexpr int kBite = 3;

    int fish_time = 30;

    Player109() {
        lose_str = "对不起,我神经～";
        redo_str = "我要钓";
    }

    // A fish has bitten.
    bool Eated() const { return eated; }

protected:
    void Start() override;
    // Speaking does nothing: he sits.
    float MinVolDo() override { return 0; }
    float MaxVolDo() override;
    // The catch's show once it is out of the water: here the fish wriggles on the hook.
    virtual void FishOk_an();

    engine::NodeRef fishObj, floating;
    bool eated = false;

private:
    engine::Routine Fishing();
    void ShakeFloat(float seconds, float strength, int vibrato);
    void HookUp();
    engine::Routine Landed();

    engine::Vec3 floatHome{};
};

}  // namespace game
