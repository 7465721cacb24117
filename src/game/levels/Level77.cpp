#include "game/levels/Level77.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "game/core/GameState.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;

namespace level77 {
constexpr float kThrowRise = 4;      // the upward speed of every throw
constexpr float kToppleSpeed = 120;  // degrees per second: a hit knocks him over backwards
constexpr float kGoneAfter = 0.5f;   // a bun that met him goes this long after
constexpr float kStepEvery = 0.5f;   // the intro's frames
constexpr float kIntroAfter = 1;     // the intro's first frame comes this long after the start
}  // namespace level77

void Player77::Start() {
    Player::Start();
    Flash();
    // The voice routine picks this up at its first step, half a second in.
    jumpMinVol = 20;
}

void Player77::Flash() {
    World* w = world.Get();
    if (Rms::GetRecord(kFlashRecord, -1) != -1 && !showFlash) {
        if (w) w->ShowHelpStr(2);
        StartRoutine("ThrowBun", ThrowBun());
        return;
    }
    if (w) w->SetGState(GameState::flash);
    Rms::Record(kFlashRecord, 1);
    Node* frames = Need(kFlash);
    const int n = frames ? frames->ChildCount() : 0;
    // The intro shows the player's own head.
    for (int i = 0; i < n; ++i) Tool::ChangeSp(frames->Child(i), initSprite);
    // On tweens, not routines: hiding the hero ends his routines.
    engine::Ref<Player77> me(this);
    NodeRef fr(frames);
    Tool::Delay_do(
        [me, fr, n] {
            if (!me) return;
            auto step = std::make_shared<int>(0);
            if (n > 0)
                Tool::RepeatDo(
                    [me, fr, step] {
                        if (!me) return;
                        const int i = (*step)++;
                        if (i == 0) me->node()->SetActive(false);
                        SoundManager::SoundEffects("fu", 0.5f);
                        Tool::ChooseName(fr.Get(), std::to_string(i), -1, "");
                        Log::Line("show i=", i);
                    },
                    level77::kStepEvery, n);
            Tool::Delay_do(
                [me] {
                    if (me) me->EndFlash();
                },
                level77::kStepEvery * static_cast<float>(n + 1));
        },
        level77::kIntroAfter);
}

void Player77::EndFlash() {
    node()->SetActive(true);
    if (Node* frames = Need(kFlash)) frames->SetActive(false);
    if (Node* said = Need(kSaid)) Tool::ShowSaid(said, 2);
    maxThrowTime = kMinThrowTime;
    // Hiding him ended his voice routine: he listens again, so the first play can be won like any other.
    if (World* w = world.Get(); w && !w->Decided()) w->SetGState(GameState::playing);
    StartVolDo();
    StartRoutine("ThrowBun", ThrowBun());
}

engine::Routine Player77::ThrowBun() {
    // After the intro the range is empty: the bun comes at the shortest wait.
    const int t =
        maxThrowTime > kMinThrowTime ? engine::Random::Int(kMinThrowTime, maxThrowTime) : kMinThrowTime;
    Log::Line("t=", t);
    co_await engine::Wait(t);
    if (World* w = world.Get(); w && w->Decided()) co_return;
    if (Throw(bun.Get())) ++count;
}

Node* Player77::Throw(Node* tpl) {
    if (!tpl) {
        Log::Write("err: nothing to throw");
        return nullptr;
    }
    Node* copy = scene()->Instantiate(*tpl, tpl->Parent());
    copy->name = tpl->name;
    copy->SetActive(true);
    if (auto* b = copy->GetComponent<engine::Body>()) b->SetVelocity({-bun_speed, level77::kThrowRise});
    return copy;
}

float Player77::Strike(const char* type, float pause) {
    keep_type = type;
    KeepBun();
    return pause;
}

void Player77::KeepBun() {
    ToBody(keep_type);
    SoundManager::SoundEffects(keep_type == "keep" ? "fu" : "gongfu", 0.5f);
    StartRoutine("KeepBun", PoseEnds());
}

engine::Routine Player77::PoseEnds() {
    co_await engine::Wait(kPoseTime);
    ToBody(kStand.Name());
    // Nothing counted was thrown since the last pose: he struck at thin air.
    if (World* w = world.Get(); w && count == count_ && !w->Decided())
        w->End(EndType::lose, "对不起，我神经了！");
    count_ = count;
}

void Player77::OnContactEnter(const engine::Contact& c) {
    Player::OnContactEnter(c);
    Node* obj = c.other;
    if (!obj || (obj->name != "bun0" && obj->name != "bun1")) return;
    const std::string name = obj->name;
    // Handled once, and gone soon after.
    obj->name += "_";
    NodeRef gone(obj);
    Tool::Delay_do(
        [gone] {
            if (gone) gone->Destroy();
        },
        level77::kGoneAfter);
    const float d = obj->Position().x - node()->Position().x;
    Log::Line("collision player dis=", d);
    World* w = world.Get();
    engine::Body* b = rig.Get();
    if (!w || !b || w->Decided()) return;
    if (d > (name == "bun0" ? 0.73f : 1.3f)) {
        // Stopped in front of him.
        b->freezeRotation = true;
        if (count < throwNo)
            node()->SetRotation(0);
        else
            w->EndAfter(1, EndType::win, win_str);
        return;
    }
    b->freezeRotation = false;
    b->SetAngularVelocity(level77::kToppleSpeed);
    StopVolDo();
    w->End(EndType::lose, HitLine(name));
}

std::string Player77::HitLine(const std::string& bun_name) const {
    if (keep_type.empty()) return "对不起，我傻b了！";
    // "bun0" is meant to be caught, "bun1" kicked.
    const bool rightPose = (bun_name == "bun0") == (keep_type == "keep");
    return rightPose ? "对不起，出手慢了！" : "对不起，出错了！";
}

}  // namespace game
