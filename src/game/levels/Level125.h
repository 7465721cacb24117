#pragma once

#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/core/ActType.h"
#include "game/hero/Player.h"

namespace game {

// 15-5: a hen guards the way. Walk up to her and she flies at the hero; jump at her (a shout as he comes
// near) and she is frightened off, and the level is won. Levels 126 to 128 build on this.
class Player125 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kHen{"world/hen"}, kSaids{"world/saids"};
    static constexpr engine::NodePath kHenStand{"world/hen/stand"}, kHenWalk{"world/hen/walk"},
        kHenFly{"world/hen/fly"};
    static constexpr engine::NodePath kStand{"./body/stand"}, kWalkPose{"./body/walk"},
        kJumpPose{"./body/jump"};
    static constexpr engine::NodePath kHeadJump{"./head/jump"};
    static constexpr engine::NodePath kNeeds[] = {kHen,   kSaids,    kHenStand, kHenWalk, kHenFly,
                                                  kStand, kWalkPose, kJumpPose, kHeadJump};

    // The intro's record, one for the four levels.
    static constexpr const char* kIntroRecord = "said125";
    static constexpr const char* kAttacked = "鸡婆，我错了！";
    // The hen minds a hero at this x or beyond.
    static constexpr float kHenSees = -1;
    // Where she flies off to, and where she lands on a hero who walked up.
    static constexpr engine::Vec2 kFlyTo{10, -3}, kAttackTo{-1.5f, -3};
    static constexpr float kJumpSpeed = 12;
    // Her flight is seen this long before it counts.
    static constexpr float kFlightShown = 1;

    Player125() { redo_str = "我要生蛋"; }

    ActType LastAct() const { return actType; }

protected:
    void Start() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    // What her flight comes to, decided as she takes off: 15-5 is won.
    virtual void HenFlyDo();
    void HenPose(std::string_view pose);

    engine::NodeRef hen;
    ActType actType = ActType::stand;

private:
    void Intro();
    engine::Routine Hen();
    void FliesOff();
    void FliesAt();
};

}  // namespace game
