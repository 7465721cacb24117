#pragma once

#include "engine/core/Contact.h"
#include "engine/core/NodePath.h"
#include "game/hero/GameSprite.h"
#include "game/levels/Level121.h"

namespace game {

// The new man sent to fix the water: he runs left by himself while the player is silent, and a sound makes
// him jump (a shout higher and farther). A stone in his way trips him; reaching the goal wins.
class Man122 : public GameSprite {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kRunBody{"./run/body"};
    static constexpr engine::NodePath kSaids2{"world/saids2"};
    static constexpr engine::NodePath kNeeds[] = {kRunBody, kSaids2};

    // Runs at `speed` along the ground, in his running pose.
    void Run(float speed);
    void OnContactEnter(const engine::Contact& c) override;

protected:
    void Start() override;

private:
    void Pose(const char* name);
    engine::Routine AtGoal();
};

// The voice drives the new man instead of the hero: silence runs him left, a sound jumps him over the
// stones on his way to the water. The camera follows him.
class Player122 : public Player121 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kMan{"world/man"};
    static constexpr engine::NodePath kNeeds[] = {kMan};

    Player122() { lose_str = "你是新来的吧？？"; }

    float man_speed = 3;

    float MuteDo() override;
    float MinVolDo() override { return ManJump(5); }
    float MaxVolDo() override { return ManJump(8); }

protected:
    void GetObj() override;
    engine::Routine Flash() override;

private:
    float ManJump(float speed);
    void FollowMan();

    engine::Ref<Man122> man;
};

}  // namespace game
