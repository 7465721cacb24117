#include "game/levels/Level83.h"

#include "engine/core/Node.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

void Player83::Start() {
    Player81::Start();
    sign = kSwinging;
}

void Player83::TimeUp() {
    // Counted from the ring, for this attempt, and only while he still hangs there: once he has let go,
    // the man's talk and a saving shout may well run past it.
    if (World* w = world.Get(); w && Hanging() && sign == kSwinging && !w->Decided())
        w->End(EndType::lose, "算了吧，挂几回了~");
    Player81::TimeUp();
}

void Player83::Win() {
    World* w = world.Get();
    if (!w || w->Decided()) return;
    sign = kTalking;
    // The voice acts again while the man talks.
    w->SetGState(GameState::playing);
    engine::Ref<Player83> me(this);
    Tool::ShowSaid(Need(kSaid3), 2, [me] {
        if (!me || me->sign != kTalking) return;
        me->sign = kTooLate;
        me->Die();
        if (World* wr = me->world.Get()) wr->EndAfter(1, EndType::lose, "别挂，先还我五毛q啊!");
    });
}

float Player83::MaxVolDo() {
    if (sign == kSwinging) return Player81::MaxVolDo();
    if (sign != kTalking) return 1;
    World* w = world.Get();
    if (!w || !w->EndAfter(1.5f, EndType::win, win_str)) return 1;
    sign = kSaved;
    ToBody("keep");
    node()->SetRotation(0);
    if (Node* man = Need(kMan)) {
        if (auto* b = man->GetComponent<engine::Body>()) b->simulated = false;
        engine::Tween::MoveX(NodeRef(man), 10, 1).SetRelative().SetEase(engine::Ease::Linear);
    }
    // Nothing more to hear.
    return 60;
}

}  // namespace game
