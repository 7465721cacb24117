#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level27.h"

namespace game {

// The ring of level 27 turns by itself now; the voice grows it (up to 1.5 times its size) and silence
// shrinks it (down to 0.35), a little on every physics step.
class player28 : public Player27 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kCircleBullets{"./circle_bullets"};
    static constexpr engine::NodePath kNeeds[] = {kCircleBullets};

    float sca_inv = 0.01f;  // scale change per physics step

    void FixedUpdate() override;
    float RingScale() const { return sca; }

    static constexpr float kMaxScale = 1.5f, kMinScale = 0.35f;

protected:
    void Start() override;

private:
    float sca = 1;
    engine::NodeRef cirBullet_tr;
};

}  // namespace game
