#include "game/levels/Level28.h"

namespace game {

void player28::Start() {
    Player27::Start();
    cirBullet_tr = Need(kCircleBullets);
}

void player28::FixedUpdate() {
    Player::FixedUpdate();
    volume = GetVolume();
    if (volume >= walkMinVol) {
        if (sca < kMaxScale) sca += sca_inv;
    } else if (sca > kMinScale) {
        sca -= sca_inv;
    }
    if (engine::Node* ring = cirBullet_tr.Get()) ring->SetLocalScale({sca, sca});
    // Whatever the voice routine's hooks did to it since the last step.
    TurnRing(speed);
}

}  // namespace game
