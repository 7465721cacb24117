#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"

namespace engine {
class Body;
}

namespace game {

class World;

// The goose of levels 105 to 108. Driven by the voice, it walks and jumps only from the ground; a jump
// that does not get it forward loses. The triggers it meets: a "groundDown" piece gives way under it,
// "camDown1" takes the view down, "goose_z" lets it tip over from then on, "downDie" is a fall it does
// not come back from.
class Goose106 : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kWorld{"world"};
    static constexpr engine::NodePath kNeeds[] = {kWorld};
    static constexpr engine::NodePath kCamDown{"camDown1"}, kFreeTurn{"goose_z"}, kDownDie{"downDie"};

    static constexpr float kWalkSpeed = 2;
    // A jump that took it less far than this in a second was blocked.
    static constexpr float kStuck = 0.2f;

    bool AtGround();
    void Walk();
    void Jump(float speed);
    engine::Body* Rig() const { return rig.Get(); }

    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;

private:
    engine::Routine JumpCheck(float x0);

    engine::Ref<engine::Body> rig;
    engine::Ref<World> world;
};

}  // namespace game
