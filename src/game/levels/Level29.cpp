#include "game/levels/Level29.h"

#include <cmath>

#include "engine/core/Contact.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;

namespace level29 {
constexpr float kLevel = 0.1f;    // X apart below which the two count as side by side
constexpr float kCatchUp = 0.5f;  // walking speed given or taken to close the gap
constexpr float kFlipTime = 0.2f;
}  // namespace level29

// --- Player29

void Player29::Start() {
    Player::Start();
    walk_speed0 = walkSpeed;
}

void Player29::ChangeSpeed() {
    Player29_1* other = player1.Get();
    if (!other) return;
    const float dx = node()->Position().x - other->node()->Position().x;
    if (std::fabs(dx) > level29::kLevel)
        walkSpeed = dx > 0 ? walk_speed0 - level29::kCatchUp : walk_speed0 + level29::kCatchUp;
    else
        walkSpeed = walk_speed0;
}

float Player29::MuteDo() {
    ChangeSpeed();
    Walk();
    if (Player29_1* other = player1.Get()) other->Walk();
    return 0;
}

float Player29::MinVolDo() {
    Jump(VolToJumpSpeed(volume), false);
    return jumpWaitTime;
}

float Player29::MaxVolDo() {
    if (Player29_1* other = player1.Get()) other->Jump(VolToJumpSpeed(volume), false);
    return jumpWaitTime;
}

void Player29::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri || tri->name != kChange.Name()) return;
    if (Node* piece = tri->Parent())
        engine::Tween::MoveY(engine::NodeRef(piece), -tri->Position().y, level29::kFlipTime);
    Tool::CloseTri(tri, 0);
}

// --- Player29_1

void Player29_1::Awake() {
    // Not the meter's creation steps: no microphone of his own.
    startVolDo = false;
    InitData();
    // InitData made him the level's hero; the first one is, whoever woke last.
    Node* first = Need(kFirst);
    auto* hero = first ? first->GetComponent<Player>() : nullptr;
    if (!hero || hero == this) return;
    Globe::player = hero;
    // One level, one win line: the partner reaching a flag first wins it with the first hero's.
    if (win_str.empty()) win_str = hero->win_str;
}

void Player29_1::FixedUpdate() {
    // The level's end stops the first hero only: this one stops with him, with the outcome's face.
    if (World* w = world.Get(); w && !w->Enabled()) {
        ToHead(World::outcome.type == EndType::win ? "win" : "die");
        SetEnabled(false);
        return;
    }
    Player29::FixedUpdate();
}

}  // namespace game
