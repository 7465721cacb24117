#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/hints/Tips.h"

namespace game {

// The mouse levels' hint. `type` picks the film: 0 the man walks up to the food and grabs the mouse as it
// comes; 2 he walks up and takes the food; 3 he stays where he is and grabs the mouse when it runs up to
// him. Other types add nothing to the scene's own film.
class Tip113 : public Tips {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kBody{"man/body"};
    static constexpr engine::NodePath kFood{"food"};
    static constexpr engine::NodePath kMouse{"mouse"};
    static constexpr engine::NodePath kNeeds[] = {kBody, kFood, kMouse};

    static constexpr float kWalkFor = 3;

    int type = 0;

protected:
    void Start() override;

private:
    engine::Routine Run();
    // Walks the man up to `gap` before the food.
    void WalkIn(float gap);
    // The grab for a moment, then `pose`; `gone` vanishes into his hands.
    engine::Routine Grab(const char* pose, engine::NodeRef gone);

    engine::NodeRef body, food, mouse;
};

}  // namespace game
