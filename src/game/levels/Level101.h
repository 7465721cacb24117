#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/hero/Player.h"

namespace game {

class FrameAnimation;

// The pig race: the hero races a man to the railing at the end of the track. A voice runs him at a fixed
// speed (no ground test), a shout hops him over the stones and tufts of grass that crash him; silence
// leaves him coasting. Reaching the railing first wins; the man getting there first loses. Here he rides
// the pig, and a hat and a gun jump onto him in the intro. Levels 102 to 104 build on this.
class Player101 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kPig{"./pig"};
    static constexpr engine::NodePath kSaid{"./said"};
    static constexpr engine::NodePath kMan{"world/man"};
    static constexpr engine::NodePath kManSaid{"world/man/said"};
    static constexpr engine::NodePath kRailing{"world/railing"};
    static constexpr engine::NodePath kSaids{"world/saids"};
    static constexpr engine::NodePath kGo{"world/go"};
    static constexpr engine::NodePath kNeeds[] = {kPig, kSaid, kMan, kManSaid, kRailing, kSaids, kGo};
    // Only this level's intro uses these.
    static constexpr engine::NodePath kHat{"./hat"};
    static constexpr engine::NodePath kGun{"./body/ride/gun"};
    static constexpr engine::NodePath kIntroSaid{"world/said"};
    static constexpr engine::NodePath kStone{"stone"}, kGrass{"grass"};

    static constexpr const char* kLine = "对不起,我猪头!!";

    float speed = 4;
    float sprite_time = 35;  // the man's whole run, seconds

    Player101() {
        lose_str = kLine;
        redo_str = "不服";
    }

    void FixedUpdate() override;
    void OnTriggerEnter(const engine::Contact& c) override;
    float EndX() const { return end_x; }

protected:
    void Start() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    // The intro: each level sets its carrier up in its own way, once (or always with showFlash).
    virtual engine::Routine Flash();
    // The hero got to the railing first.
    virtual void PlayerWin();
    // The race starts: the man sets off, and the two taunt each other while he is in view.
    void intoGame();
    // Whether the intro plays: only until it has been seen (its record), or always with showFlash. When it
    // does, the record is kept and the voice waits for it.
    bool BeginIntro(const char* record);
    // The bubbles of "saids", one every `each` seconds; how long they take in all.
    float ShowIntroSaids(float each);
    // The intro's bubbles, a second each; then he calls the pig, and it trots under him.
    engine::Routine SaidsThenPig();
    // The race is on: the voice drives him, the start sign shows and the man sets off.
    void StartRace();
    void StopPigFrame();
    void PigToX0();

    engine::NodeRef pig, man;
    engine::Ref<FrameAnimation> pig_frame;
    float end_x = 0;

private:
    engine::Routine RunSaid();
    void Crash(engine::Node* tri);
    void ManRan();

    bool manArrived_ = false;
};

}  // namespace game
