/*
 * Plays the shower opening, then turns voice samples into pump strokes until the water returns or
 * the hero gives up. Start resolves the nodes and starts Flash, which starts the FreeDie timer
 * once play may begin. A stroke goes through ToBody_pump, which keeps pump_count, and then
 * WinTest; a silent sample zeroes the count. Levels 122 and 123 replace GetObj and Flash but still
 * get the water and the standing wash from Start.
 */
#include "game/levels/Level121.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameState.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level121 {
constexpr float kWaterStops = 3, kWashStops = 2, kSaidsAfter = 2, kWindowToSaids1 = 1.5f, kSaid1Time = 2;
constexpr float kPumpAfter = 1, kPlayAfter = 2;
// The water back: a moment later he washes at the pump, then under the shower, and the level is won.
constexpr float kPumpWash = 1, kStandWash = 3;

FrameAnimation* Anim(Node* n) {
    return n ? n->GetComponent<FrameAnimation>() : nullptr;
}
}  // namespace level121

void Player121::Start() {
    Player::Start();
    GetObj();
    washFrame_stand = level121::Anim(Need(kWashStand));
    water = Need(kWater);
    StartRoutine("Flash", Flash());
}

void Player121::GetObj() {
    kick_frame = level121::Anim(Need(kBodyPump));
    pump_frame = level121::Anim(Need(kPump));
    washFrame_pump = level121::Anim(Need(kPumpWash));
    // At the pump he keeps his own face, drawn or not.
    auto* at = Need(kPumpHead);
    auto* sr = at ? at->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sr) sr->sprite = initSprite;
}

// Taking the pump pose is also the count: true adds one stroke and false sets it to zero, so pass
// true just once per stroke.
void Player121::ToBody_pump(bool b) {
    ToHead(b ? kHeadNull.Name() : "init");
    ToBody(b ? kBodyPump.Name() : "stand");
    pump_count = b ? pump_count + 1 : 0;
    for (FrameAnimation* a : {pump_frame.Get(), kick_frame.Get()})
        if (a) a->isRun = b;
}

// A smaller t pumps faster; pump and leg get the same value to stay in step.
void Player121::SetPumpSpeed(float t) {
    for (FrameAnimation* a : {pump_frame.Get(), kick_frame.Get()})
        if (a) a->frameTime = t;
}

void Player121::OpenWater(bool open) {
    Tool::SetActive(water.Get(), open);
}

void Player121::Washing_stand(bool b) {
    FrameAnimation* a = washFrame_stand.Get();
    if (!a) return;
    // The suds show only while he scrubs.
    a->node()->SetActive(b);
    a->isRun = b;
}

void Player121::ShowerOff() {
    OpenWater(false);
    Washing_stand(false);
}

float Player121::MuteDo() {
    pump_count = 0;
    ToBody_pump(false);
    return 0.1f;
}

// The returned pace is also the wait until the next sample, so 50 unbroken strokes take about 10
// seconds when soft (0.2) and 5 when loud (0.1), well inside the 25-second limit.
float Player121::Stroke(float pace) {
    ToBody_pump(true);
    SetPumpSpeed(pace);
    WinTest();
    return pace;
}

void Player121::WinTest() {
    engine::Log::Line("count=", pump_count);
    World* w = world.Get();
    // The count can rise past pump_no and reach EndAfter again; when that refuses, neither the
    // water nor Washed is started.
    if (pump_count < pump_no || !w ||
        !w->EndAfter(level121::kPumpWash + level121::kStandWash, EndType::win, win_str))
        return;
    OpenWater(true);
    SoundManager::SoundEffects("ok", 0.5f);
    StartRoutine("Washed", Washed());
}

// The two waits, 1 and 3 seconds, add up to the 4 given to EndAfter, so the standing wash begins
// as the win falls due.
engine::Routine Player121::Washed() {
    co_await engine::Wait(level121::kPumpWash);
    if (FrameAnimation* a = washFrame_pump.Get()) {
        a->node()->SetActive(true);
        a->RePlay();
    }
    SoundManager::SoundEffects("wash_water", 0.2f);
    co_await engine::Wait(level121::kStandWash);
    ToBody_pump(false);
    Washing_stand(true);
}

// Leaves the state at flash: the caller must set playing when its own part is over. The fixed
// waits come to 8.5 seconds, with windowAfter and the bubbles on top.
engine::Routine Player121::ShowerIntro(float saidsEach, float windowAfter) {
    if (World* w = world.Get()) w->SetGState(GameState::flash);
    SoundManager::SoundEffects("wash_water", 0.2f);
    co_await engine::Wait(level121::kWaterStops);
    OpenWater(false);
    co_await engine::Wait(level121::kWashStops);
    Washing_stand(false);
    co_await engine::Wait(level121::kSaidsAfter);
    co_await ShowSaids_(NodeRef(Need(kSaids)), saidsEach, {});
    co_await engine::Wait(windowAfter);
    SoundManager::SoundEffects("window", 0.5f);
    co_await engine::Wait(level121::kWindowToSaids1);
    co_await ShowSaids_(NodeRef(Need(kSaids1)), level121::kSaid1Time, {});
    SoundManager::SoundEffects("window", 0.5f);
}

engine::Routine Player121::Flash() {
    if (Rms::GetSetRecond("flash_121") || showFlash) {
        co_await ShowerIntro(2, 0);
        co_await engine::Wait(level121::kPumpAfter);
        Tool::SetActive(Need(kPump), true);
        SoundManager::SoundEffects("de", 0.5f);
        co_await engine::Wait(level121::kPlayAfter);
        World* w = world.Get();
        // A level decided during the intro gets neither the playing state nor the give-up timer.
        if (!w || w->Decided()) co_return;
        w->SetGState(GameState::playing);
    } else {
        ShowerOff();
        Tool::SetActive(Need(kPump), true);
    }
    StartRoutine("FreeDie", FreeDie());
}

// No stroke extends the 25 seconds. A win begun at 24 seconds ends at 28, past the limit, hence
// the check before losing.
engine::Routine Player121::FreeDie() {
    co_await engine::Wait(kFreeDie);
    // A win already under way stands: its end screen comes when it is over.
    if (World* w = world.Get(); w && !w->Decided()) w->End(EndType::lose, kGaveUp);
}

}  // namespace game
