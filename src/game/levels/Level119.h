#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level117.h"

namespace game {

// A spitting duel: the man spits back, one gob every so often at a random speed, and each side's counter
// shows the hits it may still take. The first to take slaver_no hits loses: the hero's last loses the
// level, the man's last sits him down. No intro and no time limit.
class Player119 : public Player117 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kNo0{"world/no0"};
    static constexpr engine::NodePath kNo1{"world/no1"};
    static constexpr engine::NodePath kSpittingPose{"world/man/spitting"};
    static constexpr engine::NodePath kPt{"world/man/spitting/pt"};
    static constexpr engine::NodePath kNeeds[] = {kNo0, kNo1, kPt};

    // The man's gobs leave at a speed drawn from this range.
    static constexpr float kManMinSpeed = 3, kManMaxSpeed = 8;

    Player119() {
        lose_str = "你是贱人!";
        redo_str = "吐死他";
    }

    int player_slaver_no = 0;  // hits the hero took
    int man_slaver_no = 0;     // hits the man took
    int slaver_no = 10;        // hits that end the duel

    bool HitOnHero() override { return AddPlayerSlverNo(); }
    bool HitOnMan() override { return AddManSlverNo(); }
    bool AddPlayerSlverNo();
    bool AddManSlverNo();

protected:
    void Begin() override;

private:
    engine::Routine ManSpitting();
    void ShowCount(engine::NodePath counter, int hits);
};

}  // namespace game
