/*
 * Turns loud voices into throws and counts where the lumps land. MaxVolDo calls ThrowShit, which
 * copies the template and leaves Release to let the copy fly; the copy's Shit130 then either
 * reports to AddShit or ends the level. The Win routine, started by IntoGame, watches the two
 * counts and calls ShitOverDo once both reach shitNo. That call is virtual, so a derived level can
 * go on from full buckets instead of winning.
 */
#include "game/levels/Level130.h"

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level130 {
// 75 degrees above the horizontal, to the right.
constexpr float kCos = 0.25881907f, kSin = 0.9659258f;
constexpr float kVolStep = 12;
// The wind-up must stay shorter than the pause: at 0.3 against 1, each lump has left his hand
// before the voice can start another throw.
constexpr float kWindUp = 0.3f, kThrowPause = 1;
constexpr float kSaidsAfter = 3;
constexpr float kWinEvery = 1;
}  // namespace level130

void Player130::Start() {
    // Both are found before Player129::Start, because that starts Flash, and a skipped intro goes
    // on to IntoGame, which needs buckets.
    shit_tp = Need(kShitTp);
    buckets = Need(kBuckets);
    Player129::Start();
    // His throwing faces are his own face, drawn or not.
    for (const engine::NodePath& p : {kHead0, kHead1}) Tool::ChangeSp(Need(p), initSprite);
}

engine::Routine Player130::Flash() {
    if (!BeginFlash("flash_130", true)) co_return;
    Tool::ShowSaid(Need(kSaid), kSaidTime);
    co_await engine::Wait(level130::kSaidsAfter);
    Node* saids = Need(kSaids);
    Tool::ShowSaids(saids, kSaidTime);
    co_await engine::Wait(SaidsTime(saids));
    co_await CloseIntro();
}

void Player130::IntoGame() {
    World* w = world.Get();
    if (!w) return;
    w->SetGState(GameState::playing);
    Tool::SetActive(Need(kShitMan), false);
    Tool::SetActive(buckets.Get(), true);
    // Following stops before the camera is placed, or it would be drawn back to the hero.
    w->isFollow = false;
    if (engine::Camera* c = engine::Camera::Main(*scene())) Tool::ChangeX(c->node(), kThrowCamX);
    StartRoutine("Win", Win());
}

// Looks once a second, so the end can come up to a second after the last lump. The test is >=,
// since a full bucket still counts further lumps.
engine::Routine Player130::Win() {
    for (;;) {
        co_await engine::Wait(level130::kWinEvery);
        if (shitNo_0 >= shitNo && shitNo_1 >= shitNo) {
            ShitOverDo();
            co_return;
        }
    }
}

void Player130::ShitOverDo() {
    if (World* w = world.Get()) w->End(EndType::win, win_str);
}

float Player130::MaxVolDo() {
    return ThrowShit();
}

// The division is cut to a whole number: 30 / 12 gives 2, hence speed 10. Anything below 24 gives
// 9, even silence.
float Player130::ThrowSpeed(float vol) {
    const int n = static_cast<int>(vol / level130::kVolStep);
    return n <= 1 ? 9.0f : n == 2 ? 10.0f : n == 3 ? 11.0f : 12.0f;
}

float Player130::ThrowShit() {
    World* w = world.Get();
    Node* tpl = shit_tp.Get();
    if (!w || w->Decided() || !tpl) return 0;
    const float speed = ThrowSpeed(volume);
    engine::Log::Line("speed=", speed);
    Node* lump = scene()->Instantiate(*tpl, tpl->Parent());
    lump->name = "shit";
    // In his hand until he lets go.
    if (auto* b = lump->GetComponent<engine::Body>()) b->simulated = false;
    lump->SetActive(true);
    ToHead(kHead1.Name());
    ToBody("body1");
    StartRoutine("Release", Release(NodeRef(lump), speed));
    return level130::kThrowPause;
}

engine::Routine Player130::Release(NodeRef lump, float speed) {
    co_await engine::Wait(level130::kWindUp);
    ToHead(kHead0.Name());
    ToBody("body0");
    if (!lump) co_return;
    if (auto* b = lump->GetComponent<engine::Body>()) {
        b->simulated = true;
        // At speed 9 this is about 2.3 across and 8.7 up.
        b->SetVelocity({speed * level130::kCos, speed * level130::kSin});
    }
}

int Player130::AddShit(const std::string& bucket) {
    // Any name but bucket0's counts for bucket1, so the caller must check the name first, as
    // Shit130 does.
    int& n = bucket == kBucket0.Name() ? shitNo_0 : shitNo_1;
    return ++n;
}

// --- Shit130

void Shit130::Start() {
    player = dynamic_cast<Player130*>(Globe::player.Get());
    if (!player) engine::Log::Write("err: the lump's hero is no Player130");
}

void Shit130::OnContactEnter(const engine::Contact& c) {
    World* w = Globe::world.Get();
    if (landed_ || !c.other || c.other->name != "ground" || !w || w->Decided()) return;
    // Set on the first landing of either kind, so one lump can neither count twice nor both score
    // and lose.
    landed_ = true;
    c.other->name += "_";
    w->End(EndType::lose, "");
}

void Shit130::OnTriggerEnter(const engine::Contact& c) {
    Player130* p = player.Get();
    Node* bucket = c.other;
    if (landed_ || !p || !bucket) return;
    if (bucket->name != Player130::kBucket0.Name() && bucket->name != Player130::kBucket1.Name()) return;
    landed_ = true;
    engine::Log::Write(bucket->name);
    // With shitNo at 4, lumps one to three vanish into the bucket; the fourth, and any after it,
    // stays.
    if (p->AddShit(bucket->name) < p->shitNo) {
        node()->Destroy();
        return;
    }
    // The bucket is full: this one stays on top.
    if (auto* b = node()->GetComponent<engine::Body>()) b->simulated = false;
    node()->SetParent(bucket);
}

}  // namespace game
