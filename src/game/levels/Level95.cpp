/*
 * Adds two trigger spots to the grass level. The talk spot ends her watching for good and holds
 * the said state until the bubbles are through; the win spot books a win after a delay. The
 * distance win of Player93 keeps running beside them and may come first.
 */
#include "game/levels/Level95.h"

#include "engine/core/Contact.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level95 {
constexpr float kBeforeTalk = 0.5f;
constexpr float kSaidTime = 2;
constexpr float kBeforeWin = 2;
}  // namespace level95

void Player95::OnTriggerEnter(const engine::Contact& c) {
    Player94::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri) return;
    if (tri->name == kTalk) {
        // Lying in the grass he has nothing to say; the spot waits for him.
        if (isFall()) return;
        Talk(tri);
        Tool::CloseTri(tri, 0);
    } else if (tri->name == kWinSpot) {
        WinSpot();
        Tool::CloseTri(tri, 0);
    }
}

void Player95::Talk(Node* tri) {
    World* w = world.Get();
    if (!w || w->Decided()) return;
    w->SetGState(GameState::said);
    // Has to come before the smile: it puts her in the stand pose, and a running GirlWatch would
    // soon do so too.
    StopWatching();
    // Talking, she smiles at him: no longer on her guard.
    Tool::ChooseName(girl.Get(), kGirlSmile.Name(), -1, "");
    StartRoutine("Talking", Talking(NodeRef(tri)));
}

engine::Routine Player95::Talking(NodeRef bubbles) {
    co_await engine::Wait(level95::kBeforeTalk);
    co_await ShowSaids_(bubbles, level95::kSaidTime, {});
    World* w = world.Get();
    // A fall during the talk sets the state to end, which must not be turned back into playing.
    if (w && w->GState() == GameState::said) w->SetGState(GameState::playing);
}

void Player95::WinSpot() {
    engine::Ref<Player95> self(this);
    Tool::ObjDelayDo(node(), level95::kBeforeWin, [self] {
        World* w = self ? self->world.Get() : nullptr;
        // Tested after the 2 s wait, so tipping over meanwhile costs him this win; otherwise it
        // comes 4 s after entry.
        if (!w || self->isFall()) return;
        Node* said = self->Need(kSaid);
        if (!w->EndAfter(level95::kSaidTime, EndType::win, self->win_str)) return;
        Tool::ShowSaid(said, level95::kSaidTime);
    });
}

}  // namespace game
