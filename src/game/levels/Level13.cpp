#include "game/levels/Level13.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameState.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/screens/World.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;
using engine::Vec2;

namespace level13 {
// On the physics clock (0.02 s a step): the draw's pace is the level's balance, whatever the display's rate.
constexpr int kReadEvery = 2;   // 0.04 s
constexpr int kLetGoAfter = 5;  // 0.1 s
// The left band is counted in tenths, so that "armed at 2" and "turn back at 9" are exact.
constexpr int kLeftStart = 10, kLeftArmed = 20, kLeftMax = 90;
}  // namespace level13

void Player13::SwitchDo(const std::string& switch_name) {
    if (switch_name == "switch") {
        Log::Write("slingshot tir");
        Node* sling = Need(kSlingshot);
        if (!sling) return;
        Tween::MoveY(NodeRef(sling), sling->Position().y > -3 ? -5.0f : -0.9f, 1);
    } else if (switch_name == "switch1") {
        NodeRef ground1(Need(kGround1));
        Tool::Delay_do(
            [ground1] {
                if (ground1) ground1->SetActive(false);
            },
            0.5f);
    }
}

void Player13::OnTriggerEnter(const engine::Contact& c) {
    Player::OnTriggerEnter(c);
    Node* tri = c.other;
    if (!tri || tri->name != kSlingTrigger.Name()) return;
    Tool::CloseTri(tri, 0);
    EnterSling();
}

Node* Player13::Pouch() const {
    Node* rr = rightRubber.Get();
    return rr && rr->ChildCount() > 0 ? rr->Child(0) : nullptr;
}

void Player13::EnterSling() {
    Node* pouch = Pouch();
    engine::Body* b = rig.Get();
    if (!pouch || !b) {
        Log::Write("err: the sling has no pouch");
        return;
    }
    inSling_ = true;
    // Held in the air, the automatic face would take him for stuck on a corner and nudge him off the
    // pouch every second.
    autoHeadLook = false;
    ToHead("jump");
    b->bodyType = engine::BodyType::Kinematic;
    b->SetVelocity({0, 0});
    engine::Ref<Player13> me(this);
    Tween::Move(NodeRef(node()), pouch->Position().xy(), 1).OnComplete([me] {
        if (me) me->StartRoutine("startSlingshot", me->StartSlingshot());
    });
}

void Player13::TweenBands(float left, float right, float t) {
    // A new pull replaces the last one where it stands, rather than fighting it.
    leftTween_.Kill();
    rightTween_.Kill();
    if (leftRubber) leftTween_ = Tween::Scale(leftRubber, Vec2{left, 1}, t);
    NodeRef rr = rightRubber;
    if (!rr) return;
    NodeRef pouch(Pouch());
    // The pouch rides on the stretched band but keeps its own shape.
    rightTween_ = Tween::To([rr] { return rr ? rr->LocalScale().x : 1.0f; },
                            [rr, pouch](float x) {
                                if (!rr) return;
                                rr->SetLocalScale({x, 1});
                                if (pouch && x > 0) pouch->SetLocalScale({1 / x, 1});
                            },
                            right, t)
                      .SetLink(rr);
}

engine::Routine Player13::StartSlingshot() {
    const Vec2 p0 = node()->Position().xy();
    int left = level13::kLeftStart;  // tenths
    bool armed = false;
    auto read = [this] {
        volume = GetVolume();
        Log::Line("vol=", volume);
        return volume;
    };
    for (;;) {
        if (World* w = world.Get(); w && w->GState() == GameState::end) co_return;
        if (read() >= kDrawVol) {
            left += left < level13::kLeftMax ? 1 : -1;
            const float l = static_cast<float>(left) / 10;
            TweenBands(l, 1 + 1.6f * (l - 1), 0.1f);
            if (Node* pouch = Pouch()) node()->SetPosition(pouch->Position().xy());
            if (left >= level13::kLeftArmed) armed = true;
        } else if (armed) {
            co_await engine::FixedSteps(level13::kLetGoAfter);
            if (read() < kDrawVol) {
                ShootPlayer(p0);
                co_return;
            }
        }
        co_await engine::FixedSteps(level13::kReadEvery);
    }
}

void Player13::ShootPlayer(Vec2 initPt) {
    const float d = (node()->Position().xy() - initPt).Length();
    const float a = std::max(20 - d, 0.0f) * engine::kDeg2Rad;
    inSling_ = false;
    autoHeadLook = true;
    if (engine::Body* b = rig.Get()) {
        b->bodyType = engine::BodyType::Dynamic;
        b->SetVelocity({d * std::cos(a) * 6, d * std::sin(a) * 6});
    }
    TweenBands(1, 1, 0.2f);
    SoundManager::SoundEffects("longFly", 0.5f);
    if (Node* cloud = world_tr ? world_tr->Find("cloud") : nullptr)
        if (auto* box = cloud->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    Log::Line("dis=", d);
}

}  // namespace game
