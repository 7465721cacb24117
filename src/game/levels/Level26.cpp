#include "game/levels/Level26.h"

#include <cmath>

namespace game {

namespace level26 {
constexpr float kReload = 0.5f;
constexpr float kStill = 0.001f;
}  // namespace level26

void Player26::Start() {
    Player25::Start();
    Spin(0);
    // Level 25 listens on every physics step; this turret listens to the voice routine again.
    StartVolDo();
}

float Player26::TurnFromStill(float degPerSecond) {
    if (std::fabs(Spin()) < level26::kStill) Spin(degPerSecond);
    return 0;
}

float Player26::MuteDo() {
    Spin(0);
    if (canShoot) {
        Shoot();
        Reload(level26::kReload, 0);
    }
    return 0;
}

}  // namespace game
