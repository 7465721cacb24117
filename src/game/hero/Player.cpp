/*
 * Turns microphone loudness into walking and jumping and shows it on a meter. Awake looks up the
 * nodes and components and starts the voice routine, which samples the volume while the level is
 * playing and calls MuteDo, MinVolDo or MaxVolDo; what the hook returns is the number of seconds
 * to wait before sampling again. Walk and Jump set the body's velocity only when AtGround finds
 * ground, and that same probe sets the groundAngle they both use. The face and the meter are
 * refreshed on physics steps, independently of the routine.
 */
#include "game/hero/Player.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/screens/World.h"

namespace game {

using engine::Contact;
using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Vec2;
using engine::Wait;

namespace {
// Ground farther than this from a probe node counts as air.
constexpr float kProbeRay = 0.05f;
}  // namespace

void Player::Awake() {
    MicPhone::Awake();
    InitData();
    if (Game::release) {
        showFlash = false;
        test = false;
    }
}

void Player::Start() {
    MicPhone::Start();
    heardAt_ = engine()->GetClock().Time();
    // Only a starting value: GetStrInfo replaces it when the hero touches something with an
    // enabled StrInfo.
    if (!lose_str.empty()) Globe::strInfo = lose_str;
    if (!redo_str.empty()) Globe::endBtStr = redo_str;
}

void Player::InitData() {
    Node* self = node();
    rig = self->GetComponent<engine::Body>();
    head = Need(kHead);
    body_tr = Need(kBody);
    groundCheck = Need(kGroundCheck);
    if (groundCheck) {
        if (Node* l = groundCheck->Find("left")) l->SetLocalPosition(Vec2{-0.36f, 0});
        if (Node* r = groundCheck->Find("right")) r->SetLocalPosition(Vec2{0.36f, 0});
    }
    engine::Scene* s = scene();
    world_tr = Need(kWorld);
    if (world_tr) {
        world = world_tr->GetComponent<World>();
        grounds = Need(kGrounds);
    }
    canvas = Need(kCanvas);
    y_dir = self->LocalScale().y;
    // Both thresholds are overwritten here, so values set before Awake are lost; a level that
    // wants others must set them after InitData.
    walkMinVol = 1.2f;
    jumpMinVol = 8;
    Globe::player = this;
    engine::Vec3 p = self->LocalPosition();
    // Relative to the current z, so a second call would shift him by another 0.1.
    self->SetLocalPosition(engine::Vec3{p.x, p.y, p.z - 0.1f});
    SetHead();
    if (Node* v = s->Find("Canvas/mphone/vol_img")) vol_img = v->GetComponent<engine::Image>();
    if (startVolDo) StartVolDo();
}

engine::Body* Player::Rig() const {
    return rig.Get();
}

World* Player::GetWorld() const {
    return world.Get();
}

// --- movement

int Player::AtGround() {
    Node* gc = groundCheck.Get();
    if (!gc || gc->ChildCount() < 3) return 0;
    const Vec2 dir = y_dir > 0 ? Vec2{0, -1} : Vec2{0, 1};
    const uint32_t ground = engine::Layers::Mask({"Ground"});
    const auto probe = [&](int child) {
        return engine::Ray{gc->Child(child)->Position().xy(), dir, kProbeRay};
    };
    const engine::Ray rays[3] = {probe(0), probe(2), probe(1)};
    const auto hits = engine::Physics::Raycasts(*scene(), rays, ground);
    groundAngle = 0;
    // Only child 0 supplies the slope. The 0.1 keeps a rotation of 29.95 from being truncated to
    // 29: 30.05 becomes 30.
    if (hits[0] && groundAngEnalbe) groundAngle = static_cast<int>(hits[0]->node->Rotation() + 0.1f);
    const int count = (hits[0] ? 1 : 0) + (hits[1] ? 1 : 0) + (hits[2] ? 1 : 0);
    return count;
}

// Replaces the whole velocity, so the speed along the slope stays walkSpeed: at 3 on a 30 degree
// slope it is about (2.6, 1.5). In the air nothing is changed and he keeps his momentum.
void Player::Walk() {
    if (AtGround() == 0) return;
    engine::Body* b = rig.Get();
    if (!b) return;
    if (groundAngle != 0) {
        const float a = static_cast<float>(groundAngle) * engine::kDeg2Rad;
        b->SetVelocity({std::cos(a) * walkSpeed, std::sin(a) * walkSpeed});
    } else {
        b->SetVelocity({walkSpeed, 0});
    }
}

float Player::VolToJumpSpeed(float vol) const {
    if (!jumpSpeedVar) return minJumpSpeed;
    // With the default minimum of 7 and threshold of 8, loudness 20 gives 7 + 12 / 12 = 8, and the
    // cap of 12 is reached at 68. The clamp needs minJumpSpeed to be no more than 12.
    return std::clamp(minJumpSpeed + (vol - jumpMinVol) / 12.0f, minJumpSpeed, 12.0f);
}

bool Player::Jump(float speed, bool sound) {
    if (AtGround() == 0) return false;
    engine::Body* b = rig.Get();
    if (!b) return false;
    const float a = (jumpAng_ + static_cast<float>(groundAngle)) * engine::kDeg2Rad;
    // The slope is added to the jump angle: 70 degrees on flat ground at speed 7 gives about (2.4,
    // 6.6). y_dir turns the vertical part over for a hero whose y scale is negative.
    b->SetVelocity({std::cos(a) * speed, std::sin(a) * speed * y_dir});
    if (sound) SoundManager::SoundEffects("fly", 0.5f);
    return true;
}

float Player::MinVolDo() {
    Walk();
    return 0;
}

float Player::MaxVolDo() {
    // A jump that left the ground holds the routine for a second; one refused in the air returns
    // 0, so sampling goes on almost at once.
    return Jump(VolToJumpSpeed(volume), true) ? 1.0f : 0.0f;
}

float Player::MuteDo() {
    return 0;
}

void Player::StartVolDo() {
    StartRoutine("MinMaxVolDo", MinMaxVolDo());
}

void Player::StopVolDo() {
    StopRoutine("MinMaxVolDo");
}

// Samples, classifies and waits until the level ends. The thresholds have hysteresis: minVol0 and
// minVol1 are halved once walking or jumping has begun, so a voice that wavers around a threshold
// does not flicker between actions.
engine::Routine Player::MinMaxVolDo() {
    co_await Wait(0.5);
    minVol0 = walkMinVol;
    minVol1 = jumpMinVol;
    for (;;) {
        World* w = world.Get();
        // The world is looked up on each pass because it may go away during a wait; without one
        // the level counts as being played.
        const GameState state = w ? w->GState() : GameState::playing;
        if (state == GameState::end) co_return;
        if (state != GameState::playing) {
            co_await Wait(0.01);
            continue;
        }
        // Set by Sound_shield: no reading is taken until that time has passed.
        if (sound_time > 0) {
            co_await Wait(sound_time);
            sound_time = 0;
        }
        volume = GetVolume();
        if (volume >= walkMinVol) heardAt_ = engine()->GetClock().Time();
        if (volume < minVol0) {
            // Silence.
            openMaxVol = true;
            const float t = MuteDo();
            // Silence restores both full thresholds, so the next walk needs 1.2 again and the next
            // jump 8, by default.
            minVol1 = jumpMinVol;
            minVol0 = walkMinVol;
            if (t > 0) co_await Wait(t);
            co_await Wait(0.01);
            continue;
        }
        // The peak of three readings over 0.04 s, read on the physics steps, 0.02 s apart exactly: a wait of
        // 0.02 s ends on a frame, 0.033 s later at 60 Hz, and the hero answered a voice late.
        for (int k = 0; k < 2; ++k) {
            co_await engine::NextFixedStep{};
            const float r = GetVolume();
            if (r > volume) volume = r;
        }
        if (World* pw = world.Get(); pw && pw->priVol) Log::Line("max vol=", volume, ",min=", minVol0);
        if (volume < minVol1) {
            // Walk.
            openMaxVol = true;
            // Once walking, he goes on down to 0.6 by default, while a jump needs its full
            // threshold again.
            minVol0 = walkMinVol * 0.5f;
            minVol1 = jumpMinVol;
            const float t = MinVolDo();
            if (t > 0) co_await Wait(t);
            co_await Wait(0.01);
            continue;
        }
        if (jumpSpeedVar) {
            // Two more readings for a loudness-dependent jump.
            for (int k = 0; k < 2; ++k) {
                co_await engine::NextFixedStep{};
                const float r = GetVolume();
                if (r > volume) volume = r;
            }
        }
        // Jump.
        minVol1 = jumpMinVol * 0.5f;
        if (openMaxVol) {
            // Without maxVol_continuity one long shout gives one call of MaxVolDo; the voice must
            // drop to walking or silence to open it again.
            if (!maxVol_continuity) openMaxVol = false;
            const float t = MaxVolDo();
            if (t > 0) co_await Wait(t);
            co_await Wait(0.01);
        } else {
            co_await Wait(0.01);
        }
    }
}

double Player::QuietFor() const {
    return engine()->GetClock().Time() - heardAt_;
}

void Player::ShowVolImg() {
    engine::Image* img = vol_img.Get();
    if (!img) return;
    img->fillAmount = VolFill(volume);
    // The marks move only when a threshold has changed; the initial -1 values force the first
    // placement.
    if (marksFor_[0] != walkMinVol || marksFor_[1] != jumpMinVol) PlaceVolMarks();
}

void Player::PlaceVolMarks() {
    // Recorded before the checks below, so a scene without a meter bar does not repeat the lookup
    // on every step.
    marksFor_[0] = walkMinVol;
    marksFor_[1] = jumpMinVol;
    Node* bar = vol_img ? vol_img->node() : nullptr;
    auto* rt = bar ? bar->GetComponent<engine::RectTransform>() : nullptr;
    if (!rt || !bar->Parent()) return;
    // The fill reaches a mark exactly where the voice does what the mark says.
    const float h = rt->Size().y, bottom = bar->LocalPosition().y - h / 2;
    const auto place = [&](const char* name, float vol) {
        // The marks are looked up beside the bar, so its local coordinates apply to them. By
        // default walking sits at 1.2 / 16 = 0.075 of the height and jumping at half.
        if (Node* m = bar->Parent()->Find(name))
            m->SetLocalPosition(Vec2{m->LocalPosition().x, bottom + h * VolFill(vol)});
    };
    place("walk_mark", walkMinVol);
    place("jump_mark", jumpMinVol);
}

// An override has to call this one to keep the meter and the automatic face going.
void Player::FixedUpdate() {
    SetHeadLook();
    ShowVolImg();
}

void Player::OnAppFocus(bool focused) {
    if (!focused) return;
    Ad::insterAdTime0 = static_cast<float>(engine()->GetClock().Time());
    Log::Write("get focus true");
}

}  // namespace game
