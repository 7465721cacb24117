/*
 * Turns calls on a tween handle into changes to the core behind it, which the handle refers to
 * weakly. Options and controls go through Own, which turns away dead and nested tweens, so a chain
 * of setters on such a handle runs through without effect. Callback setters and state queries lock
 * the core directly and so work on nested tweens too. The static calls by node or id go to the
 * current TweenManager and answer 0 or false when there is none.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// The shared pointer returned keeps the core alive for the whole call, even if a callback run by
// it drops the other owners. A dead tween gives null silently; a nested one is logged.
std::shared_ptr<TweenCore> Tween::Own(const char* what) const {
    auto core = core_.lock();
    if (!core || core->Killed()) return nullptr;
    if (core->Nested()) {
        Log::Line("err: ", what, " on a tween inside a sequence: it follows its sequence");
        return nullptr;
    }
    return core;
}

Tween& Tween::SetEase(Ease ease) {
    // Also resets an amount or period set by an earlier call, so they don't carry over to the new
    // ease.
    return SetEase(ease, kEaseDefault, 0);
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (auto c = Own("SetEase")) {
        c->ease = ease;
        c->easeAmount = overshootOrAmplitude;
        c->easePeriod = period;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto c = Own("SetLoops")) {
        // The core tests for endless with loops < 0, so -5 is stored as -1, while 0 becomes 1 and
        // 3 stays 3.
        c->loops = loops < 0 ? -1 : std::max(loops, 1);
        c->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Written as a comparison, so a NaN ends up as 0 just like a negative delay.
    if (auto c = Own("SetDelay")) c->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto c = Own("SetRelative")) c->relative = relative;
    return *this;
}

Tween& Tween::From(bool relative) {
    auto c = Own("From");
    if (!c) return *this;
    // Start values are captured when the tween starts, so it is too late to swap the ends after
    // that.
    if (c->Started()) {
        Log::Write("err: From() on a tween that has already started");
    } else if (!c->MakeFrom(relative)) {
        Log::Write("err: From() has no meaning for this kind of tween");
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto c = Own("SetAutoKill")) c->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto c = Own("SetId")) c->id = std::move(id);
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto c = Own("SetIgnoreTimeScale")) c->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetLink(NodeRef node) {
    if (auto c = Own("SetLink")) {
        if (node)
            c->Link(node.Get());
        else
            c->Die();  // linked to a node that is already gone
    }
    return *this;
}

// Callbacks may be set on a tween inside a sequence: the sequence calls them as it plays it.
Tween& Tween::SetCallback(TweenCallback TweenCore::*member, TweenCallback fn) {
    auto c = core_.lock();
    // A later call replaces the earlier function. A killed tween has dropped its callbacks, and
    // storing a new one would keep whatever it captured alive for nothing.
    if (c && !c->Killed()) (*c).*member = std::move(fn);
    return *this;
}
Tween& Tween::OnStart(TweenCallback fn) {
    return SetCallback(&TweenCore::onStart, std::move(fn));
}
Tween& Tween::OnUpdate(TweenCallback fn) {
    return SetCallback(&TweenCore::onUpdate, std::move(fn));
}
Tween& Tween::OnStepComplete(TweenCallback fn) {
    return SetCallback(&TweenCore::onStepComplete, std::move(fn));
}
Tween& Tween::OnComplete(TweenCallback fn) {
    return SetCallback(&TweenCore::onComplete, std::move(fn));
}
Tween& Tween::OnKill(TweenCallback fn) {
    return SetCallback(&TweenCore::onKill, std::move(fn));
}

void Tween::Kill(bool complete) {
    if (auto c = Own("Kill")) c->Kill(complete);
}
void Tween::Complete() {
    if (auto c = Own("Complete")) c->Complete();
}
void Tween::Pause() {
    if (auto c = Own("Pause")) c->Pause();
}
void Tween::Play() {
    if (auto c = Own("Play")) c->Play();
}
void Tween::Restart() {
    if (auto c = Own("Restart")) c->Restart();
}
void Tween::Rewind() {
    if (auto c = Own("Rewind")) c->Rewind();
}
void Tween::Goto(float seconds, bool andPlay) {
    // Time counts from the end of the delay and across loops: with two loops of 1 s, 1.5 lands
    // halfway through the second.
    if (auto c = Own("Goto")) c->Goto(seconds, andPlay);
}

bool Tween::IsActive() const {
    auto c = core_.lock();
    return c && !c->Killed();
}

bool Tween::IsPlaying() const {
    auto c = core_.lock();
    return c && c->Playing();
}

bool Tween::IsComplete() const {
    auto c = core_.lock();
    // With auto-kill on, the core is killed right after OnComplete, and the answer is false from
    // then on.
    return c && !c->Killed() && c->IsComplete();
}

float Tween::Elapsed() const {
    auto c = core_.lock();
    return c ? static_cast<float>(c->Elapsed()) : 0.0f;
}

float Tween::Duration(bool includeLoops) const {
    auto c = core_.lock();
    if (!c) return 0;
    // The delay is in neither figure: three loops of 0.5 s after a 1 s delay give 1.5, or 0.5
    // without loops.
    return static_cast<float>(includeLoops ? c->TotalDuration() : c->duration);
}

int Tween::CompletedLoops() const {
    auto c = core_.lock();
    return c ? c->CompletedLoops() : 0;
}

int Tween::Kill(const Node* node, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->Kill(node, complete) : 0;
}

int Tween::KillById(std::string_view id, bool complete) {
    TweenManager* m = TweenManager::Current();
    return m ? m->KillById(id, complete) : 0;
}

bool Tween::IsTweening(const Node* node) {
    TweenManager* m = TweenManager::Current();
    return m && m->IsTweening(node);
}

}  // namespace engine
