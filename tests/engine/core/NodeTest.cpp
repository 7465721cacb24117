/*
 * Checks the node tree: how local and world transforms convert, what reparenting keeps, how paths,
 * names and tags find nodes, and what a handle gives after its node is destroyed. Each test builds
 * its few nodes by hand in a blank scene, and most need no frame to run; only destruction has to
 * wait for one.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Nodes : public testing_support::EngineTest {};

void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST_F(Nodes, WorldTransformGoesThroughTheParentChain) {
    Scene& s = Blank();
    Node* p = s.CreateNode("p");
    p->SetLocalPosition(Vec3{1, 1, 2});
    p->SetLocalRotation(90);
    p->SetLocalScale({2, 2});
    Node* c = s.CreateNode("c", p);
    c->SetLocalPosition(Vec3{1, 0, -0.1f});
    // Scale comes first, then rotation, then the offset: (1, 0) becomes (2, 0), then (0, 2), then
    // (1, 3). Depth is just added, 2 - 0.1 = 1.9, without the scale. SetPosition below runs the
    // same steps backwards.
    ExpectNear(c->Position(), {1, 3, 1.9f});
    EXPECT_NEAR(c->Rotation(), 90, 1e-4);
    EXPECT_EQ(c->LossyScale(), (Vec2{2, 2}));
    c->SetPosition(Vec3{-1, 1, 0});
    ExpectNear(c->LocalPosition(), {0, 1, -2});
    ExpectNear(c->Position(), {-1, 1, 0});
}

TEST_F(Nodes, RotationReadsInZeroTo360) {
    Scene& s = Blank();
    Node* n = s.CreateNode("n");
    n->SetLocalRotation(-10);
    EXPECT_NEAR(n->Rotation(), 350, 1e-4);
    n->SetLocalRotation(730);
    EXPECT_NEAR(n->Rotation(), 10, 1e-4);
}

TEST_F(Nodes, ReparentingKeepsTheWorldPlace) {
    Scene& s = Blank();
    Node* a = s.CreateNode("a");
    a->SetLocalPosition(Vec2{5, 0});
    a->SetLocalScale({-1, 1});  // mirrored
    Node* b = s.CreateNode("b");
    b->SetLocalPosition(Vec2{1, 2});
    b->SetParent(a);
    ExpectNear(b->Position(), {1, 2, 0});
    EXPECT_EQ(b->Parent(), a);
    b->SetParent(nullptr);
    EXPECT_EQ(b->Parent(), nullptr);
    ExpectNear(b->Position(), {1, 2, 0});
    // A node can't go below itself.
    a->SetParent(b);
    // `a` is below `b` by now, so this would close a loop; the call changes nothing.
    b->SetParent(a);
    EXPECT_EQ(a->Parent(), b);
    EXPECT_EQ(b->Parent(), nullptr);
}

TEST_F(Nodes, TranslateAlongOwnAxes) {
    Scene& s = Blank();
    Node* n = s.CreateNode("n");
    n->SetLocalRotation(90);
    n->Translate({1, 0});
    ExpectNear(n->Position(), {0, 1, 0});
    n->Translate({1, 0}, Space::World);
    ExpectNear(n->Position(), {1, 1, 0});
}

TEST_F(Nodes, FindByPathAndByGlobalNameInTreeOrder) {
    Scene& s = Blank();
    Node* canvas = s.CreateNode("Canvas");
    Node* info = s.CreateNode("info", canvas);
    Node* level = s.CreateNode("level", info);
    level->SetActive(false);
    Node* other = s.CreateNode("level");  // later in tree order
    EXPECT_EQ(canvas->Find("info/level"), level);
    EXPECT_EQ(s.Find("Canvas/info/level"), level);
    // A path given to the scene may begin at a node of any depth, whereas a node's own Find starts
    // at its direct children.
    EXPECT_EQ(s.Find("info/level"), level);
    EXPECT_EQ(s.Find("level"), level);  // inactive nodes are found too; first in tree order
    EXPECT_EQ(canvas->Find("level"), nullptr);
    EXPECT_EQ(s.Find("nope/level"), nullptr);
    other->tag = "die";
    level->tag = "die";
    EXPECT_EQ(s.FindAllWithTag("die").size(), 1u);  // the active one
    EXPECT_EQ(s.FindAllWithTag("die", true).size(), 2u);
    EXPECT_EQ(canvas->Child(0), info);
    EXPECT_EQ(canvas->Child(1), nullptr);
}

TEST_F(Nodes, HandlesOutliveTheirNodeSafely) {
    Scene& s = Blank();
    Node* n = s.CreateNode("n");
    NodeRef ref = n;
    EXPECT_EQ(ref.Get(), n);
    n->Destroy();
    // After this frame `n` dangles, so only the handle may be asked.
    Frames(1);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_FALSE(ref);
    NodeRef empty;
    EXPECT_FALSE(empty);
}

}  // namespace
