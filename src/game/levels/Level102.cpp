#include "game/levels/Level102.h"

#include "engine/tween/Tween.h"
#include "game/hero/FrameAnimation.h"

namespace game {

using engine::Node;

engine::Routine Player102::Flash() {
    if (Node* lift = Need(kLift)) pig_frame = lift->GetComponent<FrameAnimation>();
    const auto lifted = [this] {
        Node* p = pig.Get();
        return p ? engine::Vec3{kLiftedAt.x, kLiftedAt.y, p->LocalPosition().z} : kLiftedAt;
    };
    if (!BeginIntro("flash102")) {
        ToBody("lift");
        if (pig) pig->SetLocalPosition(lifted());
        StartRace();
        co_return;
    }
    co_await SaidsThenPig();
    // Up to where a later try starts him: the intro and the skipped intro end alike.
    if (pig) engine::Tween::LocalMoveY(pig, kLiftedAt.y, 0.1f);
    co_await engine::Wait(0.1);
    ToBody("lift");
    co_await engine::Wait(1);
    StartRace();
}

}  // namespace game
