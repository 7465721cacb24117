/*
 * Shifts a row of figures from lane to lane while a group of objects falls past it in steps.
 * Player49 turns a quieter sound into a move left and a louder one into a move right; World49 runs
 * the fall and calls the win once the objects are below the screen. Tips49 acts out the same with
 * triggers and a fall of its own that has no win. Hero and hint share the level49 helpers that
 * find, shield and dress the figures.
 */
#include "game/levels/Level49.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;

namespace level49 {

// Also the limit of the search: a figure this far off or farther is not found.
constexpr float kFarAway = 1000;
constexpr float kBlinkHalf = 0.2f;
// An even number, so the blinking ends fully seen: 14 halves of 0.2 seconds make 2.8 seconds.
constexpr int kBlinkHalves = 14;
constexpr float kShake = 0.2f;
constexpr float kShakeHalf = 0.1f;
constexpr float kFallStep = 0.2f;
constexpr float kHintStart = 1;
constexpr float kHintStepEvery = 1;

// The falls keep their pace on the physics clock, whatever the display's rate: the lanes' windows are
// measured against it.
int Steps(float seconds) {
    // With a step of 0.02 seconds, half a second gives 25. Rounding keeps a quotient just under a
    // whole number from losing a step, and the lower bound of 1 makes even a time of 0 wait for
    // the next step.
    return std::max(1, static_cast<int>(std::lround(seconds / engine::Clock::kFixedStep)));
}
constexpr float kHintLaneDelay = 0.3f;
constexpr float kHintLaneTime = 0.1f;
constexpr float kHintLanesEvery = 0.3f;
constexpr float kHintClose = 2;
constexpr float kHintStarBack = 2;

// A figure is a direct child with both a sprite and a box; other children are left out. The
// pointers belong to the row, so they are for use at once, not for keeping.
std::vector<Node*> Figures(const Node* row) {
    std::vector<Node*> out;
    if (!row) return out;
    for (const auto& ch : row->Children())
        if (ch->GetComponent<engine::SpriteRenderer>() && ch->GetComponent<engine::BoxCollider>())
            out.push_back(ch.get());
    return out;
}

// Of two figures equally near, the earlier child wins. Null comes back without a target, without
// figures or when none is within kFarAway.
Node* NearestFigure(const Node* row, const Node* target) {
    if (!target) return nullptr;
    Node* best = nullptr;
    float bestDis = kFarAway;
    for (Node* f : Figures(row)) {
        const float d = (f->Position() - target->Position()).Length();
        if (d < bestDis) {
            bestDis = d;
            best = f;
        }
    }
    return best;
}

// The shield is the box itself, switched off for kFlashTime; a figure without one is left as it
// is.
void Flash(Node* figure) {
    if (!figure) return;
    auto* box = figure->GetComponent<engine::BoxCollider>();
    if (!box) return;
    // Shielded again before its time is up, the figure starts over, from fully seen.
    Tween::Kill(figure);
    for (auto* sr : figure->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        // The old fade has to go and the alpha has to return to 1 first: a new yoyo begun at 0.4
        // would swing between 0.4 and 0 and end half faded.
        Tween::Kill(sr->node());
        engine::Color c = sr->GetColor();
        c.a = 1;
        sr->SetColor(c);
        Tween::Fade(*sr, 0, kBlinkHalf).SetLoops(kBlinkHalves, engine::LoopType::Yoyo);
    }
    box->SetEnabled(false);
    engine::Ref<engine::BoxCollider> ref(box);
    // The box is held by a reference, since the figure may be gone before the time is up.
    Tool::ObjDelayDo(figure, kFlashTime, [ref] {
        if (ref) ref->SetEnabled(true);
    });
}

// Without a chosen head folder, or when its face can't be found, the figures keep the sprites they
// have.
void DressFigures(const Node* row) {
    if (Tool::HeadFolder() <= 0) return;
    const engine::Sprite face = Tool::GetHeadSprite("init");
    if (!face) return;
    for (Node* f : Figures(row))
        if (auto* sr = f->GetComponent<engine::SpriteRenderer>()) sr->sprite = face;
}

}  // namespace level49

// --- Player49

void Player49::Start() {
    Player::Start();
    // The row has no face of its own to choose; its figures wear theirs.
    autoHeadLook = false;
    if (World* w = world.Get()) w->isFollow = false;
}

void Player49::SetHead() {
    level49::DressFigures(node());
}

// The same time is returned whether the row moved or only shook at the edge.
float Player49::MinVolDo() {
    MoveLeft();
    return stop_time;
}

float Player49::MaxVolDo() {
    MoveRight();
    return stop_time;
}

bool Player49::MoveRight() {
    return MoveBy(1);
}

bool Player49::MoveLeft() {
    return MoveBy(-1);
}

// Goes by move_x, the lane the row is heading for, not by where the node is now. It changes at
// once while the tween catches up, so a call during a slide counts from the lane already chosen.
bool Player49::MoveBy(int dir) {
    const bool atEdge = dir > 0 ? move_x >= right_x : move_x <= left_x;
    if (atEdge) {
        // Out and back by the same 0.2, so a shake leaves the row where it was; move_x is
        // untouched.
        Tween::MoveX(NodeRef(node()), static_cast<float>(dir) * level49::kShake, level49::kShakeHalf)
            .SetRelative()
            .SetLoops(2, engine::LoopType::Yoyo);
        SoundManager::SoundEffects("err", 0.1f);
        return false;
    }
    // The clamp matters when a step would pass the edge: from 1 with a step of 2 and right_x at 2,
    // the row goes to 2. The tween's goal is absolute, so no error builds up over many moves.
    move_x = std::clamp(move_x + dir * dis_inv, left_x, right_x);
    Tween::MoveX(NodeRef(node()), static_cast<float>(move_x), move_time);
    Log::Write(dir > 0 ? "right move" : "left move");
    return true;
}

Node* Player49::GetNearSprite(const Node* target) const {
    return level49::NearestFigure(node(), target);
}

void Player49::ChildFlash(Node* tr) {
    level49::Flash(tr);
}

void Player49::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri || tri->name != "star") return;
    tri->SetActive(false);
    ChildFlash(GetNearSprite(tri));
    // Under its new name the star fails the test above, so another figure touching it brings no
    // second shield.
    tri->name += "_";
}

// --- World49

void World49::Start() {
    dropObjs = Need(kDropObjs);
    StartRoutine("DropObjs", DropObjs());
}

// Changes only the children tagged "die". The list must hold something, since the random pick is
// used as an index into it.
void World49::SpriteChange() {
    Node* d = dropObjs.Get();
    if (!d || sprites.empty()) return;
    for (const auto& ch : d->Children()) {
        if (ch->tag != "die") continue;
        if (auto* sr = ch->GetComponent<engine::SpriteRenderer>())
            sr->sprite = sprites[engine::Random::Int(0, static_cast<int>(sprites.size()))];
    }
}

// Looks at all direct children, not just the deadly ones, so one left above kOutY holds back the
// win. A node with no children counts as out at once, a missing node never does.
bool World49::DropObjsOutScreen() const {
    const Node* d = dropObjs.Get();
    if (!d) return false;
    return std::none_of(d->Children().begin(), d->Children().end(),
                        [](const auto& ch) { return ch->Position().y > level49::kOutY; });
}

// The first fall comes at once, the next ones Steps(drop_time) apart. Each takes 0.2 seconds and
// is relative, so drop_time should not be shorter, or falls would overlap.
engine::Routine World49::DropObjs() {
    SpriteChange();
    while (Enabled() && !Decided() && dropObjs) {
        // Read before this step's fall: the win comes on the step after the last one has gone below.
        const bool out = DropObjsOutScreen();
        Tween::MoveY(dropObjs, static_cast<float>(-drop_inv), level49::kFallStep).SetRelative();
        if (out) {
            // With no line of its own the win screen would show the loss line the level set at start.
            Player* hero = player ? player->GetComponent<Player>() : nullptr;
            End(EndType::win, hero ? hero->win_str : "");
            co_return;
        }
        co_await engine::FixedSteps(level49::Steps(drop_time));
    }
}

// --- Tips49

void Tips49::Start() {
    Tips::Start();
    dropObjs = Need(kDropObjs);
    StartRoutine("DropObjs", DropObjs());
}

void Tips49::SetHead() {
    level49::DressFigures(node());
}

// Falls for as long as the hint is enabled and the objects exist; nothing here checks whether they
// have left the screen.
engine::Routine Tips49::DropObjs() {
    co_await engine::FixedSteps(level49::Steps(level49::kHintStart));
    while (Enabled() && dropObjs) {
        Tween::MoveY(dropObjs, static_cast<float>(-drop_inv), level49::kFallStep).SetRelative();
        co_await engine::FixedSteps(level49::Steps(level49::kHintStepEvery));
    }
}

void Tips49::OnTriggerEnter(const engine::Contact& c) {
    Node* tri = c.other;
    if (!tri) return;
    const std::string name = tri->name;
    int lanes = 0;
    // The sign is the direction, and the ending 3 picks three moves instead of one: "left3" keeps
    // lanes at -1 and repeats it below.
    if (name == "right" || name == "right3") lanes = 1;
    if (name == "left" || name == "left3") lanes = -1;
    if (lanes == 0 && name != "star") return;
    // Every figure of the row passes through the same trigger.
    Tool::CloseTri(tri, level49::kHintClose);
    // The moves below can run after this call has ended, so they hold the row by reference.
    NodeRef row(node());
    const float dx = static_cast<float>(lanes);
    if (name == "right" || name == "left") {
        Tween::MoveX(row, dx, level49::kHintLaneTime).SetRelative().SetDelay(level49::kHintLaneDelay);
    } else if (lanes != 0) {
        // Three relative moves of one lane, 0.3 seconds apart. Each takes 0.1, so it has ended
        // before the next starts and they add up to three whole lanes.
        Tool::RepeatDo(
            [row, dx] {
                if (row) Tween::MoveX(row, dx, level49::kHintLaneTime).SetRelative();
            },
            level49::kHintLanesEvery, 3);
    } else {
        // Hidden only for a while: the star returns after 2 seconds under its old name, so the
        // hint can show the shield again.
        tri->SetActive(false);
        level49::Flash(level49::NearestFigure(node(), tri));
        SoundManager::SoundEffects("deng1", 0.2f);
        NodeRef star(tri);
        Tool::ObjDelayDo(node(), level49::kHintStarBack, [star] {
            if (star) star->SetActive(true);
        });
    }
}

}  // namespace game
