/*
 * Turns the wheel's spin into a straight descent. The trigger starts a routine that takes gravity
 * off hero and wheel, lines the wheel up, then sets its velocity from the motor speed on each
 * physics step until he is disabled or the routine is stopped.
 */
#include "game/levels/Level59.h"

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "game/core/Tool.h"

namespace game {

using engine::Node;
using engine::NodeRef;

void Player59::OnTriggerEnter(const engine::Contact& c) {
    Player57::OnTriggerEnter(c);
    if (!c.other || c.other->name != kDownGround.Name()) return;
    // Started before the trigger closes: the dig lines up on the soft ground by its name.
    StartRoutine("ToDownChennel", ToDownChennel());
    Tool::CloseTri(c.other, 0);
}

engine::Routine Player59::ToDownChennel() {
    engine::Body* hero = rig.Get();
    engine::Body* wb = knifesRig.Get();
    if (!hero || !wb || !knifes) co_return;
    hero->gravityScale = 0;
    hero->SetVelocity({0, 0});
    wb->gravityScale = 0;
    wb->SetVelocity({0, 0});
    if (Node* soft = Need(kDownGround))
        knifes->SetPosition(engine::Vec2{soft->Position().x, knifes->Position().y});
    // Frozen after the move above, so the wheel is held on the soft ground's X.
    wb->freezeX = true;
    NodeRef chennel(Need(kChennel));
    while (Enabled()) {
        const float s = MotorSpeed();
        if (s > 1) {
            // With minVolSpeed at 200, a motor of 500 digs at 2.5 units a second.
            wb->SetVelocity({0, -s / static_cast<float>(minVolSpeed)});
            if (chennel)
                chennel->SetPosition(engine::Vec3{chennel->Position().x, node()->Position().y, 0.2f});
        } else {
            wb->SetVelocity({0, 0});
        }
        co_await engine::FixedSteps(1);
    }
}

}  // namespace game
