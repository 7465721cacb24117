#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level69.h"

namespace game {

// The ant walks over soft ground: the stream digs the pits under "pits", and once the pit under the ant is
// as deep as down_dis, the ant falls in and the level is won. It can still be drowned, too.
class Player70 : public Player69 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kPits{"world/pits"};
    static constexpr engine::NodePath kNeeds[] = {kPits, kAnt};

    // How deep a pit must be for the ant to fall in, and how far it falls.
    float down_dis = 0.3f;

    Player70() { lose_str = "是我不够坑~"; }

    // The first pit within 0.1 of the ant's X; none if no pit is.
    engine::Node* getPitAtAnt() const;

protected:
    void Start() override;

private:
    engine::Routine PitAnt();

    engine::NodeRef pits;
};

// A pit in the ground. Its number (the node's name) is how fast the stream digs it: it sinks by
// 0.0004 times the number for each counted hit, at most one every half second.
class Pit70 : public engine::Behaviour {
public:
    float down_dis = 0;  // how deep it is

    int Index() const { return index; }

    void Start() override;
    void OnParticleCollision(engine::Node* other) override;

private:
    engine::Routine Rearm();

    int index = 0;
    float y_inv = 0.0004f;
    bool pit_b = true;
};

}  // namespace game
