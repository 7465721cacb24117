#include "game/levels/Level33.h"

#include "game/screens/World.h"

namespace game {

namespace level33 {
// From one hop to the next try: about half a hop's flight, so the next comes as he lands.
constexpr double kHopGap = 0.7;
}  // namespace level33

void Player33::Start() {
    Player::Start();
    groundAngEnalbe = true;
}

float Player33::MaxVolDo() {
    // A shout while hops are still to come starts the three afresh: one set at a time.
    StopRoutine("Jump_3");
    StartRoutine("Jump_3", Jump_3());
    return static_cast<float>(kJumpNob + 1);
}

engine::Routine Player33::Jump_3() {
    const float vol = volume;
    hopsLeft_ = kJumpNob;
    while (hopsLeft_ > 0) {
        World* w = world.Get();
        // An ended level drops the hops still to come.
        if (!Enabled() || (w && w->Decided())) break;
        if (!Jump(VolToJumpSpeed(vol), true)) {
            co_await engine::NextFixedStep{};
            continue;
        }
        co_await engine::Wait(level33::kHopGap);
        --hopsLeft_;
        co_await engine::NextFixedStep{};
    }
    hopsLeft_ = 0;
}

}  // namespace game
