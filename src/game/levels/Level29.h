#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace game {

class Player29_1;

// Two heroes side by side, "player" with the microphone and his partner player1. Both walk only while
// the player is silent, this one adjusting his pace to stay level with the partner; speaking makes this
// one jump, shouting the partner. A trigger named "change" that either walks into flips its parent to
// the mirrored height (Y to minus the trigger's Y), once. Levels 30 to 32 are built from these too.
class Player29 : public Player {
public:
    static constexpr engine::NodePath kChange{"change"};

    engine::Ref<Player29_1> player1;

    Player29() { redo_str = "冲~冲~冲~"; }

    // This hero's pace: a little slower while ahead of the partner, a little faster while behind.
    void ChangeSpeed();
    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;

    float walk_speed0 = 3;

private:
    float jumpWaitTime = 0.4f;
};

// The partner: no microphone and no voice routine of his own; he walks and jumps when the first hero
// tells him to. The level's end freezes him with the same face as the first. Whichever of the two the scene
// sets up first, the hero of the level (Globe::player, the one the end screen and the report follow) stays
// the first, the node "world/player".
class Player29_1 : public Player29 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kFirst{"world/player"};
    static constexpr engine::NodePath kNeeds[] = {kFirst};

    void FixedUpdate() override;

protected:
    void Awake() override;
};

}  // namespace game
