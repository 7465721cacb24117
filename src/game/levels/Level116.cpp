/*
 * Adds step counters to the held-food level. Until the hero walks, count runs towards giving the
 * food back; once he has walked and pickUpOk is set, count1 runs towards MouseHide. Walking sets
 * moved, which also picks the mouse's near distance.
 */
#include "game/levels/Level116.h"

#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;

namespace level116 {
constexpr float kRunTo = 5, kRunFor = 1;
constexpr float kStep = 0.02f;
}  // namespace level116

void Player116::Start() {
    Player115::Start();
    if (Node* f = food.Get()) food_box = f->GetComponent<engine::BoxCollider>();
    if (!food_box) engine::Log::Line("err: no box collider on ", kFood.path);
}

void Player116::PickFood() {
    Player115::PickFood();
    // Must follow the base call, which sets the tension to 5.
    if (Mouse113* m = Mouse()) m->tension = Mouse113::kAlwaysShy;
}

void Player116::FixedUpdate() {
    Player::FixedUpdate();
    if (action_state == 1) moved = true;
    Mouse113* m = Mouse();
    engine::Collider* box = food_box.Get();
    if (!m) return;
    if (moved) {
        m->playerStop_dis = kWalkedNear;
        if (box) box->SetEnabled(true);
        if (!pickUpOk) return;
        // Equality, not >=, so the hiding starts once: 1000 steps of 0.02 s are 20 s.
        if (++count1 == kHideAfter) MouseHide();
        return;
    }
    m->playerStop_dis = kStillNear;
    if (++count >= kFoodBackAfter && box && m->node()->Position().x > kFoodBackRightOf) box->SetEnabled(true);
}

void Player116::MouseHide() {
    World* w = world.Get();
    // The give-up line shows at the 1500th step.
    const float left = static_cast<float>(kGiveUpAfter - kHideAfter) * level116::kStep;
    // 500 steps remain, so the loss is set 10 s ahead.
    if (!w || !w->EndAfter(left, EndType::lose, "对不起，不上当了~")) return;
    Mouse113* m = Mouse();
    if (!m) return;
    // Without this the mouse's own steps would add to the tween.
    m->StopActs();
    Node* mn = m->node();
    const engine::Vec2 s = mn->LocalScale();
    mn->SetLocalScale({-s.x, s.y});
    engine::Tween::MoveX(engine::NodeRef(mn), level116::kRunTo, level116::kRunFor)
        .SetEase(engine::Ease::Linear);
    engine::Log::Write("hide mouse---------------------------------");
}

}  // namespace game
