#include "game/levels/Level118.h"

#include "engine/base/Log.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level118 {
constexpr float kGuard = 1;  // he holds his guard up this long after a parry
// Knocked over: a moment later he topples backwards, the bubble, and the win.
constexpr float kTopple = 0.3f, kToppleTime = 0.3f, kWinAfter = 3;
constexpr float kToppleTo = -70;
constexpr engine::Vec2 kToppleBy{-0.5f, 0.2f};
constexpr float kSaidTime = 2;
}  // namespace level118

void Player118::ManKeep() {
    Pose(Man(), kKeep.Name());
    Sound_shield("dang", 0.5f);
    ++spitting_nob;
    engine::Log::Line("nob=", spitting_nob);
    World* w = world.Get();
    if (spitting_nob >= keepNo) {
        if (w && w->EndAfter(level118::kTopple + level118::kWinAfter, EndType::win, win_str)) {
            StillMan();
            StartRoutine("KnockedOver", KnockedOver());
        }
        return;
    }
    // The guard stays up a full second after the latest parry.
    StopRoutine("ManKeep");
    StartRoutine("ManKeep", StandAgain());
}

engine::Routine Player118::StandAgain() {
    co_await engine::Wait(level118::kGuard);
    World* w = world.Get();
    if (w && !w->Decided()) Pose(Man(), "stand");
}

engine::Routine Player118::KnockedOver() {
    co_await engine::Wait(level118::kTopple);
    NodeRef m(Man());
    if (!m) co_return;
    Tween::Rotate(m, level118::kToppleTo, level118::kToppleTime);
    Tween::Move(m, level118::kToppleBy, level118::kToppleTime).SetRelative();
    SoundManager::SoundEffects("fallDown", 0.5f);
    Tool::ShowSaid(Need(kSaid1), level118::kSaidTime);
}

}  // namespace game
