#pragma once

#include <string_view>

#include "engine/core/NodePath.h"
#include "game/levels/Level69.h"

namespace game {

// One growth stage of a flower (levels 71 and 72). Water, from the stream or the rain, grows it into
// next_flower; the level is won when the stage named "2", the full-grown flower, has opened. In 34 s of
// play without that, the level is lost.
class Flower71 : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kPlayer{"player"};
    static constexpr engine::NodePath kNeeds[] = {kPlayer};
    static constexpr std::string_view kFullGrown = "2";

    float growLife = 500;  // water it takes to grow
    engine::NodeRef next_flower;

    float LifeA() const { return life_a; }
    void Grow();

    void Start() override;
    void OnParticleCollision(engine::Node* other) override;

private:
    engine::Routine TimeOut();
    engine::Routine Rearm();

    float life_a = 0;
    engine::Ref<Player69> player;
    engine::Ref<World> world;
    bool life_b = true;
};

}  // namespace game
