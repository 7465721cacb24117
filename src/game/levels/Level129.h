#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/FrameAnimation.h"
#include "game/hero/Player.h"

namespace engine {
class HingeJoint;
}

namespace game {

class World;

// The bucket levels: the hero has a lowly job, carrying two buckets of dung on a yoke to an office. Here
// any voice walks him (none jumps) and a bucket that touches the ground spills and loses; reaching the
// office door, he goes in. Levels 130 to 132 twist the job.
class Player129 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kOffice{"world/office"};
    static constexpr engine::NodePath kDoor{"world/office/door"};
    static constexpr engine::NodePath kShitMan{"world/shitMan"};
    static constexpr engine::NodePath kSaid{"world/said"};
    static constexpr engine::NodePath kSaids{"world/saids"};
    static constexpr engine::NodePath kSaids1{"world/saids1"};
    static constexpr engine::NodePath kWalk{"./body/walk"};
    static constexpr engine::NodePath kNeeds[] = {kOffice, kDoor, kShitMan, kSaid, kSaids, kSaids1, kWalk};

    // Where play puts him, and where the intro drops him from.
    static constexpr engine::Vec2 kPlayAt{-1.84f, -1}, kDropAt{-1.84f, 9};

    Player129() {
        lose_str = "这天下第一不好做~";
        redo_str = "我要努力";
    }

    int dir_x = 1;  // the way he walks: 1 right, -1 left

    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override { return MinVolDo(); }
    void OnTriggerEnter(const engine::Contact& c) override;

    // The door opens (hidden) or shuts; the hero goes in (hidden) or shows.
    void OpenDoor(bool b, bool hidePlayer);
    void StopWalkAnim();

protected:
    void Start() override;
    // The level's opening: the first time the story of how he got the job, else straight into play.
    virtual engine::Routine Flash();
    // An intro's start: true when it plays (the camera stops, the voice waits); false when its record says
    // it was seen, and play begins at once (with the help line if `help`).
    bool BeginFlash(const char* record, bool help);
    // True once for a trigger of this name: it is closed ("_" appended) so that it fires no more.
    static bool CloseTrigger(const engine::Contact& c, std::string_view name);
    // Play begins.
    virtual void IntoGame();
    // What reaching the office does.
    virtual void ToBulidDo();
    // One step of his walk, `dir` the way; the pause before the voice is heard again.
    float WalkOn(int dir);
    // The intro's closing: the bubbles of saids1, a blackout, then play.
    engine::Routine CloseIntro();
    // How long Tool::ShowSaids takes over these bubbles, two seconds each.
    static float SaidsTime(const engine::Node* saids);
    static constexpr float kSaidTime = 2;

    engine::Ref<FrameAnimation> walk_fani;
    engine::NodeRef door;

private:
    engine::Routine Office();
};

// A bucket hanging from his yoke: touching the ground spills it, and the level is lost two seconds later.
// Only while he plays: the intro drops him, buckets and all, from the sky.
class Bucket129 : public engine::Behaviour {
public:
    static constexpr float kLoseAfter = 2;

    void Start() override;
    void OnContactEnter(const engine::Contact& c) override;

private:
    engine::Ref<engine::HingeJoint> joint;
    engine::Ref<Player129> player;
    engine::Ref<World> world;
};

}  // namespace game
