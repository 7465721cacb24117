#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/tween/Tween.h"
#include "game/hero/Player.h"

namespace game {

// The slingshot hero: walking into the sling's trigger seats him in the pouch; any voice draws the bands
// back, and once they are drawn far enough, a moment of silence lets go. The longer the draw, the faster
// and flatter the shot. The lever "switch" lowers or raises the sling; "switch1" takes away ground1.
class Player13 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kSlingshot{"world/slingshot"};
    static constexpr engine::NodePath kGround1{"world/grounds/ground1"};
    static constexpr engine::NodePath kSlingTrigger{"slingshot_trigger"};
    static constexpr engine::NodePath kNeeds[] = {kSlingshot, kGround1, kSlingTrigger};

    Player13() {
        lose_str = "对不起,是我傻~";
        redo_str = "我要射";
    }

    engine::NodeRef leftRubber, rightRubber;  // the bands; rightRubber's first child is the pouch

    // Seats the hero in the pouch (the sling's trigger does this) and starts the draw once he is there.
    void EnterSling();
    bool InSling() const { return inSling_; }
    // Lets go: the draw is the distance from initPt (the pouch at rest) to where the hero is now.
    void ShootPlayer(engine::Vec2 initPt);
    engine::Routine StartSlingshot();

    void SwitchDo(const std::string& switch_name) override;
    void OnTriggerEnter(const engine::Contact& c) override;
    // Seated, the voice draws the sling and moves nothing else: a walk would send the kinematic hero
    // drifting off the pouch.
    float MinVolDo() override { return inSling_ ? 0 : Player::MinVolDo(); }
    float MaxVolDo() override { return inSling_ ? 0 : Player::MaxVolDo(); }

    // A reading at or above this draws the sling; below it, once armed, it may let go.
    static constexpr float kDrawVol = 0.5f;

private:
    engine::Node* Pouch() const;
    void TweenBands(float left, float right, float t);

    bool inSling_ = false;
    engine::Tween leftTween_, rightTween_;
};

}  // namespace game
