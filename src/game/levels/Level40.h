#pragma once

#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Level37.h"

namespace game {

// The spinning leg again, with a goal that runs away: the lever sends the target off to the far end,
// walking up to it makes it jump away once, bars slide out of the cliff one after another, and a floor
// that drops changes the target's way in: its thorns and its runaway trigger go, a bar and a deadly
// trigger come.
class Player40 : public Player37 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kTarget{"world/target"};
    static constexpr engine::NodePath kGroundDown{"world/grounds/groundDown"};
    static constexpr engine::NodePath kBars{"world/grounds/cliffs/bars"};
    static constexpr engine::NodePath kTargetMoveTri{"world/target/targetMove_tri"};
    static constexpr engine::NodePath kThorn{"world/target/thorn"};
    static constexpr engine::NodePath kBar{"world/target/bar"};
    static constexpr engine::NodePath kDieTri{"world/target/die_tri"};
    static constexpr engine::NodePath kShowBarTri{"showBar_tri"};
    static constexpr engine::NodePath kGroundDownTri{"groundDown_tri"};
    static constexpr engine::NodePath kNeeds[] = {kTarget, kGroundDown, kBars,       kTargetMoveTri, kThorn,
                                                  kBar,    kDieTri,     kShowBarTri, kGroundDownTri};

    static constexpr float kTargetX = 19.4f;
    // The target's one jump away, and each bar's slide out of the cliff.
    static constexpr float kTargetRun = 5, kBarSlide = 0.5f;
    // Physics steps from one bar to the next.
    static constexpr int kBarEvery = 60;

    void SwitchDo(const std::string& switch_name) override;
    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;

private:
    engine::Routine showBars();

    engine::NodeRef target;
};

namespace level40 {
// The floor "groundDown" under `grounds` drops, and the target's thorns and runaway trigger give way to
// its bar and its deadly trigger: the level and its hint both.
void DropGround(engine::Node* grounds, engine::Node* target);
}  // namespace level40

}  // namespace game
