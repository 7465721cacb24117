#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hints/Tips.h"

namespace game {

// The hint of the spitting levels. `type` 0: the figure spits one gob as the hero does at the test speed,
// and the man sits down where it lands. Other types leave the film to the scene's own tweens.
class Tip117 : public Tips {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kHead{"man/head"};
    static constexpr engine::NodePath kTemplate{"world/slaver_template"};
    static constexpr engine::NodePath kMan_{"world/man_"};
    static constexpr engine::NodePath kNeeds[] = {kHead, kTemplate, kMan_};

    int type = 0;

protected:
    void Start() override;

private:
    engine::Routine Run();

    engine::NodeRef head, slaver_template, man_;
};

}  // namespace game
