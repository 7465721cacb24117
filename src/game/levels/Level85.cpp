/*
 * Plays the tug-of-war between the hero and the snake, and the hint film that shows it. Voice
 * readings lead to walking, grabbing or letting go, and the hero's state decides which of these
 * may begin. Holding is a matter of parentage: while the snake is the hero's child his tween
 * carries it, until Eased hands it back to the world. The snake has its own tween, whose
 * completion loses the level, while the hero's tween steps watch for the snake, the drag target
 * and a decided level. The hint repeats the grab on its own man without using the hero's class.
 */
#include "game/levels/Level85.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/tween/SceneTween.h"
#include "engine/tween/Tween.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level85 {
constexpr float kNear = 1;
// He stops walking this far short of the snake's tail.
constexpr float kStopShort = 0.3f;
constexpr float kWalkBy = 10, kWalkFor = 5;
// Two thirds of a unit a second, a third of his walking speed: 4 units of dragging take 6 s.
constexpr float kDragBy = 10, kDragFor = 15;
constexpr float kGrabAfter = 0.1f;
constexpr float kStretch = 1.2f;
constexpr float kCrawlFor = 4;

// Held by the tail: the tip at his hand, the snake stretched a little.
void HoldAt(Node* snake, const Node* hand) {
    if (!snake || !hand) return;
    snake->SetPosition(hand->Position());
    // The x scale is set, not multiplied, so a second grab does not stretch the snake further.
    const engine::Vec2 s = snake->LocalScale();
    snake->SetLocalScale({kStretch, s.y});
}

// A sound of the snake's, unless it is gone by then.
void SoundLater(Node* snake, const char* clip, float vol, float after) {
    Tool::Delay_do(
        [ref = NodeRef(snake), clip, vol] {
            if (ref) SoundManager::SoundEffects(clip, vol);
        },
        after);
}
}  // namespace level85

// --- the hero

void Player85::Start() {
    Player::Start();
    if (World* w = world.Get()) {
        w->CamFollow(node(), 2.5f);
        w->isFollow = false;
    }
    snake = Need(kSnake);
    if (snake) snake_scr = snake->GetComponent<Snake85>();
    if (snake && !snake_scr) engine::Log::Line("err: no Snake85 on ", kSnake.path);
    hand = Need(kHand);
    if (Node* d = Need(kDrag)) drag_frame = d->GetComponent<FrameAnimation>();
    // The hooks choose his faces.
    autoHeadLook = false;
}

Snake85* Player85::Snake() const {
    return snake_scr.Get();
}

bool Player85::NearSnake() const {
    const Node* s = snake.Get();
    // Asked again at each voice reading, so a walking hero turns to grabbing as soon as he comes
    // within reach.
    return s && std::fabs(s->Position().x - node()->Position().x) <= level85::kNear;
}

float Player85::MuteDo() {
    Eased();
    return 0;
}

float Player85::MinVolDo() {
    VolDo();
    return 0;
}

float Player85::MaxVolDo() {
    VolDo();
    return 0;
}

void Player85::VolDo() {
    if (NearSnake())
        Drag();
    else
        ToWalk();
}

void Player85::ToWalk() {
    // Sound goes on arriving while he walks; without this test each reading would add another walk
    // on top.
    if (state == States::walk) return;
    ToBody("walk");
    ToHead("init");
    state = States::walk;
    engine::Ref<Player85> self(this);
    // The walk goes on through silence, until he is at the snake.
    Tween::MoveX(NodeRef(node()), level85::kWalkBy, level85::kWalkFor)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnUpdate([self] {
            if (self) self->OnWalkStep();
        });
}

void Player85::OnWalkStep() {
    const Node* s = snake.Get();
    // With the snake at x = 5 he stops once he is past 4.7, well inside the reach of NearSnake, so
    // the next sound makes him grab.
    if (s && node()->Position().x > s->Position().x - level85::kStopShort) Stand();
    // Comes after Stand so that the losing face replaces the neutral one it has just set.
    if (World* w = world.Get(); w && w->Decided()) toEndFace();
}

void Player85::Stand() {
    Tween::Kill(node());
    ToBody("stand");
    ToHead("init");
    state = States::stand;
}

// Unlike Stand this leaves state alone, so a walk ended here is not begun again by ToWalk.
void Player85::toEndFace() {
    Tween::Kill(node());
    ToBody("stand");
    ToHead("die");
}

void Player85::Drag() {
    if (state == States::drag || state == States::other) return;
    Snake85* s = Snake();
    if (!s) return;
    ToBody("drag");
    ToHead("jump");
    state = States::drag;
    Tween::Kill(node());
    // The crawl home must end before he takes hold, or its tween would pull against the hand.
    s->Stop(false);
    s->node()->SetParent(node());
    engine::Ref<Player85> self(this);
    Tool::Delay_do(
        [self] {
            // Silence within the 0.1 s leaves him standing and the pull is dropped. If he has
            // begun to walk by then, the parent test in PullBack stops it instead.
            if (self && self->state != States::stand) self->PullBack();
        },
        level85::kGrabAfter);
}

void Player85::PullBack() {
    Node* s = snake.Get();
    // Let go and taken again within the grab's moment: the later grab pulls.
    if (!s || s->Parent() != node()) return;
    level85::HoldAt(s, hand.Get());
    if (FrameAnimation* f = drag_frame.Get()) f->isRun = true;
    // Whatever still moves him is replaced, so two pulls never add up to double speed.
    Tween::Kill(node());
    engine::Ref<Player85> self(this);
    Tween::MoveX(NodeRef(node()), -level85::kDragBy, level85::kDragFor)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .OnUpdate([self] {
            if (self) self->OnDragStep();
        });
}

void Player85::OnDragStep() {
    if (World* w = world.Get(); w && w->Decided()) {
        toEndFace();
        return;
    }
    // Dragging goes leftwards, so the target is reached at or below dragTargetX.
    if (node()->Position().x > dragTargetX) return;
    // Ended before the routine starts, or the next step would find him past the target and start
    // it again.
    Tween::Kill(node());
    // A routine left from an earlier pull is dropped first, so a subclass that counts the hold
    // starts from zero.
    StopRoutine("DragOverDo");
    StartRoutine("DragOverDo", DragOverDo());
    engine::Log::Write("drag over");
}

void Player85::Eased() {
    // Makes this harmless to call at each silent reading: only a hero in mid-drag has something to
    // let go.
    if (state != States::drag) return;
    Stand();
    Snake85* s = Snake();
    if (!s) return;
    s->node()->SetParent(world_tr.Get());
    // Move would swap the attack pose for the walking one and cut the bite short.
    if (s->state != Snake85::States::attack) s->Move();
}

engine::Routine Player85::DragOverDo() {
    if (FrameAnimation* f = drag_frame.Get()) f->isRun = false;
    if (World* w = world.Get()) w->End(EndType::win, win_str);
    co_return;
}

// --- the snake

void Snake85::Start() {
    end_x = Tool::GetScreenBound('r') + 0.5f;
    world = Globe::world;
    // Must be read before the first grab, since HoldAt changes the scale and Move restores it from
    // here.
    sca0 = node()->LocalScale();
    Move();
}

void Snake85::Wriggle(bool on) {
    // Goes by position, not by name: the pose that carries the scene tween has to stay the first
    // child.
    Node* first = node()->ChildCount() > 0 ? node()->Child(0) : nullptr;
    auto* wriggle = first ? first->GetComponent<engine::SceneTween>() : nullptr;
    if (!wriggle) return;
    if (on)
        wriggle->Play();
    else
        wriggle->Pause();
}

void Snake85::Move() {
    state = States::move;
    Tool::ChooseName(node(), kWalk.Name(), -1, "");
    Wriggle(true);
    node()->SetLocalScale(sca0);
    engine::Ref<Snake85> self(this);
    // Four seconds home from wherever it is: let go near the edge, it crawls slower.
    Tween::MoveX(NodeRef(node()), end_x, level85::kCrawlFor).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (self) self->GoneHome();
    });
}

void Snake85::GoneHome() {
    if (World* w = world.Get()) w->End(EndType::lose, "对不起，让你回家了!");
}

// State and pose stay as they are, so a snake grabbed in mid-bite still counts as attacking when
// Eased asks.
void Snake85::Stop(bool sca) {
    Tween::Kill(node());
    Wriggle(sca);
}

void Snake85::Die() {
    state = States::die;
    // Without this a dead snake would crawl on and still reach home.
    Tween::Kill(node());
    Tool::ChooseName(node(), kDie.Name(), -1, "");
    level85::SoundLater(node(), "pa", 0.5f, 0.5f);
}

float Snake85::Attack() {
    state = States::attack;
    Tween::Kill(node());
    Node* pose = Tool::ChooseName(node(), kAttack.Name(), -1, "");
    auto* anim = pose ? pose->GetComponent<FrameAnimation>() : nullptr;
    if (!anim) engine::Log::Line("err: no bite animation on ", node()->Path());
    // The bite lands after three frames: at 0.1 s a frame that is 0.3 s. With no animation found,
    // the default frame time keeps the delay usable for the caller.
    const float t = 3 * (anim ? anim->frameTime : FrameAnimation{}.frameTime);
    if (anim) {
        // Rewound so that the three frames are counted from the first one, wherever the last bite
        // stopped.
        anim->SetFrame(0);
        anim->RePlay();
    }
    // Not bound to the snake's tweens: a grab during the bite must not silence it.
    level85::SoundLater(node(), "so", 0.2f, t);
    return t;
}

// --- the hint

void Tip85::Start() {
    Tips::Start();
    body = Need(kBody);
    snake = Need(kSnake);
    if (snake) snake_scr = snake->GetComponent<Snake85>();
    hand = Need(kHand);
    if (Node* d = Need(kDrag)) drag_frame = d->GetComponent<FrameAnimation>();
    StartRoutine("Run", Run());
}

engine::Routine Tip85::Run() {
    if (type != 0 && type != 3) co_return;
    Tool::ChooseName(body.Get(), "walk", -1, "");
    if (man) Tween::MoveX(man, 2, 3).SetEase(engine::Ease::Linear);
    // As long as the walk's tween, so the drag starts where the walk ends.
    co_await engine::Wait(3);
    if (type == 0) {
        co_await DragOver(2);
        co_return;
    }
    co_await DragOver(3);
    co_await engine::Wait(5);
    Snake85* s = snake_scr.Get();
    if (s) s->Attack();
    Tool::ChooseName(body.Get(), "stand", -1, "");
    // He lets go as he jumps, or the snake would fly off with him.
    if (snake && world) snake->SetParent(world.Get());
    // Speed 12 at 120 degrees, up and to the left.
    if (auto* b = man ? man->GetComponent<engine::Body>() : nullptr) b->SetVelocity({-6.000001f, 10.392304f});
    co_await engine::Wait(0.3);
    if (s) {
        // Move is called for its side effects, the walking pose and the unstretched scale; Stop
        // then ends the crawl at once, so the snake lies still and never gets home in the hint.
        s->Move();
        s->Stop(false);
    }
}

// Drags d units to the left at 1.5 s a unit, the hero's own pace: 3 units take 4.5 s. The caller
// resumes when the pull is over, with the snake still the man's child.
engine::Routine Tip85::DragOver(float d) {
    Node* m = man.Get();
    Snake85* s = snake_scr.Get();
    if (!m || !s) co_return;
    Tool::ChooseName(body.Get(), "drag", -1, "");
    Tween::Kill(m);
    s->Stop(false);
    s->node()->SetParent(m);
    co_await engine::Wait(0.1);
    level85::HoldAt(snake.Get(), hand.Get());
    if (FrameAnimation* f = drag_frame.Get()) f->isRun = true;
    if (man) Tween::MoveX(man, -d, 1.5f * d).SetRelative().SetEase(engine::Ease::Linear);
    co_await engine::Wait(1.5 * d);
    if (FrameAnimation* f = drag_frame.Get()) f->isRun = false;
}

}  // namespace game
