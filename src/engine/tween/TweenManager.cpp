/*
 * Holds the top-level tweens and moves them once a frame. Callbacks may add or kill tweens at any
 * point, so a dead tween stays in its slot until Sweep takes it out, and Sweep does nothing while
 * an update is running. The bulk kill calls walk a snapshot instead of the list itself, then
 * sweep.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/tween/TweenCore.h"

namespace engine {
namespace {
// A nested tween is driven by its sequence, so here it counts as gone and is swept out just like a
// killed one.
bool Live(const TweenCore& t) {
    return !t.Killed() && !t.Nested();
}
}  // namespace

TweenManager::TweenManager(const Clock& clock) : clock_(clock) {}

TweenManager* TweenManager::Current() {
    Engine* e = Engine::Current();
    return e ? e->Service<TweenManager>() : nullptr;
}

TweenManager::~TweenManager() {
    // Move the list out first: a dying tween's callbacks must not find a half-freed list.
    auto doomed = std::move(tweens_);
    tweens_.clear();
    doomed.clear();
}

int64_t TweenManager::Frame() const {
    return clock_.FrameCount();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    tween->Register(this);
    tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float dt, float unscaledDt) {
    ++updating_;
    const int64_t frame = Frame();
    // Index loop: tweens made meanwhile are appended and wait for the next frame anyway.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // This copy keeps the tween alive through its own callbacks, and stays good when an Add
        // makes the vector reallocate.
        std::shared_ptr<TweenCore> t = tweens_[i];
        if (!Live(*t)) continue;
        if (t->LinkDead()) {
            t->Die();
            continue;
        }
        // A tween held at frame 120 is skipped in frame 120 and first moves in 121.
        if (t->HoldFrame() >= frame) continue;
        t->Advance(t->ignoreTimeScale ? unscaledDt : dt);
    }
    --updating_;
    Sweep();
}

void TweenManager::AfterUpdate(Engine&) {
    Update(clock_.DeltaTime(), clock_.UnscaledDeltaTime());
}

void TweenManager::SceneUnloaded(Engine&) {
    PurgeDead();
}

void TweenManager::Shutdown(Engine&) {
    KillAll(false);
}

std::vector<std::shared_ptr<TweenCore>> TweenManager::Snapshot() const {
    std::vector<std::shared_ptr<TweenCore>> out;
    for (const auto& t : tweens_)
        if (Live(*t)) out.push_back(t);
    return out;
}

void TweenManager::KillAll(bool complete) {
    for (auto& t : Snapshot()) t->Kill(complete);
    Sweep();
}

void TweenManager::PurgeDead() {
    for (auto& t : Snapshot())
        if (t->LinkDead()) t->Die();
    Sweep();
}

int TweenManager::Kill(const Node* node, bool complete) {
    if (!node) return 0;
    int n = 0;
    for (auto& t : Snapshot()) {
        // A callback run by an earlier Kill in this loop may have killed this one too, so it is
        // checked again and not counted twice.
        if (t->Killed() || !t->BelongsTo(node)) continue;
        ++n;
        t->Kill(complete);
    }
    Sweep();
    return n;
}

int TweenManager::KillById(std::string_view id, bool complete) {
    int n = 0;
    for (auto& t : Snapshot()) {
        if (t->Killed() || t->id != id) continue;
        ++n;
        t->Kill(complete);
    }
    Sweep();
    return n;
}

bool TweenManager::IsTweening(const Node* node) const {
    // A tween whose node has gone may still sit in the list until the next update or purge, so it
    // is ruled out here.
    return node && std::any_of(tweens_.begin(), tweens_.end(), [node](const auto& t) {
               return Live(*t) && !t->LinkDead() && t->BelongsTo(node);
           });
}

int TweenManager::Count() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return Live(*t); }));
}

void TweenManager::Sweep() {
    if (updating_) return;
    // The dead leave the list before they are freed: their destructors may reach back into the manager.
    std::vector<std::shared_ptr<TweenCore>> dead;
    // Stable, so the survivors keep advancing in the order they were added.
    auto keep = std::stable_partition(tweens_.begin(), tweens_.end(), [](const auto& t) { return Live(*t); });
    std::move(keep, tweens_.end(), std::back_inserter(dead));
    tweens_.erase(keep, tweens_.end());
    dead.clear();
}

}  // namespace engine
