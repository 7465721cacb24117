/*
 * Plays a level that is won by leaving the job alone and lost by finishing it. WaitToWin counts
 * down from the start; ToBulidDo stops it and runs EndChoose, which closes by opening a
 * three-button panel. OnChoose passes the press on: Eat loses, Over brings the panel back, and
 * going back returns control to the hero with a trigger armed that starts Loot, the other loss.
 * Each ending claims the result through World::EndAfter, giving the length of its closing scene,
 * and quits if refused.
 */
#include "game/levels/Level132.h"

#include "engine/core/Contact.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/Game.h"
#include "game/core/GameState.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level132 {
// The man sends him home: his words, then the stand, then the win.
constexpr float kStandAfter = 4, kWinAfter = 0.5f;
// The office: the man's words, his own, the man's question, the panel.
constexpr float kManGoes = 4, kSaids3After = 1, kManAgain = 4, kAskTime = 2;
constexpr float kOverBack = 4;
// Eating it: the closing picture, the flash, the burst, the end.
constexpr float kEatPicture = 9, kEatFlash = 5, kEatBurst = 0.5f, kEatEnd = 3;
// Robbed: the camera on the robber, his drop, the words, the picture, the flash, the call, the burst, the
// end.
constexpr float kCamAhead = 2.2f, kCamMove = 0.2f, kDrop = 0.3f;
constexpr float kLootFlash = 2, kLootCall = 2.5f, kLootBurst = 2, kLootEnd = 2;
// Lightning makes four passes of 0.1 s, 0.4 s in all, which fits inside the 0.5 s that Eat waits
// before the burst. An even number of Yoyo passes brings the backdrop back to its first colour.
constexpr float kFlashTime = 0.1f;
constexpr int kFlashLoops = 4;
}  // namespace level132

void Player132::Start() {
    if (Game::release) testEnd = testLoot = false;
    Player131::Start();
    man = Need(kMan);
    endChoose = Need(kEndChoose);
    engine::Ref<Player132> self(this);
    for (const engine::NodePath& p : {kBack, kEat, kOver})
        if (Node* bt = Need(p))
            if (auto* b = bt->GetComponent<engine::Button>())
                b->AddListener([self](Node* n) {
                    if (self) self->OnChoose(n);
                });
    StartRoutine("WaitToWin", WaitToWin());
    // This must follow the start of WaitToWin: ToBulidDo stops that routine by name, and in the
    // other order the countdown would run on through the office scene.
    if (testEnd) {
        node()->SetPosition(kTestEndAt);
        ToBulidDo();
    }
    if (testLoot) StartRoutine("Loot", Loot());
}

void Player132::ShowMan(bool b) {
    Tool::SetActive(man.Get(), b);
    OpenDoor(b, false);
}

engine::Routine Player132::WaitToWin() {
    co_await engine::Wait(static_cast<float>(waitTime));
    World* w = world.Get();
    // picked is tested when the wait is over, and before EndAfter, so a hero who took up the job
    // never claims the win. The claim is for 4 + 0.5 = 4.5 s: the man's words, then half a second
    // of standing.
    if (picked || !w || !w->EndAfter(level132::kStandAfter + level132::kWinAfter, EndType::win, win_str))
        co_return;
    if (Node* m = man.Get()) {
        m->SetPosition(kManAt);
        m->SetActive(true);
    }
    Tool::ShowSaids(Need(kSaids7), kSaidTime);
    co_await engine::Wait(level132::kStandAfter);
    ToHead("init");
    ToBody("stand");
}

void Player132::ToBulidDo() {
    // Nothing here starts the countdown again, so once the office is reached, waiting no longer
    // wins, even after OnChoose puts the state back to playing.
    StopRoutine("WaitToWin");
    StartRoutine("EndChoose", EndChoose());
}

engine::Routine Player132::EndChoose() {
    World* w = world.Get();
    if (!w) co_return;
    w->SetGState(GameState::other);
    StopWalkAnim();
    // The door and he both in view, and his words above him wherever he stopped.
    const engine::Vec2 at = node()->Position().xy();
    // Following goes off before the camera moves, or the two would pull against each other. The
    // camera's target is the midpoint: a door at x 10 and a hero at x 8 give 9.
    w->isFollow = false;
    if (engine::Camera* cam = engine::Camera::Main(*scene()); cam && door)
        Tween::MoveX(NodeRef(cam->node()), (door->Position().x + at.x) / 2, level132::kCamMove);
    if (Node* s3 = Need(kSaids3)) s3->SetPosition(at);
    ShowMan(true);
    Tool::ShowSaids(Need(kSaids2), kSaidTime);
    // Fixed waits pace the scene, since showing words doesn't hold the routine up: the man leaves
    // at 4 s, the hero speaks at 5, the man returns at 9 and the panel opens at 11.
    co_await engine::Wait(level132::kManGoes);
    ShowMan(false);
    co_await engine::Wait(level132::kSaids3After);
    Tool::ShowSaids(Need(kSaids3), kSaidTime);
    ToHead("jump");
    SoundManager::SoundEffects("ttt", 0.5f);
    co_await engine::Wait(level132::kManAgain);
    ShowMan(true);
    Tool::ShowSaid(Need(kSaid3), level132::kAskTime);
    co_await engine::Wait(level132::kAskTime);
    ShowMan(false);
    Tool::SetActive(endChoose.Get(), true);
}

void Player132::OnChoose(Node* tr) {
    World* w = world.Get();
    if (!tr || !w || w->Decided()) return;
    const std::string& name = tr->name;
    if (name == kBack.Name()) {
        w->SetGState(GameState::playing);
        w->isFollow = true;
        w->CamFollow(node(), -1);
        Tool::SetActive(Need(kBackTri), true);
        const engine::Vec2 s = node()->LocalScale();
        node()->SetLocalScale({-s.x, s.y});
        dir_x = -1;
        Tool::SetActive(endChoose.Get(), false);
    } else if (name == kEat.Name()) {
        StartRoutine("Eat", Eat());
        Tool::SetActive(endChoose.Get(), false);
    } else if (name == kOver.Name()) {
        StartRoutine("Over", Over());
        Tool::SetActive(endChoose.Get(), false);
    }
}

engine::Routine Player132::Over() {
    ShowMan(true);
    Tool::ShowSaids(Need(kSaids6), kSaidTime);
    co_await engine::Wait(level132::kOverBack);
    ShowMan(false);
    World* w = world.Get();
    // OnChoose hid the panel, so he needs it back to go on, and he may refuse any number of times.
    // A decided level keeps it hidden.
    if (w && !w->Decided()) Tool::SetActive(endChoose.Get(), true);
}

void Player132::ShowEndEat() {
    Node* e = Need(kEndEat);
    if (!e) return;
    // Over the whole screen, the buttons the level put up after it included.
    if (Node* p = e->Parent()) e->SetSiblingIndex(p->ChildCount() - 1);
    e->SetActive(true);
}

void Player132::Lightning() {
    SoundManager::SoundEffects("lighting", 0.5f);
    if (Node* bc = Need(kEndEatBc))
        Tween::ColorTo(NodeRef(bc), engine::Color{1, 1, 1, 1}, level132::kFlashTime)
            .SetLoops(level132::kFlashLoops, engine::LoopType::Yoyo);
}

engine::Routine Player132::Eat() {
    World* w = world.Get();
    const float closing =
        level132::kEatPicture + level132::kEatFlash + level132::kEatBurst + level132::kEatEnd;
    // The claim is 9 + 5 + 0.5 + 3 = 17.5 s, while the waits below come to 14.5, which leaves 3 s
    // for the burst to be seen. A wait added below must be added to the sum too.
    if (!w || !w->EndAfter(closing, EndType::lose, kBadEnd)) co_return;
    ToHead(kHead0.Name());
    ToBody(kKneel.Name());
    SoundManager::SoundEffects("sound0", 0.5f);
    co_await engine::Wait(level132::kEatPicture);
    ShowEndEat();
    SoundManager::SoundEffects("eat1", 0.5f);
    co_await engine::Wait(level132::kEatFlash);
    Lightning();
    co_await engine::Wait(level132::kEatBurst);
    Tool::SetActive(Need(kPongo), true);
}

void Player132::OnTriggerEnter(const engine::Contact& c) {
    Player129::OnTriggerEnter(c);
    if (CloseTrigger(c, kBackTri.Name())) StartRoutine("Loot", Loot());
}

engine::Routine Player132::Loot() {
    World* w = world.Get();
    if (!w || w->Decided()) co_return;
    w->SetGState(GameState::other);
    StopWalkAnim();
    Node* bad = Need(kBadMan);
    Node* bad1 = Need(kBadMan1);
    Node* saids4 = Need(kSaids4);
    Node* saids5 = Need(kSaids5);
    const float closing = level132::kCamMove + level132::kDrop + SaidsTime(saids4) + SaidsTime(saids5) +
                          level132::kLootFlash + level132::kLootCall + level132::kLootBurst +
                          level132::kLootEnd;
    // The lengths of the two speeches are part of the claim: with 4 s and 6 s of words it is 0.5 +
    // 10 + 8.5 = 19 s, and the last 2 s run on after the final wait.
    if (!w->EndAfter(closing, EndType::lose, kBadEnd)) co_return;
    w->isFollow = false;
    if (engine::Camera* cam = engine::Camera::Main(*scene()); cam && bad)
        Tween::MoveX(NodeRef(cam->node()), bad->Position().x + level132::kCamAhead, level132::kCamMove);
    co_await engine::Wait(level132::kCamMove);
    if (bad) {
        bad->SetActive(true);
        Tween::MoveY(NodeRef(bad), kBadManY, level132::kDrop).SetEase(engine::Ease::InSine);
    }
    co_await engine::Wait(level132::kDrop);
    SoundManager::SoundEffects("pa", 0.5f);
    Tool::ShowSaids(saids4, kSaidTime);
    co_await engine::Wait(SaidsTime(saids4));
    Tool::SetActive(bad1, true);
    Tool::ShowSaids(saids5, kSaidTime);
    co_await engine::Wait(SaidsTime(saids5));
    ShowEndEat();
    SoundManager::SoundEffects("find", 0.5f);
    co_await engine::Wait(level132::kLootFlash);
    Lightning();
    co_await engine::Wait(level132::kLootCall);
    SoundManager::SoundEffects("manCall2", 0.5f);
    co_await engine::Wait(level132::kLootBurst);
    Tool::SetActive(Need(kPongo), true);
}

}  // namespace game
