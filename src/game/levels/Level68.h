#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "game/hints/Tips.h"
#include "game/levels/Level65.h"

namespace engine {
class Body;
}

namespace game {

// The road of traps: a lid over a pit that falls away soon after the car is on it, a floor that sinks
// under a car slower than kSinkSpeed, and a tortoise near the flag that walks to meet the car and must not
// be run over. Brake in time and the hero flies over it to the flag.
class Player68 : public Player65 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kTortoise{"world/tortoise"};
    static constexpr engine::NodePath kFlag{"world/grounds/flag"};
    static constexpr engine::NodePath kNeeds[] = {kTortoise, kFlag};
    static constexpr engine::NodePath kTrapTri{"trap_tri"}, kTrap{"trap"}, kTorTri{"tor_tri"},
        kDown0Tri{"down0_tri"};

    // Slower than this over the sinking floor, it goes down with him.
    static constexpr float kSinkSpeed = 12;

    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;

private:
    engine::Routine TortoiseAn();
    void Sink(engine::Node* floor);

    engine::Ref<engine::Body> tor_rig;
};

// The hint of 17-4: the car's wheels turn by tweens, slowing where the film brakes; it rides on the car,
// whose body meets the film's cue triggers.
class Tip68 : public Tips {
public:
    static constexpr engine::NodePath kLWheel{"l_wheel"}, kRWheel{"r_wheel"};
    static constexpr engine::NodePath kNeeds[] = {kLWheel, kRWheel};
    static constexpr engine::NodePath kRot1{"rot1"}, kRot2{"rot2"}, kRot3{"rot3"};

    void Rot_wheel(float ang, float t, engine::Ease ease);
    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;

private:
    engine::NodeRef l_wheel, r_wheel;
};

}  // namespace game
