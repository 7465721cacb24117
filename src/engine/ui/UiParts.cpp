/*
 * Remembers the UI components of each node, so that painting searches a node's component list once
 * and not on every frame. Sync has to run before Of: when the tree version differs it drops all
 * entries, whose raw pointers could otherwise outlive their nodes.
 */
#include "engine/ui/UiParts.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"

namespace engine {

void UiParts::Sync(const Scene& scene) {
    if (synced_ && version_ == scene.TreeVersion()) return;
    parts_.clear();
    version_ = scene.TreeVersion();
    synced_ = true;
}

// PaintNode holds the returned reference while deeper calls add entries, so parts_ needs a
// container that does not move its elements on insertion.
const UiParts::Parts& UiParts::Of(const Node& n) {
    auto [it, fresh] = parts_.try_emplace(&n);
    if (!fresh) return it->second;
    Parts& p = it->second;
    // As GetComponent finds them: the first of a kind, removed ones left out.
    for (const auto& c : n.Components()) {
        if (c->IsRemoved()) continue;
        Component* raw = c.get();
        if (!p.rect) p.rect = dynamic_cast<const RectTransform*>(raw);
        if (!p.button) p.button = dynamic_cast<const Button*>(raw);
        if (!p.scroll) p.scroll = dynamic_cast<const ScrollView*>(raw);
        if (!p.canvas) p.canvas = dynamic_cast<const Canvas*>(raw);
        if (auto* s = dynamic_cast<Slider*>(raw)) p.sliders.push_back(s);
        if (auto* g = dynamic_cast<Graphic*>(raw)) p.graphics.push_back(g);
    }
    return p;
}

}  // namespace engine
