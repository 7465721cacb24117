/*
 * Turns shouts into flying hearts and settles what they lead to. MaxVolDo calls SendHeart, which
 * copies the template heart and lets the copy go; after the pose, HeartSent checks whether that
 * was the last one and calls SendOver, which derived levels replace with their own ending. Each
 * heart then acts alone through the names of the triggers it meets, while FreeDie counts the pause
 * between hearts. Endings are booked with the World first, and their show plays only if the
 * booking is accepted.
 */
#include "game/levels/Level73.h"

#include "engine/core/Contact.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/levels/Level75.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level73 {
constexpr float kPose = 0.2f;  // the "send" pose, and the pause before the voice is heard again
constexpr float kFade = 0.2f;
constexpr double kHeartLife = 6;  // seconds: far off the screen by then
constexpr float kFreeDieAfter = 5;
// The girl's walk over and the kiss.
constexpr float kWalk = 4, kBeforeKiss = 1, kAfterKiss = 0.5f;
}  // namespace level73

// --- Heart73

void Heart73::Move() {
    // The heart's lifetime counts from here, not from its creation. At the default speed of 5 it
    // covers 30 units in its 6 s.
    born_ = engine()->GetClock().Time();
    if (auto* b = node()->GetComponent<engine::Body>()) b->SetVelocity({speed, 0});
}

void Heart73::Update() {
    if (engine()->GetClock().Time() - born_ > level73::kHeartLife) node()->Destroy();
}

// The heart is marked spent at once, so it sets off nothing more during the 0.2 s fade. The
// callback runs before the node is destroyed.
void Heart73::FadeAway(std::function<void()> then) {
    spent_ = true;
    NodeRef self(node());
    Tween::Fade(self, 0, level73::kFade).OnComplete([self, then = std::move(then)] {
        if (then) then();
        if (self) self->Destroy();
    });
}

void Heart73::OnTriggerEnter(const engine::Contact& c) {
    Node* tri = c.other;
    if (!tri || spent_) return;
    const std::string& name = tri->name;
    // Received or cancelled out: these only end a heart, and look right even as the level ends.
    if (name == kStand) {
        FadeAway();
        return;
    }
    if (name == kGrayHeart) {
        SoundManager::SoundEffects("move", 0.5f);
        Tool::CloseTri(tri, 0);  // one heart for one grey heart
        NodeRef gray(tri);
        Tween::Fade(gray, 0, level73::kFade).OnComplete([gray] {
            if (gray) gray->Destroy();
        });
        FadeAway();
        return;
    }
    World* w = Globe::world.Get();
    if (!w || w->Decided()) return;
    if (name == kRainTri) {
        // Only a Player75 has rain to weaken; with another hero the heart just fades. At strength
        // 1 the change returns 0 and the trigger closes at once.
        auto* hero = dynamic_cast<Player75*>(Globe::player.Get());
        if (hero && hero->ChangeRain(-1) <= 0) Tool::CloseTri(tri, 0);
        FadeAway();
        Tool::CloseTri(tri, 0.3f);
    } else if (name == kStand1) {
        // The trigger's parent is what moves, as with the dinosaur of level 74, whose "stand" is
        // renamed to "stand1". The push waits for the fade, so the outcome is checked again first.
        NodeRef pushed(tri->Parent());
        FadeAway([pushed] {
            World* wr = Globe::world.Get();
            if (!pushed || !wr || wr->Decided()) return;
            pushed->SetPosition(pushed->Position().xy() + engine::Vec2{1, 0});
            SoundManager::SoundEffects("fu", 0.2f);
        });
    } else if (name == kWin) {
        Player* hero = Globe::player.Get();
        w->EndAfter(1, EndType::win, hero ? hero->win_str : "");
    }
}

// --- Player73

void Player73::Start() {
    Player::Start();
    heart_temp = Need(kHeart);
    // He never walks or jumps: his face follows the hearts, not his feet.
    autoHeadLook = false;
    if (freeDie_time > 0) StartFreeDie();
}

// With heartNo 60 the 60th shout still sends a heart and the 61st returns 0. The count goes up
// before OtherDo and HeartSent run, so both see this heart included.
float Player73::SendHeart() {
    if (!canSendHeart || heartNo_a >= heartNo) return 0;
    free_a = 0;
    ++heartNo_a;
    ToBody("send");
    ToHead("jump");
    if (Node* t = heart_temp.Get()) {
        if (Node* copy = scene()->Instantiate(*t, t->Parent())) {
            copy->SetActive(true);
            if (auto* h = copy->GetComponent<Heart73>()) h->Move();
        }
    }
    OtherDo();
    // The hero may be gone when the delay is over, so the callback holds a Ref and tests it.
    engine::Ref<Player73> self(this);
    Tool::ObjDelayDo(node(), level73::kPose, [self] {
        if (self) self->HeartSent();
    });
    return level73::kPose;
}

void Player73::HeartSent() {
    if (World* w = world.Get(); !w || w->Decided()) return;
    ToBody("stand");
    ToHead("init");
    // sentOver_ keeps SendOver to a single call, even if more than one HeartSent is still due when
    // the last heart leaves.
    if (heartNo_a >= heartNo && !sentOver_) {
        sentOver_ = true;
        SendOver();
    }
}

// The caller has already made the routine; if one of that name is running, the new one is dropped.
void Player73::StartOnce(std::string_view name, engine::Routine routine) {
    if (!RoutineRunning(name)) StartRoutine(std::string(name), std::move(routine));
}

// Counts physics steps, 50 to the second, and SendHeart sets the count back to 0. A freeDie_time
// of 5 loses at 250 steps. Counting starts after a 5 s wait, so a hero silent from the start has
// about 10 s.
engine::Routine Player73::FreeDie() {
    co_await engine::Wait(level73::kFreeDieAfter);
    for (;;) {
        World* w = world.Get();
        if (!w || w->Decided()) co_return;
        // Read every step: level 74 sets its own limit on the counter that runs.
        if (++free_a >= freeDie_time * 50) {
            w->End(EndType::lose, kWilted);
            co_return;
        }
        co_await engine::NextFixedStep{};
    }
}

// The win is booked 5.5 s ahead: 4 s of walk, 1 s of pause and 0.5 s after the kiss.
void Player73::SendOver() {
    World* w = world.Get();
    if (!w ||
        !w->EndAfter(level73::kWalk + level73::kBeforeKiss + level73::kAfterKiss, EndType::win, win_str))
        return;
    ToHead("jump");
    StartRoutine("SendOver", Kiss());
}

engine::Routine Player73::Kiss() {
    NodeRef sister(Need(kSister));
    if (!sister) co_return;
    Tween::MoveX(sister, node()->Position().x + 1, level73::kWalk).SetEase(engine::Ease::Linear);
    // Forty swings of 0.1 s last as long as the 4 s walk, and the even number brings her back
    // upright.
    Tween::Rotate(sister, -4, 0.1f).SetLoops(40, engine::LoopType::Yoyo);
    co_await engine::Wait(level73::kWalk + level73::kBeforeKiss);
    if (!sister) co_return;
    Tool::ChooseName(sister.Get(), "kiss", -1, "");
    SoundManager::SoundEffects("eat", 0.3f);
}

// --- Tip73

void Tip73::Start() {
    Tips::Start();
    StartRoutine("Send", Send());
}

engine::Routine Tip73::Send() {
    co_await engine::Wait(send_deTime);
    NodeRef body(Need(kManBody));
    NodeRef heart(Need(kHeart));
    if (!body || !heart) co_return;
    heart->SetActive(true);
    const engine::Vec2 start = heart->Position().xy();
    for (int i = 0; i < send_no; ++i) {
        if (!body || !heart) co_return;
        Tool::ChooseName(body.Get(), "send", -1, "");
        // The old flight must be stopped before the heart is put back, or it would go on moving
        // it.
        Tween::Kill(heart);
        heart->SetPosition(start);
        // One flight fills the whole round: at the default time_inv of 0.2, 4 units in 0.4 s, the
        // first half in the "send" pose and the second in "stand".
        Tween::MoveX(heart, start.x + 4, 2 * time_inv).SetEase(engine::Ease::Linear);
        co_await engine::Wait(time_inv);
        if (body) Tool::ChooseName(body.Get(), "stand", -1, "");
        co_await engine::Wait(time_inv);
    }
    if (heart) heart->SetActive(false);
}

}  // namespace game
