#pragma once

#include <cstdint>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"

namespace engine {

// Whether what a physics component worked out from its node's place in the tree and the transforms up
// it can still hold: nothing in the scene moved and its tree stayed as it was since it last said no.
// Queries sync the world before each cast, and most casts come with nothing changed since the last.
class ChainWatch {
public:
    bool Holds(const Node* n) {
        const Scene* s = n ? n->GetScene() : nullptr;
        if (s && seen_ && s == scene_ && s->TreeVersion() == tree_ && s->TransformVersion() == moved_)
            return true;
        seen_ = s != nullptr;
        scene_ = s;
        tree_ = s ? s->TreeVersion() : 0;
        moved_ = s ? s->TransformVersion() : 0;
        return false;
    }

private:
    const Scene* scene_ = nullptr;
    uint64_t tree_ = 0, moved_ = 0;
    bool seen_ = false;
};

}  // namespace engine
