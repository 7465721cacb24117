#pragma once

#include "engine/core/NodePath.h"
#include "game/screens/End.h"

namespace game {

// The win screen: the winning face, the line, how many tries the level took, and "next".
class Win : public End {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kImg{"Canvas/img"};
    static constexpr engine::NodePath kPlayNo{"Canvas/playNo"};
    static constexpr engine::NodePath kBack{"Canvas/back"};
    static constexpr engine::NodePath kRedo{"Canvas/redo"};
    static constexpr engine::NodePath kNext{"Canvas/next"};
    static constexpr engine::NodePath kNeeds[] = {kImg, kPlayNo, kBack, kRedo, kNext};

protected:
    void Start() override;
    void OnButton(engine::Node* tr) override;
};

}  // namespace game
