/*
 * Checks tweens whose motion is more than a line from start to end: jumps, shakes and punches.
 * Since shakes and punches finish where they began, their final state proves little, so the tests
 * also sample the node on the way, by stepping single frames or from an update callback, and keep
 * the extremes. Shakes draw on the engine's random generator, which is seeded where exact
 * repetition is compared.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Random.h"

using engine::Node;
using engine::Tween;
using engine::Vec2;
using engine::Vec3;

namespace tween_test {
namespace {

using TweenEffects = TweenTest;

TEST_F(TweenEffects, JumpsLandBetweenHopsAndAtTheEnd) {
    struct JumpCase {
        int jumps;
        std::vector<std::pair<double, Vec2>> samples;
    };
    const JumpCase cases[] = {
        {1, {{0.5, {2, 2}}, {1, {4, 0}}}},
        {2, {{0.25, {1, 2}}, {0.5, {2, 0}}, {0.75, {3, 2}}, {1, {4, 0}}}},
    };
    for (const auto& c : cases) {
        Node* n = MakeNode("n");
        // A depth other than 0 shows that the jump changes only x and y.
        n->SetPosition(Vec3{0, 0, 3});
        bool landed = false;
        Tween::Jump(n, {4, 0}, 2, c.jumps, 1).OnComplete([&] { landed = true; });
        double at = 0;
        for (const auto& [time, p] : c.samples) {
            Step(time - at);
            at = time;
            EXPECT_NEAR(n->Position().x, p.x, 1e-3f) << c.jumps << " jumps at " << time;
            EXPECT_NEAR(n->Position().y, p.y, 1e-3f) << c.jumps << " jumps at " << time;
        }
        EXPECT_TRUE(landed);
        EXPECT_EQ(n->Position().z, 3);
    }
}

TEST_F(TweenEffects, RelativeLocalJumpUnderAMovedParent) {
    Node* parent = MakeNode("parent", {10, 10});
    Node* child = MakeNode("child", {}, parent);
    child->SetLocalPosition(Vec2{1, 0});
    // Relative to local x = 1, the jump ends at local 3, which is 13 in the world under the parent
    // at 10.
    Tween::LocalJump(child, {2, 0}, 1, 1, 1).SetRelative();
    Step(0.5);
    EXPECT_NEAR(child->LocalPosition().x, 2, 1e-3f);
    EXPECT_NEAR(child->LocalPosition().y, 1, 1e-3f);
    Step(0.5);
    EXPECT_NEAR(child->Position().x, 13, 1e-3f);
}

// Offsets from home of a shaken node, frame by frame.
class ShakeTrace : public TweenEffects {
protected:
    std::vector<Vec2> Run(uint64_t seed) {
        // Seeding comes before the shake is made, so that equal seeds give equal draws from the
        // very first one.
        engine::Random::Seed(seed);
        Node* n = MakeNode("n", {1, 1});
        Tween::ShakePosition(n, 1, 0.5f);
        std::vector<Vec2> out;
        // The shake takes 60 frames; the ten after it show that the node stays home.
        for (int i = 0; i < 70; ++i) {
            Frames(1);
            out.push_back(n->LocalPosition().xy() - Vec2{1, 1});
        }
        return out;
    }
};

TEST_F(ShakeTrace, AShakeStaysWithinItsStrengthEndsHomeAndRepeatsPerSeed) {
    const auto a = Run(7);
    const auto again = Run(7);
    const auto other = Run(8);
    float furthest = 0;
    for (const Vec2& d : a) furthest = std::max(furthest, d.Length());
    EXPECT_GT(furthest, 0.1f);
    EXPECT_LE(furthest, 0.5f + 1e-4f);
    EXPECT_NEAR(a.back().Length(), 0, 1e-6f);
    // Compared exactly, without tolerance, because the same seed must repeat the same arithmetic.
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], again[i]) << "frame " << i;
    EXPECT_NE(a, other);
    // Fading out: the last tenth moves less than the first.
    auto reach = [&](size_t from, size_t to) {
        float m = 0;
        // The end index is left out, so 54 to 60 covers the last six frames of the shake.
        for (size_t i = from; i < to; ++i) m = std::max(m, a[i].Length());
        return m;
    };
    EXPECT_LT(reach(54, 60), reach(0, 12));
}

TEST_F(TweenEffects, RotationAndScaleShakesReturnToWhereTheyBegan) {
    Node* n = MakeNode("n");
    n->SetLocalRotation(30);
    n->SetLocalScale({2, 1});
    float maxTurn = 0;
    // The largest turn is collected on each update. The lower bound below shows that the node
    // really shook, the upper one that it kept to the strength of 20.
    Tween::ShakeRotation(n, 0.5f, 20, 10, 90, false).OnUpdate([&] {
        maxTurn = std::max(maxTurn, std::fabs(n->LocalRotation() - 30));
    });
    Tween::ShakeScale(n, 0.5f, 0.3f);
    Step(1);
    EXPECT_GT(maxTurn, 5);
    EXPECT_LE(maxTurn, 20 + 1e-3f);
    EXPECT_FLOAT_EQ(n->LocalRotation(), 30);
    EXPECT_FLOAT_EQ(n->LocalScale().x, 2);
    EXPECT_FLOAT_EQ(n->LocalScale().y, 1);
}

TEST_F(TweenEffects, APunchReachesItsVectorSwingsAndSettles) {
    for (float elasticity : {1.0f, 0.0f}) {
        Node* n = MakeNode("n");
        float top = 0, bottom = 0;
        // The callback refers to locals of this loop pass, so the punch has to end before the pass
        // does; 1.1 s covers its 1 s.
        Tween::PunchScale(n, {0.5f, 0.5f}, 1, 10, elasticity).OnUpdate([&] {
            top = std::max(top, n->LocalScale().x - 1);
            bottom = std::min(bottom, n->LocalScale().x - 1);
        });
        Step(1.1);
        // The tolerance is wide because a frame may fall slightly beside the peak. With elasticity
        // 0 the scale must not swing below its start, with 1 it must.
        EXPECT_NEAR(top, 0.5f, 0.02f) << "elasticity " << elasticity;
        if (elasticity == 0)
            EXPECT_GE(bottom, -1e-5f);
        else
            EXPECT_LT(bottom, -0.2f);
        EXPECT_FLOAT_EQ(n->LocalScale().x, 1);
    }
}

}  // namespace
}  // namespace tween_test
