#include "game/hero/Player.h"

#include <chrono>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/EndImg.h"
#include "game/screens/StrInfo.h"
#include "game/screens/World.h"

namespace game {

using engine::Contact;
using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Vec2;
using engine::Wait;

namespace {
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

void Player::InitData() {
    Node* self = node();
    rig = self->GetComponent<engine::Body>();
    head = self->Find("head");
    body_tr = self->Find("body");
    groundCheck = self->Find("groundCheck");
    if (groundCheck) {
        if (Node* l = groundCheck->Find("left")) l->SetLocalPosition(Vec2{-0.36f, 0});
        if (Node* r = groundCheck->Find("right")) r->SetLocalPosition(Vec2{0.36f, 0});
    }
    engine::Scene* s = scene();
    world_tr = s->Find("world");
    if (world_tr) {
        world = world_tr->GetComponent<World>();
        grounds = world_tr->Find("grounds");
    }
    canvas = s->Find("Canvas");
    y_dir = self->LocalScale().y;
    walkMinVol = 1.2f;
    jumpMinVol = 8;
    Globe::player = this;
    engine::Vec3 p = self->LocalPosition();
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
    engine::Scene& s = *scene();
    auto cast = [&](int child) {
        return engine::Physics::Raycast(s, gc->Child(child)->Position().xy(), dir, kProbeRay, ground);
    };
    groundAngle = 0;
    int count = 0;
    if (auto hit = cast(0)) {
        ++count;
        if (groundAngEnalbe) groundAngle = static_cast<int>(hit->node->Rotation() + 0.1f);
    }
    if (cast(2)) ++count;
    if (cast(1)) ++count;
    return count;
}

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
    return std::clamp(minJumpSpeed + (vol - jumpMinVol) / 12.0f, minJumpSpeed, 12.0f);
}

bool Player::Jump(float speed, bool sound) {
    if (AtGround() == 0) return false;
    engine::Body* b = rig.Get();
    if (!b) return false;
    const float a = (jumpAng_ + static_cast<float>(groundAngle)) * engine::kDeg2Rad;
    b->SetVelocity({std::cos(a) * speed, std::sin(a) * speed * y_dir});
    if (sound) SoundManager::SoundEffects("fly", 0.5f);
    return true;
}

float Player::MinVolDo() {
    Walk();
    return 0;
}

float Player::MaxVolDo() {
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

engine::Routine Player::MinMaxVolDo() {
    co_await Wait(0.5);
    minVol0 = walkMinVol;
    minVol1 = jumpMinVol;
    for (;;) {
        World* w = world.Get();
        const GameState state = w ? w->GState() : GameState::playing;
        if (state == GameState::end) co_return;
        if (state != GameState::playing) {
            co_await Wait(0.01);
            continue;
        }
        if (sound_time > 0) {
            co_await Wait(sound_time);
            sound_time = 0;
        }
        volume = GetVolume();
        if (volume < minVol0) {
            // Silence.
            openMaxVol = true;
            const float t = MuteDo();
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
            if (!maxVol_continuity) openMaxVol = false;
            const float t = MaxVolDo();
            if (t > 0) co_await Wait(t);
            co_await Wait(0.01);
        } else {
            co_await Wait(0.01);
        }
    }
}

void Player::ShowVolImg() {
    if (engine::Image* img = vol_img.Get()) img->fillAmount = volume / (jumpMinVol * 2);
}

void Player::FixedUpdate() {
    SetHeadLook();
    ShowVolImg();
}

void Player::OnAppFocus(bool focused) {
    if (!focused) return;
    Ad::insterAdTime0 = static_cast<float>(engine()->GetClock().Time());
    Log::Write("get focus true");
}

// --- looks and speech

void Player::SetHead() {
    Node* h = head.Get();
    if (!h) return;
    const auto started = std::chrono::steady_clock::now();
    if (Tool::HeadFolder() <= 0) {
        if (Node* init = h->Find("init"))
            if (auto* sr = init->GetComponent<engine::SpriteRenderer>()) initSprite = sr->sprite;
        return;
    }
    for (const auto& child : h->Children()) {
        if (auto* anim = child->GetComponent<FrameAnimation>()) {
            for (size_t i = 0; i < anim->frames.size(); ++i)
                anim->frames[i] = Tool::GetHeadSprite(child->name + std::to_string(i));
            if (auto* sr = child->GetComponent<engine::SpriteRenderer>(); sr && !anim->frames.empty())
                sr->sprite = anim->frames[0];
        } else {
            Tool::SetHeadSprite(child.get(), child->name);
        }
    }
    if (Node* init = h->Find("init"))
        if (auto* sr = init->GetComponent<engine::SpriteRenderer>()) initSprite = sr->sprite;
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Log::Line("IO加载", secs);
}

void Player::ToHead(std::string_view key) {
    Tool::ChooseName(head.Get(), key, -1, "");
}

void Player::ToBody(std::string_view name, float t, std::string_view name0) {
    Tool::ChooseName(body_tr.Get(), name, t, name0);
}

void Player::PlayerSaid(Node* said, int type, float time, Callback func) {
    if (!said) return;
    const engine::Vec3 p = node()->Position();
    said->SetPosition(engine::Vec3{p.x + static_cast<float>(type) * 0.5f, p.y + 0.5f, said->Position().z});
    Tool::ShowSaid(said, time, std::move(func));
}

void Player::SetHeadLook() {
    if (!autoHeadLook || !groundCheck) return;
    engine::Body* b = rig.Get();
    if (!b) return;
    const int g = AtGround();
    const Vec2 v = b->Velocity();
    std::string_view face;
    if (g > 0) {
        face = v.x > 0.2f ? "walk" : (g == 3 ? "init" : "alarm");
    } else if (v.y > 0.5f || v.y < -0.1f) {
        face = "jump";
    } else {
        // Stuck in the air (caught on a corner): nudge once if nothing moves for a second.
        if (bug0 && v.Length() < 0.01f) {
            bug0 = false;
            NodeRef self(node());
            engine::Ref<engine::Body> body(b);
            engine::Ref<Player> me(this);
            Tool::Delay_do(
                [self, body, me] {
                    if (!self || !body || !me) return;
                    if (body->Velocity().Length() < 0.001f) {
                        self->Translate(Vec2{0.01f, 0});
                        me->bug0 = true;
                    }
                },
                1);
        }
        return;
    }
    ToHead(face);
}

void Player::SwitchDo(const std::string& switch_name) {
    (void)switch_name;
}

void Player::Sound_de(const std::string& path, float de) {
    SoundManager::SoundEffectsDelay(path, de);
}

void Player::Sound_shield(const std::string& path, float t) {
    SoundManager::SoundEffects(path, 0.5f);
    sound_time = t;
}

void Player::GetStrInfo(Node* col) {
    if (!col) return;
    if (auto* info = col->GetComponent<StrInfo>()) Globe::strInfo = info->str;
}

void Player::GetEndImgPath(Node* col) {
    if (!col) return;
    if (auto* img = col->GetComponent<EndImg>()) Globe::img_name = img->img_path;
}

void Player::EndLevel(int type, const std::string& line) {
    if (World* w = world.Get()) w->End(type, line);
}

engine::Routine Player::ShowSaids_(NodeRef said_parent, float t, Callback func) {
    if (!said_parent) co_return;
    const int n = said_parent->ChildCount();
    for (int i = 0; i < n; ++i) {
        Node* parent = said_parent.Get();
        if (!parent) co_return;
        NodeRef child(parent->Child(i));
        if (child) child->SetActive(true);
        co_await Wait(t);
        if (child) child->SetActive(false);
    }
    if (func) {
        co_await Wait(0.3);
        func();
    }
}

// --- contacts

void Player::OnContactEnter(const Contact& c) {
    Node* other = c.other;
    if (!other) return;
    GetStrInfo(other);
    GetEndImgPath(other);
    if (other->tag == "die") {
        EndLevel(0, "");
    } else if (other->tag == "die_hide") {
        if (auto* sr = other->GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(true);
        EndLevel(0, "");
    } else if (other->tag == "win") {
        EndLevel(1, win_str);
    }
}

void Player::OnTriggerEnter(const Contact& c) {
    Node* tri = c.other;
    if (!tri) return;
    GetStrInfo(tri);
    GetEndImgPath(tri);
    if (tri->tag == "die") {
        EndLevel(0, "");
        return;
    }
    if (tri->tag == "win") EndLevel(1, win_str);
    if (tri->tag == "groundDown") {
        tri->SetActive(false);
        if (groundDown_sound) Sound_shield("accident", 1);
        return;
    }
    if (tri->name == "switch1" || tri->name == "switch2" || tri->name == "switch") {
        const std::string name = tri->name;
        tri->SetLocalScale({-1, 1});
        SoundManager::SoundEffects("de", 0.5f);
        NodeRef lever(tri);
        Tool::Delay_do(
            [lever] {
                if (lever) lever->SetActive(false);
            },
            0.2f);
        SwitchDo(name);
        tri->name += "_";
    }
}

}  // namespace game
