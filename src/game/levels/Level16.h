#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level13.h"

namespace game {

// The slingshot again, with a cloud that drifts left: the hero can ride it (its trigger "cloud" takes
// him aboard) until he drops below it or jumps off it. Sitting in the sling makes the cloud soft: its
// first two box colliders go, and its line (off until then) tells of it.
class Player16 : public Player13 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kClouds{"world/clouds"};
    static constexpr engine::NodePath kCloudTrigger{"cloud"};
    static constexpr engine::NodePath kNeeds[] = {kClouds};

    engine::NodeRef cloud;
    // Rising faster than this with no ground under him, he has jumped off the cloud.
    static constexpr float kRising = 0.5f;

    void OnTriggerEnter(const engine::Contact& c) override;
    void FixedUpdate() override;
    bool Riding() const;

protected:
    void Start() override;
};

}  // namespace game
