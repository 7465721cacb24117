#pragma once

#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Level133.h"

namespace game {

// 16-6: the punch lands, and the kangaroo hits back: keep silent while it gets ready, and the moment it has
// hopped in front of him any sound makes him hop away, and the blow misses. A sound while it waits, and
// the blow can't be dodged.
class Player134 : public Player133 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kSaids{"world/saids"};
    static constexpr engine::NodePath kNeeds[] = {kSaids};
    static constexpr engine::NodePath kAttack{"attack"};

    static constexpr const char* kHit = "对不起，我大意了~";
    // The hop away: up and back to the left.
    static constexpr engine::Vec2 kDodge{-250, 500};

    void OnContactEnter(const engine::Contact& c) override;

    int BoxingA() const { return boxing_a; }

protected:
    engine::Routine Flash() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    // What the kangaroo does once it has got over a punch: it hits back.
    virtual void WatchDo();
    // What follows a dodge: the level is won.
    virtual void DodegDo();
    // Hops away, only while the voice counts.
    void Dodeg();
    // The kangaroo's attack, on this behaviour.
    void KangarooAttacks();

    int boxing_a = 0;  // contacts with the kangaroo so far

private:
    engine::Routine GetsOver();
};

}  // namespace game
