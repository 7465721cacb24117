#pragma once

#include "engine/core/Node.h"
#include "game/hero/Player.h"

namespace game {

// The turning ground: the hero neither walks nor jumps; a voice stretch turns the piece named
// "roteGround" under him, counter-clockwise for a normal sound, clockwise for a loud one, and silence
// stops it where it is. He goes anywhere only by sliding off a tilted piece.
class Player61 : public Player {
public:
    Player61() { redo_str = "我要旋"; }

    static constexpr const char* kRoteName = "roteGround";
    static constexpr float kRayLength = 0.7f;  // how far below him a piece still counts as under him
    static constexpr float kTurnTime = 90;     // seconds a whole turn takes: 4 degrees a second

    bool begin = true;  // the next sound may start a turn

    // The turning piece right under him, or none.
    engine::Node* GetRoteGround();
    // 0 stops the turning; 1 starts a counter-clockwise turn of the piece under him, -1 a clockwise one.
    void RotBar(int type);

    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;

protected:
    engine::NodeRef roteGround;  // the piece last found under him
    engine::NodeRef turning;     // the piece the voice set turning
};

}  // namespace game
