/*
 * On waking, copies size into every BoxCollider and the SpriteRenderer of the node; a later change
 * to size does not reach them by itself.
 */
#include "game/hero/Ground.h"

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void Ground::Awake() {
    for (auto* box : node()->GetComponents<engine::BoxCollider>()) box->size = size;
    if (auto* sr = node()->GetComponent<engine::SpriteRenderer>()) sr->size = size;
}

}  // namespace game
