#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level73.h"

namespace game {

// Grey hearts fly back at the hero, one for each heart, and the courtship fails: until the dieNo-th
// completed courtship of the run, which meets no grey heart, and a goat brings the girl a rose. The
// courtships are counted for as long as the game runs; only the level's back button starts them over.
class Player76 : public Player73 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kGrayHeart{"world/grayHeart"};
    static constexpr engine::NodePath kGoad{"world/goad"};
    static constexpr engine::NodePath kRosePt{"world/sister/rose_pt"};
    static constexpr engine::NodePath kNeeds[] = {kGrayHeart, kGoad, kRosePt};

    int dieNo = 3;  // the courtship that succeeds

    // Completed courtships so far.
    static int die_no;

protected:
    void Start() override;
    void SendOver() override;
    void OtherDo() override;

private:
    engine::Routine Win();

    engine::NodeRef grayHeart_temp;
};

}  // namespace game
