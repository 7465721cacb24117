#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/levels/Level101.h"

namespace game {

// The pig race on foot. Getting to the railing first is not yet the win: a man with a knife is waiting
// there and asks a question, and only the answer "pig" wins.
class Player104 : public Player101 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kRun{"./body/run"};
    static constexpr engine::NodePath kKnifeMan{"world/knifeMan"};
    static constexpr engine::NodePath kAsk{"world/said2"};
    static constexpr engine::NodePath kWrong{"world/said3"};
    static constexpr engine::NodePath kRight{"world/said4"};
    static constexpr engine::NodePath kBts{"Canvas/bts"};
    static constexpr engine::NodePath kPigBt{"Canvas/bts/pig"};
    static constexpr engine::NodePath kNeeds[] = {kRun, kKnifeMan, kAsk, kWrong, kRight, kBts, kPigBt};

    static constexpr const char* kLine = "对不起,我大意了！";
    static constexpr const char* kRightLine = "嘿嘿，我又蒙对了~";
    static constexpr const char* kWrongLine = "猪也是这样想的~";

    bool showEndAn = false;  // test switch: the finish scene at once

    // An answer button: the first answer chosen decides.
    void Button(engine::Node* tr);

protected:
    void Start() override;
    engine::Routine Flash() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    void PlayerWin() override;

private:
    engine::Routine FinishScene();
    engine::Routine Answer(engine::NodeRef said, float t, EndType type, std::string line);

    bool answered_ = false;
};

}  // namespace game
