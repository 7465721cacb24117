#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/core/GameState.h"
#include "game/hero/Player.h"

namespace game {

// The boxing kangaroo of levels 133 to 136, and the big one of 135 and 136: one child per pose, exactly one
// shown. Its art faces left at a positive x scale; moving in a direction turns it by that direction.
class Kangaroo133 : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kStand{"./stand"}, kWatch{"./watch"}, kWalk{"./walk"}, kJump{"./jump"};
    static constexpr engine::NodePath kNeeds[] = {kStand, kWatch, kWalk, kJump};

    static constexpr float kWalkSpeed = 2;

    // No sound has been heard since its current attack began.
    bool is_mute = true;

    void Pose(std::string_view name, float t = -1, std::string_view then = "");
    // Looks at the hero for t seconds, then stands; returns t, so a caller can wait as long.
    float Watch(float t);
    // Half a second later, a bound of dis along dir (1: right) in t seconds.
    void Jump(float dis, int dir, float t);
    // Walks along dir at kWalkSpeed until its tweens are killed.
    void Walk(int dir);
    // The mute watcher: is_mute falls as soon as the hero is heard.
    engine::Routine Ismute(engine::Ref<Player> hero);
    // The attack, run on the hero's behaviour: a random wait, a hop in front of him, and half a second
    // later the "attack" pose. Landing before anything was heard puts the level back to `playing`, so that
    // the voice can answer it.
    static engine::Routine Boxing(engine::Ref<Kangaroo133> self, engine::Ref<Player> hero);

private:
    void Turn(int dir);
};

// 16-5: walk up to the kangaroo, stop just out of its reach and shout: the punch lands and it bounds off.
// Too close, and it hops at him; a punch that reaches nothing loses too. Levels 134 to 136 build on this.
class Player133 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kKangaroo{"world/kangaroo"};
    static constexpr engine::NodePath kStand{"./body/stand"}, kWalkPose{"./body/walk"},
        kBoxing{"./body/boxing"};
    static constexpr engine::NodePath kHeadWin{"./head/win"}, kHeadJump{"./head/jump"};
    static constexpr engine::NodePath kNeeds[] = {kKangaroo, kStand, kWalkPose, kBoxing, kHeadWin, kHeadJump};
    // The intro's bubbles, 16-5's own.
    static constexpr engine::NodePath kSaid0{"world/said0"}, kSaid1{"world/said1"};

    static constexpr const char* kMissed = "打空气干嘛";
    // The kangaroo hops at a hero who comes this near (its x minus his).
    static constexpr float kTooClose = 1.24f;
    // A landed punch: the kangaroo reels for two tilts of this long, and bounds off kWinDelay later.
    static constexpr float kTilt = 0.2f, kWinDelay = 0.8f;
    // The win shows this long after the kangaroo sets off.
    static constexpr float kWinAfter = 2;

    Player133() {
        lose_str = "对不起，我错了!";
        redo_str = "打";
    }

    bool CanBox() const { return canBox; }

    void OnContactEnter(const engine::Contact& c) override;

protected:
    void Start() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    virtual engine::Routine Flash();

    bool Playing() const;
    void SetState(GameState s);
    // The punch: the fist for a tenth of a second; if nothing took it, the level is lost.
    void Boxing();
    // The kangaroo bounds off to the right.
    void Win();
    // The kangaroo reels from a punch; `then` follows.
    void Reel(Callback then);
    engine::Routine NearLost();

    engine::Ref<Kangaroo133> kangaroo;
    // A loud voice punches (or, in 134 and 135, dodges); also arms the too-close rule.
    bool canBox = true;

private:
    engine::Routine PunchMissed();
};

}  // namespace game
