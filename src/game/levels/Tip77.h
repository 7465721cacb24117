#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hints/Tips.h"

namespace game {

// The hint of the catching and kicking levels: things are thrown at the demo man from the right and he
// strikes the pose that stops each, or none for the kind that does not count. `type` picks the film: 0 one
// bun caught, 1 one bun kicked, 2 a series of buns, 3 a series with a rose among them, 4 a series of buns
// kicked from a step, with a rose. Later hints replace Run with films of their own.
class Tip77 : public Tips {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kBody{"man/body"};
    static constexpr engine::NodePath kNeeds[] = {kBody};

    int type = 0;

protected:
    void Start() override;
    virtual engine::Routine Run();
    // Throws the demo world's child `obj` at the man, `poseAfter` seconds later shows `pose` for half a
    // second; with `putBack`, a second later the thing is put away where it started.
    engine::Routine ThrowAt(std::string obj, std::string pose, float poseAfter, bool putBack);

    engine::NodeRef body;

private:
    struct Start0 {
        engine::NodeRef node;
        engine::Vec2 at;
    };
    std::vector<Start0> starts_;
};

}  // namespace game
