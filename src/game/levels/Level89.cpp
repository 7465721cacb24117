/*
 * Runs the gunman's scene from the opening bubbles to the verdict, and the flight of his bullets.
 * Start shows the bubbles and launches StartGame when they are over; StartGame opens the gun and
 * later reads shooted to choose the ending. The voice callbacks run beside it and meet it only
 * through open_gun and shooted, which is what lets subclasses replace StartGame and keep the
 * shooting.
 */
#include "game/levels/Level89.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Wait;

namespace level89 {
constexpr float kSaidsEach = 2;
constexpr engine::Vec2 kShot{15, 0};
// After a shot the voice is not heard for a moment: the gun's own bang must not fire it again.
constexpr float kReload = 0.8f;
constexpr float kSwingTo = 1.7f, kSwingFor = 0.3f;
}  // namespace level89

void Player89::Start() {
    Player::Start();
    // His faces are the script's: he stands still with his gun.
    autoHeadLook = false;
    shoot_gun = Need(kShootGun);
    smoke = Need(kSmoke);
    bullet_temple = Need(kBullet);
    if (World* w = world.Get()) w->CamFollow(node(), -1);
    engine::Ref<Player89> self(this);
    Tool::ShowSaids(Need(kSaids), level89::kSaidsEach, [self] {
        if (self) self->StartRoutine("StartGame", self->StartGame());
    });
}

float Player89::MuteDo() {
    maxVol_a = 0;
    return 0;
}

float Player89::MinVolDo() {
    maxVol_a = 0;
    return 0;
}

float Player89::MaxVolDo() {
    // A shout already going when the gun got ready fires nothing: it must stop and start again.
    if (!open_gun || maxVol_a != 0) {
        // Two loud readings before the gun is ready leave this at 2, and firing stays blocked
        // until a quieter reading puts it back to 0.
        ++maxVol_a;
        return 0;
    }
    Shoot();
    if (one_gun) open_gun = false;
    return level89::kReload;
}

void Player89::Shoot() {
    shooted = true;
    ToBody("shoot");
    // Two yoyo loops take the gun back by 0.1 and forward again in 0.1 s, so repeated shots do not
    // shift it.
    if (shoot_gun)
        Tween::LocalMoveX(shoot_gun, -0.1f, 0.05f).SetRelative().SetLoops(2, engine::LoopType::Yoyo);
    if (Node* temple = bullet_temple.Get()) {
        // The template stays where it is for the next shot; only the copy flies.
        Node* b = scene()->Instantiate(*temple, temple->Parent());
        b->name = kBullet.Name();
        b->SetActive(true);
        if (auto* body = b->GetComponent<engine::Body>()) body->SetVelocity(level89::kShot);
    }
    SoundManager::SoundEffects("gun", 0.1f);
}

void Player89::Win() {
    Tool::SetActive(smoke.Get(), false);
    if (World* w = world.Get()) w->End(EndType::win, win_str);
}

Node* Player89::Camera() const {
    auto* cam = engine::Camera::Main(*scene());
    return cam ? cam->node() : nullptr;
}

engine::Routine Player89::StartGame() {
    engine::Log::Write("start game");
    if (World* w = world.Get()) w->isFollow = false;
    engine::Ref<Player89> self(this);
    Tween::MoveX(Camera(), level89::kSwingTo, level89::kSwingFor).OnComplete([self] {
        if (self) self->open_gun = true;
    });
    // Counted from the start of the swing, which takes 0.3 s before the gun is ready: the default
    // 2 s leave about 1.7 s to fire.
    co_await Wait(endTime);
    // Having fired is enough; whether the bullet hit is not asked.
    if (!shooted) {
        if (World* w = world.Get()) w->End(EndType::lose, "");
        co_return;
    }
    co_await Wait(1);
    Tween::MoveX(Camera(), 0, level89::kSwingFor);
    co_await Wait(0.5);
    Tool::ShowSaid(Need(kSaid1), 2);
    ToBody("stand");
    co_await Wait(2.5);
    Win();
}

// --- the bullet

void Bullet89::OnContactEnter(const engine::Contact& c) {
    node()->Destroy();
    Node* other = c.other;
    if (!other) return;
    if (other->name == "hitMan") {
        // "hitMan" becomes "hitMan_", which neither branch matches, so a second bullet cannot
        // strike him before he is removed.
        other->name += "_";
        Tool::ChooseName(other, "stand", -1, "");
        // Knocked out of his walk, not fighting it.
        Tween::Kill(other);
        // The push lasts as long as the delay below, so he vanishes as it ends.
        Tween::MoveX(NodeRef(other), 1, 0.2f).SetRelative();
        Tool::ObjDelayDo(other, 0.2f, [ref = NodeRef(other)] {
            if (ref) ref->Destroy();
        });
    } else if (other->name == "man") {
        other->name += "_";
        engine::Log::Line("destroy obj=", node()->name);
        Tool::ObjDelayDo(other, 1, [ref = NodeRef(other)] {
            if (ref) ref->Destroy();
        });
    }
}

}  // namespace game
