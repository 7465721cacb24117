#include "game/levels/Level9.h"

#include "engine/physics/Body.h"
#include "game/core/Globe.h"

namespace game {

void Player9::Start() {
    Player::Start();
    Globe::strInfo = "对不起，我菜鸟~~";
    Globe::endBtStr = "我要飞";
}

int Player9::AtGround() {
    const engine::Body* b = Rig();
    return b && b->Velocity().y < 0 ? 3 : 0;
}

}  // namespace game
