/*
 * Lets the stream dig pits and kills the ant when it walks over one that is deep enough. Pit70
 * sinks its node at each counted hit and adds up the depth; PitAnt looks every physics step for a
 * pit at the ant's x and calls Ant69::Die once that depth reaches the player's down_dis.
 */
#include "game/levels/Level70.h"

#include <charconv>

#include "engine/base/Log.h"
#include "game/core/Tool.h"

namespace game {

using engine::Node;

void Player70::Start() {
    Player69::Start();
    pits = Need(kPits);
    StartRoutine("PitAnt", PitAnt());
}

Node* Player70::getPitAtAnt() const {
    const Node* ant = ant_tr.Get();
    const Node* all = pits.Get();
    if (!ant || !all) return nullptr;
    // Pits are matched by x alone, so one is still found however far it has sunk.
    const float x = ant->Position().x;
    for (int i = 0; i < all->ChildCount(); ++i)
        if (Tool::FloatEqual(all->Child(i)->Position().x, x, 0.1f)) return all->Child(i);
    return nullptr;
}

engine::Routine Player70::PitAnt() {
    for (;;) {
        Ant69* ant = ActiveAnt();
        // Drowned by the stream meanwhile: it has died already.
        if (!ant || ant->Dead()) co_return;
        if (const Node* pit = getPitAtAnt()) {
            const auto* p = pit->GetComponent<Pit70>();
            if (p && p->down_dis >= down_dis) {
                ant->Die(down_dis);
                co_return;
            }
        }
        co_await engine::NextFixedStep{};
    }
}

// --- a pit

void Pit70::Start() {
    const std::string& n = node()->name;
    const auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), index);
    // A number followed by other characters gives no error, only an early end, so both are tested:
    // "3" is taken and "3a" is refused.
    if (ec != std::errc{} || end != n.data() + n.size()) {
        engine::Log::Line("err: pit name is not a number: ", n, "; it will not deepen");
        index = 0;
    }
}

void Pit70::OnParticleCollision(Node*) {
    if (!pit_b) return;
    pit_b = false;
    // The pit's number scales the step: pit 3 sinks three times as far per hit as pit 1, and index
    // 0 does not sink at all.
    const float d = y_inv * static_cast<float>(index);
    const engine::Vec3 at = node()->Position();
    node()->SetPosition(engine::Vec3{at.x, at.y - d, at.z});
    down_dis += d;
    StartRoutine("Rearm", Rearm());
}

engine::Routine Pit70::Rearm() {
    co_await engine::Wait(0.5);
    pit_b = true;
}

}  // namespace game
