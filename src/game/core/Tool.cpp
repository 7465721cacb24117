/*
 * Wraps tweens, scene requests, 2D maths and node changes in static helpers. Timed work mostly
 * goes through Delay_do, which hands the callback to a delay tween, so callbacks that touch nodes
 * hold a NodeRef and test it when they run. LoadScene adds a static lock on top of such a delay
 * and ends in LoadSceneAtOnce. The node helpers accept a null node and then do nothing.
 */
#include "game/core/Tool.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DateTime.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Vec2;

engine::Tween Tool::tween;
float Tool::timeCount = 0;
bool Tool::loadScene_lock = false;

void Tool::Delay_do(Callback func, float time) {
    engine::Tween::Delay(time, std::move(func));
}

// The tween itself does nothing; func runs from its step callback at the end of each loop.
void Tool::RepeatDo(Callback func, float time, int no) {
    tween = engine::Tween::Delay(time, {}).SetLoops(no).OnStepComplete(std::move(func));
}

void Tool::StopRepeatDo() {
    tween.Kill(false);
}

void Tool::ObjDelayDo(Node* tr, float de_time, Callback func) {
    if (!tr) return;
    // Bound to the node rather than moving it: a tween that pinned the node's X would fight its body.
    engine::Tween::Delay(de_time, std::move(func)).SetLink(NodeRef(tr));
}

// The lock is taken at the request, so with two calls inside de_time the first name wins.
void Tool::LoadScene(const std::string& name, float de_time) {
    if (loadScene_lock) return;
    loadScene_lock = true;
    Delay_do(
        [name] {
            // Released before the request, so the next scene can call LoadScene again.
            loadScene_lock = false;
            LoadSceneAtOnce(name);
        },
        de_time);
}

void Tool::LoadSceneAtOnce(const std::string& name) {
    if (auto* e = engine::Engine::Current()) e->Scenes().Request(name);
}

Vec2 Tool::GetPosition(Vec2 startPosition, float ang, float dis) {
    const float r = ang * engine::kDeg2Rad;
    return startPosition + Vec2{std::cos(r), std::sin(r)} * dis;
}

// Gives 0 to 180 without a sign: from the origin, (0, 1) and (0, -1) both give 90. Equal points
// give 0, which avoids a division by zero.
float Tool::GetAngle(Vec2 startPt, Vec2 endPt) {
    const Vec2 d = endPt - startPt;
    const float len = d.Length();
    if (len <= 0) return 0;
    // Rounding can push the ratio slightly past 1, where acos would return NaN.
    return std::acos(std::clamp(d.x / len, -1.0f, 1.0f)) * engine::kRad2Deg;
}

bool Tool::FloatEqual(float f0, float f1, float inv) {
    return std::fabs(f1 - f0) < inv;
}

bool Tool::InScore(float nob, float center_val, float inv) {
    return center_val - inv < nob && nob < center_val + inv;
}

// Expects 0 to 360: 350 becomes -10 and passes a range of 20.
bool Tool::InAngRange(float ang0, float range) {
    if (ang0 > 180) ang0 -= 360;
    return std::fabs(ang0) < range;
}

bool Tool::IsCollision(const Node* tr0, const Node* tr1, float dis) {
    if (!tr0 || !tr1) return false;
    return Vec2::Distance(tr0->Position().xy(), tr1->Position().xy()) < dis;
}

void Tool::ChangeX(Node* tr, float x) {
    if (!tr) return;
    engine::Vec3 p = tr->Position();
    p.x = x;
    tr->SetPosition(p);
}

void Tool::SetActive(Node* tr, bool b) {
    if (tr) tr->SetActive(b);
}

Node* Tool::GetTrans(Node* tr, std::string_view name, std::string_view name1) {
    if (!tr) return nullptr;
    if (Node* n = tr->Find(name)) return n;
    return tr->Find(name1);
}

// Shows the children called name, hides the rest and returns the last match, or null. With
// showTime above 0 a match is hidden again later and the child name0, if given, is shown instead.
Node* Tool::ChooseName(Node* tr_parent, std::string_view name, float showTime, std::string_view name0) {
    if (!tr_parent) return nullptr;
    Node* chosen = nullptr;
    // Copy: showing a child may run code that changes the children.
    auto kids = tr_parent->Children();
    for (auto& ch : kids) {
        if (ch->name != name) {
            ch->SetActive(false);
            continue;
        }
        ch->SetActive(true);
        chosen = ch.get();
        if (showTime > 0) {
            NodeRef child(ch.get()), parent(tr_parent);
            std::string back(name0);
            Delay_do(
                [child, parent, back] {
                    if (!child) return;
                    child->SetActive(false);
                    if (!back.empty() && parent)
                        if (Node* n = parent->Find(back)) n->SetActive(true);
                },
                showTime);
        }
    }
    return chosen;
}

// The added underscore makes a search for the old name miss the node; with t of 0 or less the new
// name stays.
void Tool::CloseTri(Node* tr, float t) {
    if (!tr) return;
    const std::string old = tr->name;
    tr->name += "_";
    if (t > 0) {
        NodeRef ref(tr);
        Delay_do(
            [ref, old] {
                if (ref) ref->name = old;
            },
            t);
    }
}

void Tool::SelectSca(Node* par, Node* child, float sca) {
    if (!par) return;
    for (auto& ch : par->Children()) {
        if (ch.get() == child)
            engine::Tween::Scale(NodeRef(ch.get()), Vec2{sca, sca}, 0.2f);
        else
            ch->SetLocalScale({1, 1});
    }
}

// True once the date lies in the past, and also for an empty or unreadable one; the exact moment
// still counts as not passed.
bool Tool::passData(std::string_view data_str) {
    if (data_str.empty()) return true;
    auto date = engine::DateTime::Parse(data_str);
    if (!date) {
        // A date nobody can read must not hold the game in demo mode for good.
        Log::Line("err: no date \"", data_str, "\"");
        return true;
    }
    if (engine::DateTime::Now() <= *date) {
        Log::Write("not pass data-----------in test mode");
        return false;
    }
    Log::Write("pass data-----------");
    return true;
}

void Tool::ResetStatics() {
    tween = {};
    timeCount = 0;
    loadScene_lock = false;
}

}  // namespace game
