#pragma once

#include "engine/core/NodePath.h"
#include "game/hints/Tips.h"

namespace game {

// The hint of the shower levels. `type` 1: the camera follows the running man ("man_") and he stands at
// the end of his run; 2: the camera moves over to the hero a second in. Other types leave the film to the
// scene.
class Tip121 : public Tips {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kMan_{"world/man_"};

    int type = 0;

protected:
    void Start() override;

private:
    engine::Routine Run();
};

}  // namespace game
