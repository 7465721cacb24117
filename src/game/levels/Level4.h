#pragma once

#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace game {

// The apple tree: passing under the tree drops its apple, which splits a second later and is gone a
// second after that. Floor pieces here give way without a sound, and without deafening the voice.
class Player4 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kTree{"tree"};
    static constexpr engine::NodePath kNeeds[] = {kTree};

protected:
    void Start() override;
    void OnTriggerEnter(const engine::Contact& c) override;

private:
    void DropApple(engine::Node* tree);
    bool Playing() const;
    engine::Routine SplitApple(engine::NodeRef apple);
};

}  // namespace game
