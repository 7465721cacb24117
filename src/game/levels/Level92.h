#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/levels/Level89.h"

namespace game {

// Men come one after another and beat the emperor, and the gun is ready all along. Any shot loses in the
// end; bearing the beating for endTime seconds without one makes them give up and kneel.
class Player92 : public Player89 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kTemplate{"world/hitMan_template"};
    static constexpr engine::NodePath kHitMans{"world/hitMans"};
    static constexpr engine::NodePath kSaids3{"world/saids3"};
    static constexpr engine::NodePath kSaids1{"world/saids1"};
    static constexpr engine::NodePath kBlood{"world/blood"};
    static constexpr engine::NodePath kNeeds[] = {kTemplate, kHitMans, kSaids3, kSaids1, kBlood};

    Player92() { lose_str = "总有刁民想害朕!"; }

    // Men who have struck so far.
    int Blows() const { return hitNo; }

protected:
    engine::Routine StartGame() override;

private:
    void SendMan();
    void Strikes(engine::Node* man);
    void SetBloodSize(float size);
    engine::Routine GiveUp();

    engine::NodeRef hitMans, saids3, blood;
    int hitNo = 0;
    float bloodSize = 0.1f;
};

}  // namespace game
