#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace game {

// Buns thrown at the hero from the right: the voice strikes a pose for half a second, a catch ("keep") or
// a kick ("kick"). A bun that meets the pose far enough in front of him is stopped; one that reaches his
// body knocks him over. A pose struck when nothing counted has been thrown since the last one loses, so
// the player waits in silence and reacts just in time. The first of the family's levels played shows an
// intro. Levels 78 and 79 build on this; level 80 is level 79 with its own scene.
class Player77 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kFlash{"world/flash"};
    static constexpr engine::NodePath kSaid{"world/said"};
    static constexpr engine::NodePath kStand{"./body/stand"};
    static constexpr engine::NodePath kKeep{"./body/keep"};
    static constexpr engine::NodePath kKick{"./body/kick"};
    static constexpr engine::NodePath kNeeds[] = {kFlash, kSaid, kStand, kKeep, kKick};

    // The intro's record, one for the whole family: it runs on the first of these levels played.
    static constexpr const char* kFlashRecord = "flash_77";
    // The shortest wait for the first throw, and the wait after the intro.
    static constexpr int kMinThrowTime = 2;
    static constexpr float kPoseTime = 0.5f;

    Player77() {
        lose_str = "对不起，我大意了！";
        redo_str = "我怕毛";
    }

    engine::NodeRef bun;  // the thrown template: "bun0" is meant to be caught, "bun1" kicked
    int throwNo = 1;      // counted throws to stop
    float bun_speed = 6.5f;

    // Soft or loud, the voice catches.
    float MinVolDo() override { return Strike("keep", 2); }
    float MaxVolDo() override { return Strike("keep", 2); }
    void OnContactEnter(const engine::Contact& c) override;

protected:
    void Start() override;
    virtual engine::Routine ThrowBun();
    // The pose keep_type for half a second; it must answer a counted throw made since the last pose.
    void KeepBun();
    // keep_type := type, KeepBun; returns the pause before the voice is heard again.
    float Strike(const char* type, float pause);
    // A copy of the template `tpl`, flying leftwards at the hero in an arc; none without a template.
    engine::Node* Throw(engine::Node* tpl);

    int count = 0;  // counted throws so far
    std::string keep_type;

private:
    void Flash();
    void EndFlash();
    engine::Routine PoseEnds();
    // The lose line for a hit by `bun_name`, after the last pose.
    std::string HitLine(const std::string& bun_name) const;

    int count_ = 0;  // count at the last pose
    int maxThrowTime = 10;
};

}  // namespace game
