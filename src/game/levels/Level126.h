#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Level125.h"

namespace game {

// 15-6: the hen's egg lies in a coop short of her. Frightening her off now leaves the egg without a
// mother, and is lost; the hero must reach the egg and sit on it, making a sound without a break for
// hatch_time samples, until the chick comes out. Levels 127 and 128 build on this.
class Player126 : public Player125 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kEgg{"world/coop/egg"}, kShell{"world/coop/egg1"},
        kChick{"world/chick"};
    static constexpr engine::NodePath kHatchPose{"./body/hatch"};
    static constexpr engine::NodePath kNeeds[] = {kEgg, kShell, kChick, kHatchPose};

    // The egg is its own trigger.
    static constexpr const char* kEggTrigger = "egg";
    static constexpr const char* kScared = "鸡婆吓跑了,谁来孵蛋啊!";
    // Where the chick walks off to, and how long it takes.
    static constexpr float kChickTo = 6, kChickWalk = 6;

    int hatch_time = 50;
    std::string chickWalk_sound = "chick";

    // The hatching's steps, for the level and its hint: the egg rocks; it breaks and the chick is out;
    // the chick walks off.
    static void RockEgg(const engine::NodeRef& egg);
    static void BreakEgg(engine::Node* egg, engine::Node* shell, engine::Node* chick);
    static void ChickOff(const engine::NodeRef& chick);
    static constexpr float kBreakAfter = 2, kWalkAfter = 2;

    bool Egged() const { return egged; }
    int HatchCount() const { return hatch_a; }

    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    // Her flight leaves the egg alone: lost.
    void HenFlyDo() override;
    // What follows the hatching: 15-6 is won.
    virtual void OutChickDo();
    // The egg rocks, breaks, and what is then named "chick" walks off; OutChickDo after.
    engine::Routine OutChick();

    bool egged = false;
    int hatch_a = 0;
    engine::NodeRef egg;

private:
    void Hatch();
};

}  // namespace game
