/*
 * A turret shooter run by three cooperating types. Player25 polls the loudness on each physics
 * step and, when loud enough, clones a bullet from its template; World25 clones viruses on a timer
 * and records them in sent_. A bullet that touches something asks the world through VirusOf
 * whether it belongs to a recorded virus, and only then stains, destroys and perhaps wins.
 * Movement is by tweens, and delayed steps hold references they check before use.
 */
#include "game/levels/Level25.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/Tool.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Vec2;

namespace level25 {
constexpr float kReload = 0.3f;
constexpr float kRecoil = 0.1f, kRecoilTime = 0.1f;
constexpr float kMuzzle = 0.5f;  // from the gun's pivot to where a bullet appears
constexpr float kPulse = 0.6f, kPulseTime = 0.1f;
constexpr float kStainFade = 0.1f, kStainFadeTime = 5;
}  // namespace level25

// --- Player25

void Player25::Start() {
    Player::Start();
    bullet0 = Need(kBulletTemplate);
    // Must be read at rest, before any shot: each recoil is measured from it.
    if (Node* gun = Need(kGun)) gunY_ = gun->LocalPosition().y;
    Spin(speed);
    StopVolDo();  // the loudness is read on every physics step instead
}

void Player25::Spin(float degPerSecond) {
    if (engine::Body* b = rig.Get()) b->SetAngularVelocity(degPerSecond);
}

float Player25::Spin() const {
    engine::Body* b = rig.Get();
    return b ? b->AngularVelocity() : 0;
}

// While reloading, the loudness isn't read here, so volume keeps the value that fired the last
// shot.
void Player25::FixedUpdate() {
    if (canShoot) {
        volume = GetVolume();
        if (volume >= jumpMinVol) {
            Spin(0);
            Shoot();
            Reload(level25::kReload, speed);
        }
    }
    ShowVolImg();
}

void Player25::Reload(float t, float spin) {
    canShoot = false;
    // A checked reference, because the turret may be gone when the delay runs out.
    engine::Ref<Player25> self(this);
    Tool::ObjDelayDo(node(), t, [self, spin] {
        if (!self) return;
        self->canShoot = true;
        // A decided level keeps the turret where it ended.
        if (World* w = self->world.Get(); spin != 0 && w && !w->Decided()) self->Spin(spin);
    });
}

void Player25::Shoot() {
    Node* gun = Need(kGun);
    if (gun) {
        NodeRef g(gun);
        // A shot during an earlier recoil would otherwise start from a displaced gun, which would
        // creep further with each one.
        Tween::Kill(g);
        gun->SetLocalPosition(Vec2{gun->LocalPosition().x, gunY_});
        Tween::LocalMoveY(g, gunY_ + level25::kRecoil, level25::kRecoilTime)
            .SetLoops(2, engine::LoopType::Yoyo);
    }
    Node* t = bullet0.Get();
    Node* copy = t ? scene()->Instantiate(*t, t->Parent()) : nullptr;
    if (!copy) return;
    copy->SetActive(true);
    // Angles count from the X axis while the gun is drawn pointing up: at rotation 0 the bullet
    // leaves at 90 degrees.
    const float a = node()->Rotation() + 90;
    const Vec2 from = gun ? gun->Position().xy() : node()->Position().xy();
    if (auto* b = copy->GetComponent<Bullet>()) b->Shoot(Tool::GetPosition(from, a, level25::kMuzzle), a);
}

// --- Bullet

void Bullet::Shoot(Vec2 start_pt, float ang) {
    Node* self = node();
    self->SetPosition(start_pt);
    self->SetRotation(ang - 90);  // drawn pointing up
    NodeRef ref(self);
    // 8 units in 2 s, a steady 4 units per second.
    Tween::Move(ref, Tool::GetPosition(start_pt, ang, kRange), kFlight).SetEase(engine::Ease::Linear);
    // The bullet may have been destroyed by a hit already, hence the check.
    Tool::ObjDelayDo(self, kFlight, [ref] {
        if (ref) ref->Destroy();
    });
}

void Bullet::OnTriggerEnter(const engine::Contact& c) {
    // Only a virus: the hero, the ground, the stains and the other bullets are no targets, and tearing any
    // of them down would break the level.
    auto* w = dynamic_cast<World25*>(Globe::world.Get());
    // The collider touched may be a child such as the flag; this gives the whole virus.
    Node* virus = w ? w->VirusOf(c.other) : nullptr;
    if (!virus) return;
    // The stain and the flag test both need the virus, so they come before its destruction.
    Stain(virus->Position().xy());
    Player* hero = Globe::player.Get();
    if (hero) hero->Sound_shield("pa", 0.2f);
    if (Node* flag = virus->Find("flag"); flag && flag->ActiveSelf()) {
        w->End(EndType::win, hero ? hero->win_str : "");
        Tool::CloseTri(node(), 0);
    }
    // Without ownDestroy the bullet carries on and can hit further viruses.
    if (ownDestroy) node()->Destroy();
    virus->Destroy();
}

void Bullet::Stain(Vec2 at) {
    Node* mode = Need(kStainMode);
    Node* stain = mode ? scene()->Instantiate(*mode, mode->Parent()) : nullptr;
    if (!stain) return;
    stain->SetActive(true);
    stain->SetPosition(at);
    const float s = engine::Random::Float(0.7f, 1.5f);
    stain->SetLocalScale({s, s});
    stain->SetRotation(static_cast<float>(engine::Random::Int(0, 360)));
    Tween::Fade(NodeRef(stain), level25::kStainFade, level25::kStainFadeTime);
}

// --- World25

void World25::Start() {
    World::Start();
    // A virus without a flag could never end the level as its last one.
    std::erase_if(viruss, [](const NodeRef& v) {
        if (v && v->Find("flag")) return false;
        if (v) Log::Write("err: virus " + v->Path() + " has no flag");
        return true;
    });
    if (viruss.empty()) {
        Log::Write("err: World25 has no virus to send");
        return;
    }
    StartRoutine("SendViruses", SendViruses());
}

// The target is read once, before the first wait. With virusNo 3, viruses come at 2, 4 and 6 s.
engine::Routine World25::SendViruses() {
    Node* hero = PlayerNode();
    const Vec2 p = hero ? hero->Position().xy() : Vec2{};
    // The routine outlives the level's end (disabling a behaviour leaves its routines running): it must stop
    // with the level, not only after the last virus.
    for (int count = 0; count < virusNo;) {
        if (Decided()) co_return;
        co_await engine::Wait(kEvery);
        // Checked again because the level can be decided during the wait.
        if (Decided()) co_return;
        Node* virus = SendVirus(p);
        if (++count == virusNo && virus)
            if (Node* flag = virus->Find("flag")) flag->SetActive(true);
    }
}

Node* World25::SendVirus(Vec2 to) {
    // The upper bound is exclusive, so the index stays inside the list, which Start has made sure
    // isn't empty.
    const NodeRef& t = viruss[static_cast<size_t>(engine::Random::Int(0, static_cast<int>(viruss.size())))];
    Node* virus = t ? scene()->Instantiate(*t, t->Parent()) : nullptr;
    if (!virus) return nullptr;
    const float d = static_cast<float>(engine::Random::Int(kNearest, kFarthest + 1));
    const float a = static_cast<float>(engine::Random::Int(0, 360));
    // A point d units from the world's origin: a = 90, d = 5 gives (0, 5).
    virus->SetPosition(Vec2{std::cos(a * engine::kDeg2Rad), std::sin(a * engine::kDeg2Rad)} * d);
    // Turns its local up to point outward, away from the origin.
    virus->SetRotation(a - 90);
    virus->SetActive(true);
    NodeRef ref(virus);
    Tween::Move(ref, to, kTravel).SetEase(engine::Ease::Linear);
    // Swings between its own scale and 0.6, 0.1 s each way.
    Tween::Scale(ref, Vec2{level25::kPulse, level25::kPulse}, level25::kPulseTime)
        .SetLoops(-1, engine::LoopType::Yoyo);
    // Without this entry bullets would fly through it.
    sent_.push_back(ref);
    return virus;
}

// Climbs from n through its parents and returns the first node found in sent_.
Node* World25::VirusOf(Node* n) const {
    for (; n; n = n->Parent())
        for (const NodeRef& v : sent_)
            if (v == n) return n;
    return nullptr;
}

}  // namespace game
