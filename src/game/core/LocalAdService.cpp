#include "game/core/LocalAdService.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneLoader.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace {

AdMode g_defaultMode = AdMode::Ready;

engine::Engine* Eng() {
    return engine::Engine::Current();
}

// Unscaled time, because the loading wait must go on while the time scale is 0.
double Now() {
    auto* e = Eng();
    return e ? e->GetClock().UnscaledTime() : 0.0;
}

void SetText(Node* root, std::string_view path, const std::string& text) {
    Node* n = root ? root->Find(path) : nullptr;
    if (auto* t = n ? n->GetComponent<engine::Text>() : nullptr) t->text = text;
}

const char* ResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Finished:
            return "finished";
        case ShowResult::Skipped:
            return "skipped";
        case ShowResult::Failed:
            break;
    }
    return "failed";
}

}  // namespace

// Must be owned by a shared_ptr: otherwise weak_from_this gives an empty pointer and the delayed
// callbacks do nothing.
struct LocalAdService::State : std::enable_shared_from_this<State> {
    AdMode mode = AdMode::Ready;
    AdListener* listener = nullptr;
    // Unscaled time from which IsReady may answer true.
    double readyAt = 0;
    std::string placement;  // the one showing; empty when none
    // Seconds left, written by the countdown tween and read by the card's label and by Close.
    float remaining = 0;
    float savedScale = 1;
    NodeRef card;
    Tween countdown, skipper;

    bool IsShowing() const { return !placement.empty(); }

    // Runs fn on the next frame, as a real service's notifications arrive; at once without an engine.
    void Later(std::function<void(State&)> fn) {
        if (!Eng()) return fn(*this);
        std::weak_ptr<State> weak = weak_from_this();
        Tween::Delay(0, [weak, fn] {
            if (auto s = weak.lock()) fn(*s);
        }).SetIgnoreTimeScale();
    }

    void Load() {
        // A load begun at 12 s makes the service ready at 13 s. IsReady compares times itself, so
        // the tween below serves only to send OnReady.
        readyAt = Now() + kLoadSeconds;
        if (mode == AdMode::Never || !Eng()) return;
        std::weak_ptr<State> weak = weak_from_this();
        Tween::Delay(kLoadSeconds, [weak] {
            auto s = weak.lock();
            if (s && s->listener && !s->IsShowing()) s->listener->OnReady("rewardedVideo");
        }).SetIgnoreTimeScale();
    }

    void Fail(const std::string& where, const std::string& why) {
        Log::Line("ad: ", where, " ", why);
        // The listener hears the error first and the failed finish second. It is looked up when
        // the callback runs, since it may have been cleared by then.
        Later([where, why](State& s) {
            if (!s.listener) return;
            s.listener->OnError(why);
            s.listener->OnFinish(where, ShowResult::Failed);
        });
    }

    // The game stands still under the card, and goes on at its own pace afterwards, stopped if it was.
    void Hold(bool starting) {
        auto* e = Eng();
        if (!e) return;
        engine::Clock& c = e->GetClock();
        // Whatever sets the time scale meanwhile (a scene that starts) is what comes back.
        if (starting || c.TimeScale() != 0) savedScale = c.TimeScale();
        // On starting, a scale of 0 is saved too, so a paused game stays paused afterwards. On
        // later ticks only a non-zero scale is saved: if a new scene sets 0.5 under the card, the
        // next tick keeps 0.5 for the end and stops the clock again.
        c.SetTimeScale(0);
    }

    void Release() {
        auto* e = Eng();
        // A scale that is no longer 0 was set by someone else since the last tick, and is left
        // alone.
        if (e && e->GetClock().TimeScale() == 0) e->GetClock().SetTimeScale(savedScale);
    }

    // The card lives in the active scene; should that scene go while the card shows, the next one gets it.
    void BuildCard() {
        auto* e = Eng();
        engine::Scene* s = e ? e->ActiveScene() : nullptr;
        Node* n = s ? engine::InstantiatePrefab(*s, "objs/ad_card", nullptr) : nullptr;
        // Without a scene or prefab the countdown still runs, and Tick tries again to build the
        // card.
        if (!n) return;
        // Stored before UpdateCount, which reaches the label through it.
        card = n;
        const bool rewarded = placement == "rewardedVideo";
        SetText(n, "card/sub", rewarded ? "看完就有奖励哦" : "休息一下，马上回来");
        UpdateCount();
        if (Node* close = n->Find("card/close"))
            if (auto* bt = close->GetComponent<engine::Button>()) {
                std::weak_ptr<State> weak = weak_from_this();
                bt->AddListener([weak](Node*) {
                    if (auto st = weak.lock()) st->Close();
                });
            }
        // These animations ignore the time scale because Hold has set it to 0, and they would
        // stand still otherwise.
        if (Node* c = n->Find("card")) {
            c->SetLocalScale({0.6f, 0.6f});
            Tween::Scale(NodeRef(c), 1, 0.3f).SetEase(engine::Ease::OutBack).SetIgnoreTimeScale();
        }
        if (Node* goods = n->Find("card/goods"))
            Tween::LocalMoveY(NodeRef(goods), goods->LocalPosition().y + 16, 0.45f)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetIgnoreTimeScale();
    }

    void UpdateCount() {
        // Rounds up, so 4.2 s left reads 5 and 0 appears only when the time has run out.
        SetText(card.Get(), "card/count/Text", std::to_string(static_cast<int>(std::ceil(remaining))));
    }

    void Tick() {
        if (!IsShowing()) return;
        Hold(false);
        if (!card) BuildCard();
        UpdateCount();
    }

    void Start(const std::string& where) {
        // placement and remaining come before BuildCard, which picks its caption from the one and
        // its first count from the other.
        placement = where;
        remaining = kShowSeconds;
        Log::Line("ad: shows ", where);
        Hold(true);
        BuildCard();
        if (listener) listener->OnStart(where);
        std::weak_ptr<State> weak = weak_from_this();
        countdown = Tween::To([weak] { return weak.expired() ? 0.0f : weak.lock()->remaining; },
                              [weak](float v) {
                                  if (auto s = weak.lock()) s->remaining = v;
                              },
                              0.0f, kShowSeconds)
                        .SetEase(engine::Ease::Linear)
                        .SetIgnoreTimeScale()
                        .OnUpdate([weak] {
                            if (auto s = weak.lock()) s->Tick();
                        })
                        .OnComplete([weak] {
                            if (auto s = weak.lock()) s->End(ShowResult::Finished);
                        });
        // The viewer leaves after 1 s of 5, with about 4 s remaining, so Close reports Skipped.
        if (mode == AdMode::Skip)
            skipper = Tween::Delay(kSkipAfter, [weak] {
                          if (auto s = weak.lock()) s->Close();
                      }).SetIgnoreTimeScale();
    }

    void Close() {
        if (!IsShowing()) return;
        End(remaining > 0 ? ShowResult::Skipped : ShowResult::Finished);
    }

    void End(ShowResult result) {
        if (!IsShowing()) return;
        // Copied because placement is cleared next, while the log and the listener still need the
        // name.
        const std::string where = placement;
        placement.clear();
        countdown.Kill();
        skipper.Kill();
        if (Node* n = card.Get()) n->Destroy();
        card = {};
        Release();
        Log::Line("ad: ", where, " ", ResultName(result));
        Load();
        // Told last, with the card gone, the clock released and the next load begun. A listener
        // that asks for another advertisement at once is refused as not ready.
        if (listener) listener->OnFinish(where, result);
    }
};

LocalAdService::LocalAdService(AdMode mode) : state_(std::make_shared<State>()) {
    state_->mode = mode;
}

LocalAdService::~LocalAdService() {
    // A card still up goes with the service, and the game runs on.
    if (state_->IsShowing()) {
        // Doesn't go through End, so no result is reported and no load starts. The listener may be
        // the owner now being destroyed: Ad's service_ member goes after its destructor body has
        // run.
        state_->countdown.Kill();
        state_->skipper.Kill();
        if (Node* n = state_->card.Get()) n->Destroy();
        state_->Release();
    }
}

std::optional<AdMode> LocalAdService::ParseMode(std::string_view text) {
    // These words match the --ads choices; for other text the app keeps the default mode.
    if (text == "ready") return AdMode::Ready;
    if (text == "never") return AdMode::Never;
    if (text == "skip") return AdMode::Skip;
    if (text == "fail") return AdMode::Fail;
    return std::nullopt;
}

void LocalAdService::SetDefaultMode(AdMode mode) {
    g_defaultMode = mode;
}

AdMode LocalAdService::DefaultMode() {
    return g_defaultMode;
}

std::unique_ptr<AdService> LocalAdService::Make() {
    return std::make_unique<LocalAdService>(g_defaultMode);
}

void LocalAdService::Initialize(const std::string& gameId, bool testMode) {
    Log::Line("ad: local service for game ", gameId, testMode ? " (test mode)" : "");
    // Starts the first load. Until this call readyAt is 0, which leaves no loading wait.
    state_->Load();
}

void LocalAdService::SetListener(AdListener* listener) {
    state_->listener = listener;
}

bool LocalAdService::IsReady(const std::string&) {
    // The placement is ignored: both share one load time and one card.
    const State& s = *state_;
    return s.mode != AdMode::Never && !s.IsShowing() && Eng() && Now() >= s.readyAt;
}

void LocalAdService::Show(const std::string& placement) {
    State& s = *state_;
    // Checked before IsReady, which is also false during a showing, so that the log gives the more
    // exact reason.
    if (s.IsShowing()) return s.Fail(placement, "can't show: another advertisement is showing");
    if (!IsReady(placement)) return s.Fail(placement, "can't show: not ready");
    if (s.mode == AdMode::Fail) {
        // A failed showing uses up the load as well, so the next request has to wait again.
        s.Load();
        return s.Fail(placement, "failed to play");
    }
    s.Start(placement);
}

AdMode LocalAdService::Mode() const {
    return state_->mode;
}

bool LocalAdService::Showing() const {
    return state_->IsShowing();
}

void LocalAdService::Close() {
    state_->Close();
}

}  // namespace game
