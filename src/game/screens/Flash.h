#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"

namespace game {

// The intro story of the very first start: the panels under "Canvas/str", one at a time, with sounds,
// for about 37 s; then the main menu, which plays its own introduction.
class Flash : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kStr{"Canvas/str"};
    static constexpr engine::NodePath kNeeds[] = {kStr};

    // The panel time the story is timed by.
    static constexpr float kPanelTime = 2;

    // Shows panel `index` and hides the others.
    void Choose(int index);

protected:
    void Start() override;

private:
    engine::Routine ShowSaids();

    engine::NodeRef strs;
};

}  // namespace game
