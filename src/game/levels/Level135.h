#pragma once

#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/levels/Level134.h"

namespace game {

// 16-7: three bouts of punch and dodge, and then the big kangaroo comes for the hero who beat its little
// one. The first time he can't get away and is kicked; from then on a shortcut on his way in sends the
// little one off at once, and he must run off the left of the screen before the big one comes into view.
class Player135 : public Player134 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kKangarooBig{"world/kangaroo_big"}, kShortcut{"world/2_tri"};
    static constexpr engine::NodePath kSaid{"world/said"}, kSaid1{"world/said1"};
    static constexpr engine::NodePath kNeeds[] = {kKangarooBig, kShortcut, kSaid, kSaid1};
    static constexpr engine::NodePath kKick{"kick"};

    static constexpr const char* kLaughed = "对不起,是我笑得像狗蛋";
    static constexpr const char* kKicked = "对不起,我错了！！";
    // The big kangaroo stops to kick this near (its x minus his).
    static constexpr float kKickFrom = 1.5f;
    // Walking back (to the left) once the big kangaroo is coming.
    static constexpr float kBackSpeed = -3;
    // Seen from its entering the view to the win: it looks about, twice, and goes back.
    static constexpr float kLooksAfter = 1.5f, kLookAgain = 4, kLeavesAfter = 2, kWonAfterLeaving = 4;

    int boxingNo = 3;  // bouts that finish the boxing

    Player135() { lose_str = "对不起,大意了~"; }

    void OnContactEnter(const engine::Contact& c) override;
    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;
    engine::Routine Flash() override;
    float MinVolDo() override;
    void WatchDo() override;
    void DodegDo() override;

private:
    engine::Routine KangarooBack();
    engine::Routine Recover();
    engine::Routine Shortcut();
    engine::Routine Kick();
    engine::Routine BigLooksAbout();

    engine::Ref<Kangaroo133> kangaroo_big;
    bool canBack = false;  // walking goes to the left
};

}  // namespace game
