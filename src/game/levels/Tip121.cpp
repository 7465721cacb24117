/*
 * Plays one of two hint films by type, a pose change on a running figure or a camera move, each
 * after a fixed wait.
 */
#include "game/levels/Tip121.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/core/Tool.h"

namespace game {

using engine::Node;

namespace tip121 {
constexpr float kStandAfter = 10;
constexpr float kCamAfter = 1, kCamMove = 1;
}  // namespace tip121

void Tip121::Start() {
    Tips::Start();
    StartRoutine("Run", Run());
}

engine::Routine Tip121::Run() {
    if (type == 1) {
        Node* m = Need(kMan_);
        if (!m) co_return;
        // The inherited man is pointed at this node, which takes the stand pose ten seconds later.
        man = m;
        toManX_inv = 0;
        co_await engine::Wait(tip121::kStandAfter);
        if (man) Tool::ChooseName(man.Get(), "stand", -1, "");
    } else if (type == 2) {
        co_await engine::Wait(tip121::kCamAfter);
        engine::Camera* cam = engine::Camera::Main(*scene());
        if (!cam) co_return;
        // The camera is the hint's own to move now.
        withMan = false;
        // Sets off at 1 s and reaches x 0 at 2 s.
        engine::Tween::MoveX(engine::NodeRef(cam->node()), 0, tip121::kCamMove).SetEase(engine::Ease::Linear);
    }
}

}  // namespace game
