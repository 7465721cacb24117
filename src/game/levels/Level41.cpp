#include "game/levels/Level41.h"

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level41 {
// Where the middle of his box sits above his feet's node, upright: turning over mirrors it to below,
// and the node moves by twice this, so that his box stays where it was instead of sinking into the
// ground he stood on.
float BoxMiddle(const Node* head) {
    if (!head) return 0;
    const auto* box = head->GetComponent<engine::BoxCollider>();
    return head->LocalPosition().y + (box ? box->offset.y * head->LocalScale().y : 0);
}
}  // namespace level41

void Player41::FixedUpdate() {
    Player::FixedUpdate();
    World* w = world.Get();
    if (w && w->GState() != GameState::playing) return;
    Walk();
    volume = GetVolume();
    if (volume >= walkMinVol) ChangeDir();
    if (w && y_dir < 0 && node()->Position().y > kUpDieY) {
        w->End(EndType::lose, "");
        SoundManager::SoundEffects("fallDown", 0.5f);
    }
}

void Player41::ChangeDir() {
    if (AtGround() <= 0) return;
    Node* self = node();
    const float before = y_dir;
    y_dir = self->LocalScale().y > 0 ? -1.0f : 1.0f;
    if (engine::Body* b = rig.Get()) b->gravityScale = y_dir;
    self->SetLocalScale({1, y_dir});
    const engine::Vec3 p = self->Position();
    self->SetPosition(engine::Vec3{p.x, p.y + level41::BoxMiddle(head.Get()) * (before - y_dir), p.z});
}

void Player41::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri) return;
    if (tri->name == kMoveFlagTri.Name()) {
        if (Node* flag = Need(kFlag)) Tween::MoveY(NodeRef(flag), 2, 0.2f).SetRelative();
    } else if (tri->name == kMoveThornTri.Name()) {
        if (Node* thorn = Need(kMoveThorn)) Tween::MoveY(NodeRef(thorn), 1, 0.1f).SetRelative();
    } else if (tri->name == kStarTri.Name()) {
        if (Node* star = Need(kStar)) star->SetActive(false);
        if (Node* bar = Need(kMoveBar)) Tween::MoveY(NodeRef(bar), 1, 0.2f).SetRelative();
        SoundManager::SoundEffects("deng1", 0.5f);
    } else {
        return;
    }
    // Each fires once.
    Tool::CloseTri(tri, 0);
}

}  // namespace game
