/*
 * Lets a grab take the food as well as the mouse, with the mouse checked first so that a catch
 * wins. Picking it up moves the game state to other and lowers the mouse's chance of coming.
 */
#include "game/levels/Level115.h"

#include "engine/core/Contact.h"
#include "game/core/GameState.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;

void Player115::OnTriggerEnter(const engine::Contact& c) {
    Player113::OnTriggerEnter(c);
    if (TakeInHands(c, kFood)) PickFood();
}

void Player115::PickFood() {
    World* w = world.Get();
    // Caught in the same grab: the catch stands.
    if (!w || w->Decided()) return;
    // GrabOver reads this after its wait and then calls no loss.
    pickUpOk = true;
    w->SetGState(GameState::other);
    ToHead(kHeadInit.Name());
    ToBody(kPickFood.Name());
    Node* pose = Need(kPickFood);
    if (Node* f = food.Get(); f && pose && pose->ChildCount() > 0) f->SetPosition(pose->Child(0)->Position());
    if (Mouse113* m = Mouse()) m->tension = kHeldTension;
}

}  // namespace game
