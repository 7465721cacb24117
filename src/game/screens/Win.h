#pragma once

#include "game/screens/End.h"

namespace game {

// The win screen: the winning face, the line, how many tries the level took, and "next".
class Win : public End {
protected:
    void Start() override;
    void OnButton(engine::Node* tr) override;
};

}  // namespace game
