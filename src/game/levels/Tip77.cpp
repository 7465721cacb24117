/*
 * Plays the throwing films of the hint. Start notes where the bun and rose nodes stand, then
 * launches Run, which turns type into throws and awaits ThrowAt for each, so one throw ends before
 * the next begins. ThrowAt wakes a node, gives it a velocity, has the man pose and can then return
 * the node to its noted place, which lets a series throw the same node again.
 */
#include "game/levels/Tip77.h"

#include <span>

#include "engine/physics/Body.h"
#include "game/core/Tool.h"

namespace game {

using engine::Node;

namespace tip77 {
const engine::Vec2 kThrow{-7.5f, 4};
constexpr float kFirstThrow = 2;
constexpr float kPoseTime = 0.5f;

struct DemoThrow {
    const char* obj;
    const char* pose;
};
constexpr DemoThrow kSeries[] = {{"bun", "keep"}, {"bun1", "kick"}, {"bun1", "kick"}, {"bun", "keep"}};
constexpr DemoThrow kWithRose[] = {{"bun", "keep"}, {"bun1", "kick"}, {"rose", "stand"}, {"bun", "keep"}};
constexpr DemoThrow kFromAStep[] = {{"bun", "kick"}, {"rose", "stand"}, {"bun", "kick"}};
}  // namespace tip77

void Tip77::Start() {
    Tips::Start();
    body = Need(kBody);
    if (Node* w = world.Get())
        for (const char* name : {"bun", "bun1", "rose"})
            if (Node* n = w->Find(name)) starts_.push_back({engine::NodeRef(n), n->Position().xy()});
    StartRoutine("Run", Run());
}

engine::Routine Tip77::Run() {
    if (type == 0) co_await ThrowAt("bun", "keep", 0.65f, false);
    if (type == 1) co_await ThrowAt("bun1", "kick", 0.55f, false);
    std::span<const tip77::DemoThrow> throws;
    if (type == 2) throws = tip77::kSeries;
    if (type == 3) throws = tip77::kWithRose;
    if (type == 4) throws = tip77::kFromAStep;
    // For a type outside 2 to 4 the span is empty and the loop does nothing. Each throw here lasts
    // 2 + 0.55 + 1 = 3.55 seconds, so a series of four takes about 14.2.
    for (const tip77::DemoThrow& t : throws) co_await ThrowAt(t.obj, t.pose, 0.55f, true);
}

// The strings are taken by value because the routine still reads them after its waits, when a
// caller's temporaries could be gone.
engine::Routine Tip77::ThrowAt(std::string obj, std::string pose, float poseAfter, bool putBack) {
    co_await engine::Wait(tip77::kFirstThrow);
    Node* w = world.Get();
    engine::NodeRef thing(w ? w->Find(obj) : nullptr);
    if (!thing) co_return;
    thing->SetActive(true);
    if (auto* b = thing->GetComponent<engine::Body>()) {
        b->SetVelocity(tip77::kThrow);
        b->SetAngularVelocity(0);
    }
    co_await engine::Wait(poseAfter);
    Tool::ChooseName(body.Get(), pose, tip77::kPoseTime, "stand");
    if (!putBack) co_return;
    co_await engine::Wait(1);
    if (!thing) co_return;
    thing->SetActive(false);
    for (const Start0& s : starts_)
        if (s.node.Get() == thing.Get()) {
            thing->SetPosition(s.at);
            thing->SetRotation(0);
        }
}

}  // namespace game
