/*
 * Switches off the hero's sprite renderers but leaves his nodes active, so voice and collisions
 * keep working; with or without the intro, he is hidden before StartRace.
 */
#include "game/levels/Level103.h"

#include "engine/render/SpriteRenderer.h"
#include "game/core/Globe.h"

namespace game {

using engine::Node;

void Player103::HideHero() {
    const auto hideSprite = [](Node* n) {
        if (auto* sr = n ? n->GetComponent<engine::SpriteRenderer>() : nullptr) sr->SetEnabled(false);
    };
    if (Node* h = head.Get())
        for (const auto& face : h->Children()) hideSprite(face.get());
    if (Node* stand = Need(kStand)) {
        hideSprite(stand);
        for (const auto& part : stand->Children()) hideSprite(part.get());
    }
}

engine::Routine Player103::Flash() {
    Globe::strInfo = kLine;
    if (!BeginIntro("flash103")) {
        HideHero();
        // SaidsThenPig brings the pig under him otherwise; without the intro it has to be placed
        // here.
        PigToX0();
        StartRace();
        co_return;
    }
    co_await SaidsThenPig();
    HideHero();
    co_await engine::Wait(1);
    StartRace();
}

}  // namespace game
