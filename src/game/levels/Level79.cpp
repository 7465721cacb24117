#include "game/levels/Level79.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/render/WorldText.h"
#include "game/screens/World.h"

namespace game {

engine::Routine Player79::ThrowBun() {
    ShowNob(throwNo);
    // The scene checker refuses an empty list; a scene built at run time might still bring one.
    if (throw_obj.empty()) {
        engine::Log::Write("err: nothing to throw");
        co_return;
    }
    while (count < throwNo) {
        co_await engine::Wait(throwTime_inv);
        if (World* w = world.Get(); w && w->Decided()) co_return;
        const int a = engine::Random::Int(0, static_cast<int>(throw_obj.size()));
        if (!Throw(throw_obj[static_cast<size_t>(a)].Get()) || a == kUncounted) continue;
        ++count;
        ShowNob(throwNo - count);
    }
}

void Player79::ShowNob(int left) {
    if (engine::Node* nob = Need(kNob))
        if (auto* t = nob->GetComponent<engine::WorldText>()) t->text = std::to_string(left);
}

}  // namespace game
