/*
 * Runs a race in which the hero rides a pig against another runner to the railing's x. Flash plays
 * the intro once, or jumps to its final pose, and then StartRace lets the voice routine work and
 * sends the rival off. Loudness drives the pig through the three hooks inherited from Player.
 * FixedUpdate detects the hero's arrival, ManRan the rival's, and Crash ends the race on a stone
 * or grass; the game state decides which of them still counts.
 */
#include "game/levels/Level101.h"

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "game/core/GameState.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/FrameAnimation.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Vec3;

namespace level101 {
// Where the gun (in his hand, on the riding pose) and the hat (on his head) sit.
constexpr Vec3 kGunAt{0.27f, 0.08f, -0.5f}, kHatAt{0, 0.93f, -0.5f};
// After the last bubble, a moment before the hat flies.
constexpr float kAfterSaids = 1;
constexpr float kTumble = -360;  // degrees a second
}  // namespace level101

void Player101::Start() {
    Player::Start();
    pig = Need(kPig);
    man = Need(kMan);
    if (Node* railing = Need(kRailing)) end_x = railing->Position().x;
    if (pig) pig_frame = pig->GetComponent<FrameAnimation>();
    engine::Log::Write("get pig_frame");
    // The hooks below choose the face themselves, and the automatic look would overwrite it on the
    // next physics step.
    autoHeadLook = false;
    // Comes last, because the intro uses the pig and the rival found above.
    StartRoutine("Flash", Flash());
}

// Returns true when the intro should play: the record is not there yet, or showFlash forces it.
// The flash state keeps the voice routine idle meanwhile.
bool Player101::BeginIntro(const char* record) {
    if (Rms::GetRecord(record, -1) != -1 && !showFlash) return false;
    // Written at the start, so an intro that is left halfway counts as seen.
    Rms::Record(record, 1);
    if (World* w = world.Get()) w->SetGState(GameState::flash);
    return true;
}

float Player101::ShowIntroSaids(float each) {
    Node* saids = Need(kSaids);
    if (!saids) return 0;
    Tool::ShowSaids(saids, each);
    // The time all the bubbles take together, for the caller to wait: four at 2 s give 8. Without
    // bubbles it is 0.
    return each * static_cast<float>(saids->ChildCount());
}

engine::Routine Player101::SaidsThenPig() {
    co_await engine::Wait(ShowIntroSaids(1));
    SoundManager::SoundEffects("pigCall", 0.5f);
    if (pig) Tween::LocalMoveX(pig, 0, 0.5f);
    co_await engine::Wait(0.5);
}

void Player101::StartRace() {
    // The state must be playing before the rival runs, since ManRan counts his arrival as a loss
    // only in that state.
    if (World* w = world.Get()) w->SetGState(GameState::playing);
    if (Node* go = Need(kGo)) go->SetActive(true);
    intoGame();
}

void Player101::PigToX0() {
    if (Node* p = pig.Get()) p->SetLocalPosition(Vec3{0, p->LocalPosition().y, p->LocalPosition().z});
}

engine::Routine Player101::Flash() {
    NodeRef hat(Need(kHat)), gun(Need(kGun));
    if (!BeginIntro("flash101")) {
        // The skipped intro must leave the same pose as the played one: riding, the pig at x 0,
        // gun and hat in their places.
        ToBody("ride");
        PigToX0();
        if (gun) gun->SetLocalPosition(level101::kGunAt);
        if (hat) hat->SetLocalPosition(level101::kHatAt);
        StartRace();
        co_return;
    }
    // However many bubbles the scene has, the hat waits for the last one.
    co_await engine::Wait(ShowIntroSaids(2) + level101::kAfterSaids);

    if (hat) {
        // 1440 degrees are four full turns, done in the half second of the jump.
        Tween::LocalRotate(hat, 1440, 0.5f, engine::RotateMode::Literal);
        Tween::LocalJump(hat, {level101::kHatAt.x, level101::kHatAt.y}, 1, 1, 0.5f).OnComplete([hat] {
            SoundManager::SoundEffects("fu", 0.5f);
            // The jump is given only x and y, so the exact place, z included, is set at the end.
            if (hat) hat->SetLocalPosition(level101::kHatAt);
        });
    }
    co_await engine::Wait(0.5);
    Tool::ShowSaid(Need(kIntroSaid), 2);
    co_await engine::Wait(2);

    SoundManager::SoundEffects("pigCall", 0.5f);
    engine::Ref<Player101> me(this);
    if (pig)
        Tween::LocalMoveX(pig, 0, 0.5f).OnComplete([me] {
            // He mounts only when the pig has arrived.
            if (me) me->ToBody("ride");
        });
    co_await engine::Wait(0.5);

    if (gun) {
        Tween::LocalRotate(gun, 1440, 0.5f, engine::RotateMode::Add);
        Tween::LocalJump(gun, {level101::kGunAt.x, level101::kGunAt.y}, 1, 1, 0.5f).OnComplete([gun] {
            SoundManager::SoundEffects("de", 0.5f);
            if (gun) gun->SetLocalPosition(level101::kGunAt);
        });
    }
    co_await engine::Wait(1);

    if (World* w = world.Get()) w->ShowHelpStr(2);
    StartRace();
}

void Player101::intoGame() {
    if (!man) return;
    engine::Ref<Player101> me(this);
    // The target lies 2 beyond the finish, so he crosses the line still running instead of easing
    // to a stop on it.
    Tween::MoveX(man, end_x + 2, sprite_time).SetEase(engine::Ease::InOutSine).OnUpdate([me] {
        if (me) me->ManRan();
    });
    StartRoutine("RunSaid", RunSaid());
}

void Player101::ManRan() {
    Node* m = man.Get();
    World* w = world.Get();
    // Called on each tween update; manArrived_ lets the arrival through once.
    if (manArrived_ || !m || !w || m->Position().x < end_x) return;
    manArrived_ = true;
    w->isFollow = false;
    // If the race is no longer being played when he arrives, his arrival changes nothing.
    if (w->GState() == GameState::playing) w->End(EndType::lose, "");
}

engine::Routine Player101::RunSaid() {
    NodeRef mine(Need(kSaid)), his(Need(kManSaid));
    // Checked between the two bubbles as well, so the hero does not answer after the race has
    // ended.
    const auto over = [this] {
        World* w = world.Get();
        return !w || w->GState() == GameState::end;
    };
    for (;;) {
        if (over()) co_return;
        // The talk pauses while the rival is off screen and is tried again every half second.
        if (Tool::IsOutScreen(man.Get(), 0, 0)) {
            co_await engine::Wait(0.5);
            continue;
        }
        Tool::ShowSaid(his.Get(), 2);
        co_await engine::Wait(2);
        if (over()) co_return;
        Tool::ShowSaid(mine.Get(), 2);
        co_await engine::Wait(2.5);
    }
}

void Player101::StopPigFrame() {
    if (FrameAnimation* f = pig_frame.Get()) f->isRun = false;
}

float Player101::MuteDo() {
    // Silence sets a still frame but leaves the velocity alone, so the pig is not stopped here.
    if (World* w = world.Get(); w && w->GState() != GameState::end)
        if (FrameAnimation* f = pig_frame.Get()) f->SetFrame(1);
    return 0;
}

float Player101::MinVolDo() {
    World* w = world.Get();
    // The routine takes two more readings after its own state check, so the race may have ended in
    // between.
    if (!w || w->GState() == GameState::end) return 0;
    if (engine::Body* b = rig.Get()) b->SetVelocity({speed, 0});
    ToHead("init");
    if (FrameAnimation* f = pig_frame.Get()) f->isRun = true;
    return 0;
}

float Player101::MaxVolDo() {
    if (FrameAnimation* f = pig_frame.Get()) f->SetFrame(0);
    // A leap gives up 1 of the forward speed for 4 upwards. Unlike Player's jump it does not probe
    // for ground.
    if (engine::Body* b = rig.Get()) b->SetVelocity({speed - 1, 4});
    ToHead("jump");
    // Keeps the routine from sampling for a second, so leaps are at least that far apart.
    return 1;
}

void Player101::FixedUpdate() {
    // Still needed for the loudness meter, though the automatic face is off.
    Player::FixedUpdate();
    World* w = world.Get();
    if (!w || w->GState() != GameState::playing || node()->Position().x < end_x) return;
    StopPigFrame();
    engine::Log::Write("end1-----");
    PlayerWin();
}

void Player101::PlayerWin() {
    if (World* w = world.Get()) w->End(EndType::win, win_str);
}

void Player101::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    if (tri && (tri->name == kStone.Name() || tri->name == kGrass.Name())) Crash(tri);
}

void Player101::Crash(Node* tri) {
    Tool::CloseTri(tri, 0);
    World* w = world.Get();
    // When EndAfter refuses, there is no tumble or sound. Otherwise the loss is asked for with a
    // delay of 1 s, which leaves time to see the fall.
    if (!w || !w->EndAfter(1, EndType::lose)) return;
    w->isFollow = false;
    StopPigFrame();
    if (engine::Body* b = rig.Get()) {
        // The body has to be free to rotate for the spin on the next line to show; at 360 degrees
        // a second it makes about one turn before the loss.
        b->freezeRotation = false;
        b->SetAngularVelocity(level101::kTumble);
    }
    SoundManager::SoundEffects("pa", 0.5f);
}

}  // namespace game
