#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/hero/Player.h"
#include "game/hints/Tips.h"

namespace engine {
class Body;
}

namespace game {

class Goose106;

// The goose: it walks after the slow hero and pulls his trousers down if it gets him while he is low.
// He must get away to the bowl; from there on the voice drives the goose instead, which must be brought
// back to him upright and on its feet, and he picks it up. Levels 106 to 108 are this on other ground.
class Player105 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kGoose{"world/goose"};
    static constexpr engine::NodePath kSaids{"world/saids"};
    static constexpr engine::NodePath kToGoose{"world/toGoose"};
    static constexpr engine::NodePath kPants{"./body/stand/pants"};
    static constexpr engine::NodePath kGoosePt{"./body/pickUp/goose_pt"};
    static constexpr engine::NodePath kNeeds[] = {kGoose, kSaids, kToGoose, kPants, kGoosePt};
    static constexpr engine::NodePath kBowl{"bowl"};

    static constexpr const char* kCaught = "你为什么总爱扒我裤子~";
    static constexpr const char* kStuck = "对不起,搁住了~";
    static constexpr const char* kFell = "~扑街了~";

    // How near the goose must come to him, from his left: to catch him, and to be picked up.
    static constexpr float kReach = 1.5f;
    // The goose stays upright within this many degrees.
    static constexpr float kUpright = 20;
    static constexpr float kJumpSpeed = 6;

    // The record that the intro bubbles have been shown: each goose level's bubbles show once.
    std::string said_key = "said_105";

    Player105() { redo_str = "继续"; }

    // From the bowl on, the voice drives the goose.
    virtual void ChangeToGoose();
    bool ForPlayer() const { return forPlayer; }
    // The goose is near enough to him: within kReach to his left, or anywhere to his right.
    bool GooseNear() const;

    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;

    bool forPlayer = true;
    engine::NodeRef goose;
    engine::Ref<engine::Body> goose_rig;
    engine::Ref<Goose106> goose_scr;
    bool goose_move = false;

private:
    bool Playing() const;
    void GoosePose(const char* pose);
    engine::Routine GooseWalk();
    void Catch();
    engine::Routine JumpCheck(float x0);
    engine::Routine CamToGoose();
    engine::Routine GooseCall();
    engine::Routine GooseDie_Win();
    void PickUp();
};

// The hint of the goose levels: the figure walks and jumps where the scene's triggers say and, at the
// end of its way, the camera goes over to the goose, which comes to him along its own path.
class Tip105 : public Tips {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kManBody{"man/body"};
    static constexpr engine::NodePath kGoose{"world/goose"};
    static constexpr engine::NodePath kNeeds[] = {kManBody, kGoose};
    static constexpr engine::NodePath kWalkTri{"walk_tri"}, kJumpTri{"jump_tri"}, kManEndTri{"manEnd_tri"};

    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;

private:
    engine::Routine ToGoose();

    engine::NodeRef body, goose;
};

}  // namespace game
