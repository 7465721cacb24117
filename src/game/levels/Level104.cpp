/*
 * Runs the race on foot and puts a question between reaching the railing and the result. PlayerWin
 * sets the state to end, which stops MuteDo and MinVolDo from acting, and starts FinishScene:
 * camera move, question, then the answer buttons. The listeners added in Start lead to Button,
 * which accepts one choice and starts Answer; only there, after the reply bubble, does World get
 * the win or loss.
 */
#include "game/levels/Level104.h"

#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/core/Game.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;

namespace level104 {
constexpr float kCamMove = 1, kAsking = 6, kRightSaid = 4, kWrongSaid = 2;
// The knife man stands this far right of the camera's middle while he asks.
constexpr float kCamLeftOfKnifeMan = 2;
}  // namespace level104

void Player104::Start() {
    Player101::Start();
    if (Node* bts = Need(kBts)) {
        engine::Ref<Player104> me(this);
        for (const auto& ch : bts->Children())
            if (auto* bt = ch->GetComponent<engine::Button>())
                bt->AddListener([me](Node* n) {
                    if (me) me->Button(n);
                });
    }
}

engine::Routine Player104::Flash() {
    Globe::strInfo = kLine;
    if (Node* run = Need(kRun)) pig_frame = run->GetComponent<FrameAnimation>();
    if (BeginIntro("flash104")) co_await engine::Wait(ShowIntroSaids(1));
    StartRace();
    // Outside release builds, showEndAn skips the race by calling PlayerWin as soon as it has
    // started.
    if (!Game::release && showEndAn) PlayerWin();
}

float Player104::MuteDo() {
    if (World* w = world.Get(); w && w->GState() != GameState::end) ToBody("stand");
    return 0;
}

float Player104::MinVolDo() {
    World* w = world.Get();
    if (!w || w->GState() == GameState::end) return 0;
    if (engine::Body* b = rig.Get()) b->SetVelocity({speed, 0});
    ToHead("init");
    ToBody("run");
    return 0;
}

float Player104::MaxVolDo() {
    // At the default speed of 4 the hop goes 3 forward and 4 up, a little slower than the run.
    if (engine::Body* b = rig.Get()) b->SetVelocity({speed - 1, 4});
    ToHead("jump");
    ToBody("jump");
    return 1;
}

void Player104::PlayerWin() {
    World* w = world.Get();
    if (!w || w->Decided()) return;
    // World::End is not called yet: the outcome stays open until Answer passes it on.
    w->SetGState(GameState::end);
    w->isFollow = false;
    StartRoutine("FinishScene", FinishScene());
}

engine::Routine Player104::FinishScene() {
    NodeRef knifeMan(Need(kKnifeMan));
    if (knifeMan) knifeMan->SetActive(true);
    engine::Camera* cam = engine::Camera::Main(*scene());
    // With the knife man at x 50 the camera slides to 48, leaving him 2 right of the middle.
    if (cam && knifeMan)
        engine::Tween::MoveX(NodeRef(cam->node()), knifeMan->Position().x - level104::kCamLeftOfKnifeMan,
                             level104::kCamMove);
    co_await engine::Wait(level104::kCamMove);
    Tool::ShowSaid(Need(kAsk), level104::kAsking);
    SoundManager::SoundEffects("szsn", 0.5f);
    co_await engine::Wait(level104::kAsking);
    // This comes 7 seconds after the finish began: 1 for the camera and 6 for the question.
    if (Node* bts = Need(kBts); bts && !answered_) bts->SetActive(true);
}

void Player104::Button(Node* tr) {
    if (!tr || answered_) return;
    // Set before the reply starts, so a second click cannot start another Answer with a different
    // result.
    answered_ = true;
    if (Node* panel = tr->Parent()) panel->SetActive(false);
    if (tr->name == kPigBt.Name())
        StartRoutine("Answer", Answer(NodeRef(Need(kRight)), level104::kRightSaid, EndType::win, kRightLine));
    else
        StartRoutine("Answer",
                     Answer(NodeRef(Need(kWrong)), level104::kWrongSaid, EndType::lose, kWrongLine));
}

// The line is taken by value because the coroutine still needs it after the wait, when a caller's
// string could be gone.
engine::Routine Player104::Answer(NodeRef said, float t, EndType type, std::string line) {
    Globe::strInfo = line;
    Tool::ShowSaid(said.Get(), t);
    co_await engine::Wait(t);
    if (World* w = world.Get()) w->End(type, line);
}

}  // namespace game
