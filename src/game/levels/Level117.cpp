/*
 * Runs a spitting duel between the hero and a man. Begin holds the state at flash while Intro
 * speaks, then play opens and TimeLimit starts counting. Spitting launches a gob at a speed taken
 * from the voice, and the gob settles the outcome itself: its contacts look at the name of what it
 * met and call back into the hero or the world. The landed_ flag lets a gob land once. Ends go
 * through the world, and EndAfter's answer decides whether the show that goes with them is played.
 */
#include "game/levels/Level117.h"

#include "engine/base/Log.h"
#include "engine/core/Contact.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SceneTween.h"
#include "engine/tween/Tween.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level117 {
constexpr float kDiag = 0.70710677f;  // 45 degrees
// A loudness of 21 gives a speed of 3.
constexpr float kVolPerSpeed = 7;     // the gob's speed is the loudness over this
constexpr float kTestSpeed = 6;
constexpr float kSpitPause = 1;  // the voice is heard again this long after a gob
constexpr float kStepIn = 3.5f, kStepTime = 0.1f;
constexpr float kSitDrop = 0.55f, kSitWin = 3;
constexpr float kSaidTime = 2;
// A gob on the ground: it goes, the man laughs, and the loss follows.
constexpr float kGone = 0.2f, kMissLose = 1;
constexpr engine::Vec2 kClang{-1.5f, 1};
}  // namespace level117

void Player117::Start() {
    Player::Start();
    slaver_template = Need(kTemplate);
    man = Need(kMan);
    if (World* w = world.Get()) w->isFollow = false;
    Begin();
}

// Picks the long or the short opening. The record is written at once, so an opening left halfway
// still counts as seen; showFlash forces the long one. In the long one he steps to his place after
// 3.5 s, in the short one he is put there directly.
void Player117::Begin() {
    World* w = world.Get();
    if (!w) return;
    w->SetGState(GameState::flash);
    const bool first = Rms::GetRecord(kFlashRecord, -1) == -1 || showFlash;
    if (first) Rms::Record(kFlashRecord, 1);
    StartRoutine("Intro", Intro(first));
    StartRoutine("TimeLimit", TimeLimit(first ? kFirstLimit : kLaterLimit));
    if (first) {
        // The step comes seconds later, so the hero is held by a reference that is checked first.
        engine::Ref<Player117> self(this);
        Tool::ObjDelayDo(node(), level117::kStepIn, [self] {
            if (self) Tween::MoveX(self->node(), kPlaceX, level117::kStepTime);
        });
    } else {
        Tool::ChangeX(node(), kPlaceX);
    }
}

engine::Routine Player117::Intro(bool first) {
    if (first)
        co_await ShowSaids_(NodeRef(Need(kSaids)), kIntroSaid, {});
    else {
        Tool::ShowSaid(Need(kSaid), kLaterSaid);
        co_await engine::Wait(kLaterSaid);
    }
    World* w = world.Get();
    // A level decided during the talk must not be set back to playing.
    if (!w || w->Decided()) co_return;
    w->SetGState(GameState::playing);
    if (first) w->ShowHelpStr(2);
}

// The limit counts from the end of the opening, not from the load, because it first waits until
// the state leaves flash. Once it is up, a set spitting flag keeps it from ending the level.
engine::Routine Player117::TimeLimit(float limit) {
    co_await engine::WaitUntil([this] {
        const World* w = world.Get();
        return !w || w->GState() != GameState::flash;
    });
    co_await engine::Wait(limit);
    World* w = world.Get();
    if (w && !spitting && !w->Decided()) w->End(EndType::lose, lost_str);
}

float Player117::Spitting() {
    World* w = world.Get();
    if (!w || w->Decided()) return 0;
    spitting = true;
    ToHead("jump");
    Node* gob = NewGob(node());
    const float s = test ? level117::kTestSpeed : volume / level117::kVolPerSpeed;
    engine::Log::Line("speed=", s);
    if (gob) {
        // kDiag is applied to both axes so that the total speed stays s: at 3, each axis gets
        // about 2.12.
        if (auto* b = gob->GetComponent<engine::Body>())
            b->SetVelocity({s * level117::kDiag, s * level117::kDiag});
        Tween::Rotate(NodeRef(gob), -45, 1);
    }
    engine::Ref<Player117> self(this);
    // His face returns after the same second that is handed back as the pause.
    Tool::ObjDelayDo(node(), level117::kSpitPause, [self] {
        World* wr = self ? self->world.Get() : nullptr;
        if (wr && !wr->Decided()) self->ToHead("init");
    });
    return level117::kSpitPause;
}

// The name and the spitter are set before the gob is switched on, because its contact handlers
// rely on both: the spitter to ignore whoever spat it, the name to tell a parried gob.
Node* Player117::NewGob(Node* by, const Node* at) {
    Node* tpl = slaver_template.Get();
    if (!tpl) return nullptr;
    Node* gob = scene()->Instantiate(*tpl, tpl->Parent());
    gob->name = Slaver117::kFlying;
    if (at) gob->SetPosition(at->Position().xy());
    if (auto* s = gob->GetComponent<Slaver117>()) s->spitter = by;
    gob->SetActive(true);
    return gob;
}

// Shows the one sprite child with this name and hides the others. Children without a sprite
// renderer are left alone, and a name that no sprite child has hides them all.
void Player117::Pose(Node* holder, std::string_view name) {
    if (!holder) return;
    auto kids = holder->Children();
    for (auto& ch : kids)
        if (ch->GetComponent<engine::SpriteRenderer>()) ch->SetActive(ch->name == name);
}

void Player117::StillMan() {
    if (Node* m = man.Get())
        for (auto* t : m->GetComponentsInChildren<engine::SceneTween>(true)) t->Kill();
}

// The win is booked first, 3 s after he sits: with a delay of 0.5 it comes after 3.5 s. If
// EndAfter refuses, nothing is started and the caller gets false.
bool Player117::ManSitDown(float after, NodeRef gob) {
    World* w = world.Get();
    if (!w || !w->EndAfter(after + level117::kSitWin, EndType::win, win_str)) return false;
    StillMan();
    StartRoutine("ManSitDown", SitDown(after, gob));
    return true;
}

// The gob is held by reference, as it may be gone after the wait. It is hung on the man before he
// drops by 0.55, so it goes down with him.
engine::Routine Player117::SitDown(float after, NodeRef gob) {
    if (after > 0) co_await engine::Wait(after);
    Node* m = man.Get();
    if (!m) co_return;
    Pose(m, "sitDown");
    if (gob) gob->SetParent(m);
    SoundManager::SoundEffects("fallDown", 0.5f);
    m->SetPosition(m->Position().xy() + engine::Vec2{0, -level117::kSitDrop});
    Tool::ShowSaid(Need(kSaid1), level117::kSaidTime);
}

// --- Slaver117

bool Slaver117::OwnSpitter(const Node* n) const {
    // Matches the spitter or anything below it, so a collider on a child of his counts as his own.
    const Node* by = spitter.Get();
    return by && n && (n == by || n->IsChildOf(by));
}

bool Slaver117::FromHero() const {
    const Player* hero = Globe::player.Get();
    return hero && spitter == hero->node();
}

// Takes the gob out of the physics where it hit and kills its tweens, such as the turn begun in
// Spitting.
void Slaver117::Stop() {
    if (auto* b = node()->GetComponent<engine::Body>()) {
        b->SetVelocity({0, 0});
        b->simulated = false;
    }
    Tween::Kill(node());
}

void Slaver117::Splash() {
    // Set first, so further contacts in the 0.2 s before it is destroyed do nothing.
    landed_ = true;
    Player117::Pose(node(), "flower");
    Stop();
    NodeRef self(node());
    Tool::Delay_do(
        [self] {
            if (self) self->Destroy();
        },
        level117::kGone);
}

// The first matching branch wins, and the hero is tested by body before names are looked at. A
// name not listed here leaves the gob flying. The ends need a playing state, and HitOnHero or
// HitOnMan can turn them down.
void Slaver117::OnContactEnter(const engine::Contact& c) {
    Node* other = c.other;
    if (landed_ || !other || OwnSpitter(other) || OwnSpitter(c.otherBody)) return;
    auto* hero = dynamic_cast<Player117*>(Globe::player.Get());
    World* w = Globe::world.Get();
    if (!hero || !w) return;
    const std::string& name = other->name;
    if (c.otherBody == hero->node()) {
        landed_ = true;
        Stop();
        if (hero->HitOnHero() && w->GState() == GameState::playing) w->End(EndType::lose, "");
    } else if (name == "spitting" || name == "stand1") {
        landed_ = true;
        Stop();
        if (Node* m = hero->Man()) node()->SetParent(m);
        if (hero->HitOnMan() && w->GState() == GameState::playing) hero->ManSitDown(0);
    } else if (name == "stand") {
        landed_ = true;
        Stop();
        // A parried gob has spent itself on his guard.
        if (node()->name == kParried) {
            Splash();
            return;
        }
        // The man sits half a second later, and the gob is hung on him only then. Renaming the
        // collider's node keeps a later gob from matching "stand".
        if (hero->ManSitDown(0.5f, NodeRef(node()))) other->name += "_";
    } else if (name == "ground1") {
        Splash();
    } else if (name == "ground") {
        Missed();
    }
}

// For the hero's own gob, the loss is booked 1.2 s ahead: 0.2 s for the splash and 1 s for the
// laugh. When the state is not playing or EndAfter refuses, the gob stays as a flower and no laugh
// follows.
void Slaver117::Missed() {
    // The man's own misses, and gobs he parried, fall harmlessly.
    if (node()->name == kParried || !FromHero()) {
        Splash();
        return;
    }
    landed_ = true;
    Player117::Pose(node(), "flower");
    Stop();
    World* w = Globe::world.Get();
    if (!w || w->GState() != GameState::playing ||
        !w->EndAfter(level117::kGone + level117::kMissLose, EndType::lose))
        return;
    NodeRef self(node());
    Tool::Delay_do(
        [self] {
            if (!self) return;
            // Hides the sprites but keeps the node, unlike Splash, which destroys it.
            Player117::Pose(self.Get(), "null");
            auto* hero = dynamic_cast<Player117*>(Globe::player.Get());
            if (hero) Tool::ShowSaid(hero->Need(Player117::kSaid), level117::kSaidTime);
        },
        level117::kGone);
}

// Handles the man's guard, which stops only gobs the hero spat. landed_ stays false, so the gob
// can still meet the ground; its new name then leads Missed to a harmless splash instead of a
// loss.
void Slaver117::OnTriggerEnter(const engine::Contact& c) {
    Node* tri = c.other;
    if (landed_ || !tri || tri->name != "keep_tri" || !FromHero()) return;
    auto* hero = dynamic_cast<Player117*>(Globe::player.Get());
    if (!hero) return;
    Tool::CloseTri(tri, 1);
    hero->ManKeep();
    node()->name = kParried;
    // It clangs off his guard and drops in front of him.
    if (auto* b = node()->GetComponent<engine::Body>()) b->SetVelocity(level117::kClang);
}

}  // namespace game
