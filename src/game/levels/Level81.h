#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace engine {
class HingeJoint;
}

namespace game {

class FrameAnimation;

// The hanging man: the hero hangs from a ring by a hinge and has dieTime seconds to save the man on his
// ledge. Soft sounds spin him faster on the ring; one loud sound lets go, and he flies off with a velocity
// taken from his spin. Landing on the man's ledge in time saves him; the ground below the ring, once he is
// on it, kills. Levels 83 and 84 build on this, level 82 is this with its own layout.
class Player81 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kHangMan{"world/hangMan"};
    static constexpr engine::NodePath kMan{"world/hangMan/man"};
    static constexpr engine::NodePath kStool{"world/hangMan/stool"};
    static constexpr engine::NodePath kRope{"world/hangMan/rope"};
    static constexpr engine::NodePath kRing{"world/rings/ring"};
    static constexpr engine::NodePath kLedge{"world/grounds/ground1"};
    static constexpr engine::NodePath kSaid{"world/said"};
    static constexpr engine::NodePath kSaid1{"world/said1"};
    static constexpr engine::NodePath kSaid2{"world/said2"};
    static constexpr engine::NodePath kSaid3{"world/said3"};
    static constexpr engine::NodePath kSaid4{"world/said4"};
    static constexpr engine::NodePath kNeeds[] = {kMan,  kStool, kRope,  kRing,  kLedge,
                                                  kSaid, kSaid1, kSaid2, kSaid3, kSaid4};

    // He hangs this far below the ring.
    static constexpr float kBelowRing = 1.3f;

    Player81() {
        lose_str = "对不起，我冲动了!";
        redo_str = "救人要紧";
    }

    float dieTime = 5;  // seconds from reaching the ring until the man hangs himself
    int levelNo = 0;    // the level's number: its intro's record

    // Spins him faster on the ring.
    float MinVolDo() override;
    // Lets go.
    float MaxVolDo() override;
    void OnContactEnter(const engine::Contact& c) override;
    void FixedUpdate() override;

    bool Hanging() const { return hanging_; }
    bool ManDead() const { return manDie; }

protected:
    void Start() override;
    virtual void Win();
    // He is on the ring and the man's clock runs: later levels start their own clocks here.
    virtual void OnRing() {}
    // dieTime has passed since he reached the ring and he has not landed on the man's ledge.
    virtual void TimeUp();
    void LetGo();
    void Die();
    // Whoever reaches the man from now on saves him or comes too late: nothing else ends the level.
    void Rescuing() { rescuing_ = true; }
    bool RescueUnderWay() const { return rescuing_; }

    // The man's pictures.
    enum ManFrame { kCalm = 0, kStartled = 1, kHanged = 2, kThankful = 3 };

    engine::NodeRef hangMan;
    engine::NodeRef ledge;  // the man's ledge: once the hero lands on it, it answers to no name
    engine::Ref<FrameAnimation> man_frame;
    bool manDie = false;

private:
    void Flash();
    engine::Routine Intro();
    void ToRing();
    engine::Routine ManDie();
    engine::Routine GameOver();
    void Land();
    // He is out of reach of the man when the man hangs himself: the level is lost.
    void TooLate();

    engine::Ref<engine::HingeJoint> joint;
    bool hanging_ = false;
    bool rescuing_ = false;
    bool stranded_ = false;  // landed where the man can't be reached from
};

}  // namespace game
