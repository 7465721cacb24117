/*
 * Draws the outlines of a scene's live colliders while the debug flag is set, and nothing
 * otherwise. Each collider's shape is told by its type, its points are taken through the
 * transforms into screen pixels, and the closed outline is drawn from them.
 */
#include "engine/render/WorldExtras.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr Color kSolidColor{0.2f, 1, 0.3f, 1};
constexpr Color kTriggerColor{1, 0.6f, 0.1f, 1};
constexpr float kLinePx = 2;
constexpr int kCircleSegments = 32;

// The modulo joins the last point back to the first; an empty list draws nothing.
void Outline(Renderer& r, const std::vector<Vec2>& px, Color c) {
    for (size_t i = 0; i < px.size(); ++i) r.Line(px[i], px[(i + 1) % px.size()], kLinePx, c);
}

// The collider's outline as the physics world builds it: in the node's own space through its world
// transform, so offset, scale (a mirror too) and rotation all apply.
void DrawCollider(const RenderContext& ctx, const Collider& col) {
    const Color c = col.isTrigger ? kTriggerColor : kSolidColor;
    // Applied right to left: the node's own space to world units, then world units to pixels.
    const Affine m = ctx.worldToScreen * col.node()->LocalToWorld();
    std::vector<Vec2> px;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&col)) {
        // A negative size gives the same box as a positive one.
        const float hx = std::fabs(box->size.x) * 0.5f, hy = std::fabs(box->size.y) * 0.5f;
        // The corners go round the box in order, so that joining neighbours draws its sides and
        // not its diagonals.
        for (Vec2 k : {Vec2{-hx, -hy}, Vec2{hx, -hy}, Vec2{hx, hy}, Vec2{-hx, hy}})
            px.push_back(m.Apply(col.offset + k));
    } else if (const auto* poly = dynamic_cast<const PolygonCollider*>(&col)) {
        for (Vec2 p : poly->points) px.push_back(m.Apply(col.offset + p));
        if (px.size() < 2) return;
    } else if (const auto* circle = dynamic_cast<const CircleCollider*>(&col)) {
        // A circle stays round under a stretched node: the larger scale, as the physics takes it.
        const Affine w = col.node()->LocalToWorld();
        const float scale = std::max(std::hypot(w.a, w.b), std::hypot(w.c, w.d));
        const float radius = std::fabs(circle->radius) * scale;
        // Written this way round to leave out a NaN radius along with zero.
        if (!(radius > 0)) return;
        const Vec2 centre = w.Apply(col.offset);
        // Only the direction is kept; the length comes from `radius`, so the line ends on the rim.
        const Vec2 right = w.ApplyVector({1, 0}).Normalized();
        // The circle's points are already in world units, so `m` would apply the node's transform
        // a second time.
        const Affine& s = ctx.worldToScreen;
        for (int i = 0; i < kCircleSegments; ++i) {
            // The full turn in equal steps: i = 8 of 32 gives a quarter turn.
            const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / kCircleSegments;
            px.push_back(s.Apply(centre + Vec2{std::cos(a), std::sin(a)} * radius));
        }
        ctx.renderer.Line(s.Apply(centre), s.Apply(centre + right * radius), kLinePx, c);
    } else {
        // A collider of any other type is left undrawn.
        return;
    }
    Outline(ctx.renderer, px, c);
}

}  // namespace

void DrawWorldExtras(const RenderContext& ctx, Scene& scene, bool debugColliders) {
    // Returns before the scene is searched for colliders, so the view costs nothing while it is
    // off.
    if (!debugColliders) return;
    for (const Collider* col : scene.FindComponents<Collider>())
        if (col->IsLive()) DrawCollider(ctx, *col);
}

}  // namespace engine
