/*
 * Checks that scene and prefab JSON turns into the right node tree, and that bad JSON is refused
 * with one useful message. Good data is loaded by scene name or through a SceneLoader built on the
 * engine's types and resources, and the tests then read values back from nodes and their probe
 * components. Broken data is written to a temporary assets folder and loaded by a separate engine
 * that already has a good scene active, so the tests can see that a failed load leaves that scene
 * in place. The last test checks the path rule directly, without an engine.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/EngineSetup.h"
#include "engine/core/Layers.h"
#include "engine/io/Resources.h"
#include "support/EngineFixture.h"
#include "support/Probe.h"

using namespace engine;
using probe::Probe;

namespace {

class Loader : public testing_support::EngineTest {
protected:
    // Scene data names components by string, so the probe types must be in the registry before a
    // scene that uses them is loaded; an unregistered name fails the load, as the "unknown type"
    // case below shows.
    void RegisterTypes(Registry& reg) override { probe::Register(reg); }
};

TEST_F(Loader, EveryFieldKindIsRead) {
    ASSERT_TRUE(Load("CoreFields"));
    Node* h = scene().Find("holder");
    // Fatal, because the lines below dereference the pointer; the plain EXPECT checks let the
    // remaining fields still be reported.
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->tag, "die");
    EXPECT_EQ(Layers::Name(h->layer), "Ground");
    EXPECT_EQ(h->LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(h->LocalRotation(), 30);
    // The negative y shows that a mirrored scale keeps its sign.
    EXPECT_EQ(h->LocalScale(), (Vec2{2, -1}));
    auto* p = h->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->text, "大声点！");
    EXPECT_EQ(p->v2, (Vec2{1, 2}));
    EXPECT_EQ(p->v3, (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(p->color.r, 1);
    // Alpha 128 of 255 is about 0.50196, and the tolerance is tight enough to reject a plain 0.5.
    EXPECT_NEAR(p->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->numbers, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(p->mood, probe::Mood::Loud);
    // References are compared by address: the path in the data must resolve to the very node in
    // this tree, and on the next line to the component on that node.
    EXPECT_EQ(p->target.Get(), scene().Find("world/player"));
    EXPECT_EQ(p->other.Get(), h->Find("inner")->GetComponent<Probe>());
    EXPECT_EQ(h->Find("inner")->GetComponent<Probe>()->mood, probe::Mood::Silent);
}

TEST_F(Loader, PrefabInstancesMergeWhatDiffers) {
    ASSERT_TRUE(Load("CorePrefabs"));
    Node* player = scene().Find("world/player");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->tag, "Player");  // from the prefab
    EXPECT_EQ(player->LocalPosition().xy(), (Vec2{-1, -2.5f}));
    // The instance's LoudProbe replaces the prefab's Probe, keeping the prefab's values it does not set.
    auto probes = player->GetComponents<Probe>();
    // A count of one proves that the instance's component replaced the prefab's and was not added
    // beside it.
    ASSERT_EQ(probes.size(), 1u);
    // Asking for Probe also returns types derived from it, so the cast is what shows which type
    // was really made.
    auto* loud = dynamic_cast<probe::LoudProbe*>(probes[0]);
    ASSERT_NE(loud, nullptr);
    EXPECT_EQ(loud->volume, 9);
    EXPECT_EQ(loud->count, 5);
    EXPECT_FLOAT_EQ(loud->speed, 3);
    EXPECT_EQ(loud->target.Get(), player->Find("head"));  // "./head" is relative to the instance
    // Overrides reach inside.
    Node* win = player->Find("head/win");
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->ActiveSelf());
    ASSERT_NE(win->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(win->GetComponent<Probe>()->text, "won");
    auto* body = player->Find("body")->GetComponent<Probe>();
    EXPECT_EQ(body->text, "body");
    EXPECT_EQ(body->count, 4);
    // A prefab of a prefab, appended as a new child, on the instance and through its overrides alike.
    for (const char* added : {"badge", "head/medal"}) {
        // Both paths must give the same result, so the trace is what tells which one failed.
        SCOPED_TRACE(added);
        Node* badge = player->Find(added);
        ASSERT_NE(badge, nullptr);
        EXPECT_EQ(badge->LocalPosition().xy(), (Vec2{5, 5}));
        ASSERT_NE(badge->GetComponent<Probe>(), nullptr);
        EXPECT_EQ(badge->GetComponent<Probe>()->text, "star");
    }
}

// Nodes may nest as deep as data may; only prefabs inside prefabs have a limit of their own.
TEST_F(Loader, APlainTreeNestsDeeperThanPrefabsMay) {
    nlohmann::json tree = {{"name", "leaf"}};
    // Builds from the inside out: every round wraps the tree so far as the single child of a new
    // node, which leaves n39 outermost. The inner braces around tree make a JSON array of one
    // element, the shape "children" needs.
    for (int i = 0; i < 40; ++i) tree = {{"name", "n" + std::to_string(i)}, {"children", {tree}}};
    Scene& s = Blank();
    std::string err;
    SceneLoader loader(eng->Types(), eng->Res());
    Node* top = loader.InstantiateJson(s, tree, nullptr, err);
    ASSERT_NE(top, nullptr) << err;
    // The search starts below top, which is n39 itself, so the path begins at n38 and runs down
    // through n0 to the leaf, 41 levels counting top.
    std::string path = "n38";
    for (int i = 37; i >= 0; --i) path += "/n" + std::to_string(i);
    EXPECT_NE(top->Find(path + "/leaf"), nullptr);
}

TEST_F(Loader, AnInstanceMayAddSeveralComponentsOfOneType) {
    ASSERT_TRUE(Load("CorePrefabTwice"));
    auto probes = scene().Find("twin")->GetComponents<Probe>();
    // One merged component plus two added ones; a merge of all three by type would leave a single
    // probe.
    ASSERT_EQ(probes.size(), 3u);
    // The first takes over the prefab's own, keeping what it does not set; the others are new.
    EXPECT_EQ(probes[0]->text, "star");
    EXPECT_EQ(probes[0]->count, 1);
    EXPECT_EQ(probes[1]->count, 2);
    // An added component starts from the type's own defaults, so the prefab's "star" must not show
    // up here.
    EXPECT_EQ(probes[1]->text, "");
    EXPECT_EQ(probes[2]->count, 3);
}

TEST_F(Loader, PrefabByResourcePathAtRunTime) {
    Scene& s = Blank();
    Node* parent = s.CreateNode("Canvas");
    std::string err;
    SceneLoader loader(eng->Types(), eng->Res());
    Node* hero = loader.Instantiate(s, "core/hero", parent, err);
    ASSERT_NE(hero, nullptr) << err;
    EXPECT_EQ(hero->Parent(), parent);
    // References inside a prefab resolve against the new instance when it is made at run time too,
    // not only during a scene load.
    EXPECT_EQ(hero->GetComponent<Probe>()->target.Get(), hero->Find("head"));
    // Failure is a null result with the reason in err, which has to name the path that was asked
    // for.
    EXPECT_EQ(loader.Instantiate(s, "core/nothing", parent, err), nullptr);
    EXPECT_NE(err.find("core/nothing"), std::string::npos);
    EXPECT_EQ(loader.Instantiate(s, "../scenes/Empty", parent, err), nullptr);
}

// Broken scenes: each fails with one message naming the file, the node path and the field.
struct Broken {
    const char* what;
    std::string json;
    // Pieces of text that must all occur in the logged message; their order is not checked.
    std::vector<const char*> mentions;
};

// gtest finds this by argument-dependent lookup, so it must stay in the same namespace as Broken.
// Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const Broken& b, std::ostream* os) {
    *os << b.what;
}

// A scene of one node "a" with a Probe whose `field` is the JSON `value`.
std::string ProbeScene(const std::string& field, const std::string& value) {
    // The value goes in as raw JSON, so a string would need its own quotes. ProbeScene("count",
    // "1e20") gives a component of {"type": "Probe", "count": 1e20}.
    return R"({"nodes": [{"name": "a", "components": [{"type": "Probe", ")" + field + "\": " + value +
           "}]}]}";
}

// Loader already derives from gtest's Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BrokenScenes : public Loader, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenScenes, FailWithOneClearMessage) {
    const Broken& b = GetParam();
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() + "/scenes");
    std::filesystem::create_directories(assets.path() + "/prefabs");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the engine reads it. The same holds for the three files below.
    std::ofstream(assets.path() + "/scenes/Bad.json") << b.json;
    std::ofstream(assets.path() + "/scenes/Good.json") << R"({"nodes": [{"name": "ok"}]})";
    // An instance of itself, so expanding it could go on forever; only the loader's limit on
    // prefab depth ends it.
    std::ofstream(assets.path() + "/prefabs/self.json") << R"({"name": "self", "prefab": "self"})";
    // Its one child, "head", is the target for the override cases; "hat" matches nothing in it.
    std::ofstream(assets.path() + "/prefabs/plain.json")
        << R"({"name": "plain", "children": [{"name": "head"}]})";
    EngineConfig cfg;
    cfg.assetsRoot = assets.path();
    const auto made = MakeEngine(cfg);
    Engine& e = *made;
    // This engine is not the fixture's, so the fixture's RegisterTypes does not reach it and the
    // probes are registered again.
    probe::Register(e.Types());
    ASSERT_TRUE(e.LoadSceneNow("Good"));
    // Capture starts after the good scene has loaded, so the count below covers the bad load
    // alone.
    testing_support::LogCapture log;
    EXPECT_FALSE(e.LoadSceneNow("Bad")) << b.what;
    // Exactly one line: an error must not be reported again by the layers it passes through.
    // Fatal, because the first line is read next.
    ASSERT_EQ(log.lines.size(), 1u) << b.what;
    const std::string& msg = log.lines[0];
    EXPECT_NE(msg.find("Bad.json"), std::string::npos) << msg;
    for (const char* m : b.mentions) EXPECT_NE(msg.find(m), std::string::npos) << b.what << ": " << msg;
    // The scene that was there stays.
    EXPECT_EQ(e.Scenes().ActiveName(), "Good");
    // The name alone could survive while the nodes were lost, so a node that only the good scene
    // has is looked up as well.
    EXPECT_NE(e.ActiveScene()->Find("ok"), nullptr);
}

// Node paths in messages join names with slashes, as in "a/b", and list items count from 0, so the
// bad 1e39 in [0, 1e39] is "item 1". The range cases sit just past or far past a limit: 2147483648
// is one more than the largest 32-bit int, 3.5e38 is above the float maximum of about 3.4e38 but
// fits a double, and 1e999 fits neither, so it already fails as bad JSON. A check inherited from
// Probe is reported under the derived type, as "LoudProbe.text".
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenScenes,
    ::testing::Values(
        Broken{"bad json", R"({"nodes": [ {"name": "a" ])", {"bad JSON", "line 1"}},
        // Found by fuzzing the prefs file: a number no type holds is not a parse error to the parser.
        Broken{"number beyond any type", R"({"nodes": [{"name": "a", "rotation": 1e999}]})", {"bad JSON"}},
        Broken{"no nodes", R"({"nodez": []})", {"nodes"}},
        Broken{"unknown type",
               R"({"nodes": [{"name": "a", "children": [{"name": "b", "components": [{"type": "Nope"}]}]}]})",
               {"a/b", "Nope"}},
        Broken{"unknown field",
               R"({"nodes": [{"name": "a", "components": [{"type": "Probe", "speeed": 1}]}]})",
               {"node a", "Probe.speeed", "no such field"}},
        Broken{
            "wrong type",
            R"({"nodes": [{"name": "w", "children": [{"name": "p", "components": [{"type": "Probe", "count": "7"}]}]}]})",
            {"w/p", "Probe.count", "whole number"}},
        Broken{
            "value out of the field's range",
            R"({"nodes": [{"name": "w", "children": [{"name": "p", "components": [{"type": "LoudProbe", "volume": -1}]}]}]})",
            {"w/p", "LoudProbe.volume", "must be 0 or more, got -1"}},
        Broken{"bad enum",
               R"({"nodes": [{"name": "a", "components": [{"type": "Probe", "mood": "Angry"}]}]})",
               {"Probe.mood", "Angry", "Calm"}},
        Broken{
            "a field the type's check can't do without, left out",
            R"({"nodes": [{"name": "w", "children": [{"name": "p", "components": [{"type": "Probe", "flag": true}]}]}]})",
            {"w/p", "Probe.text", "flagged"}},
        Broken{"the same left out of a type built on it",
               R"({"nodes": [{"name": "a", "components": [{"type": "LoudProbe", "flag": true}]}]})",
               {"node a", "LoudProbe.text", "flagged"}},
        Broken{"bad colour",
               R"({"nodes": [{"name": "a", "components": [{"type": "Probe", "color": "#12"}]}]})",
               {"Probe.color"}},
        Broken{"missing prefab",
               R"({"nodes": [{"name": "x", "prefab": "objs/none"}]})",
               {"node x", "objs/none"}},
        Broken{"prefab loop",
               R"({"nodes": [{"name": "x", "prefab": "self"}]})",
               {"node x", "prefab: prefabs nest too deep"}},
        Broken{"dangling reference",
               R"({"nodes": [{"name": "a", "components": [{"type": "Probe", "target": "ghost"}]}]})",
               {"node a", "Probe.target", "ghost"}},
        Broken{
            "typo in a node key", R"({"nodes": [{"name": "a", "postion": [1, 2]}]})", {"node a", "postion"}},
        Broken{"bad position", R"({"nodes": [{"name": "a", "position": [1]}]})", {"node a", "position"}},
        Broken{
            "bad override", R"({"nodes": [{"name": "x", "prefab": "self2", "overrides": {}}]})", {"self2"}},
        // Numbers past their field's range: undefined to convert, and infinite ones stopped the physics.
        Broken{"rotation out of range",
               R"({"nodes": [{"name": "a", "rotation": 1e300}]})",
               {"node a", "rotation", "1e+300 is out of range"}},
        Broken{"position out of range",
               R"({"nodes": [{"name": "a", "position": [0, 1e39], "components": [{"type": "Probe"}]}]})",
               {"node a", "position: item 1", "out of range"}},
        Broken{"scale out of range", R"({"nodes": [{"name": "a", "scale": -1e39}]})", {"node a", "scale"}},
        Broken{"int out of range",
               ProbeScene("count", "1e20"),
               {"node a", "Probe.count", "1e+20 is out of range (a whole number from -2147483648"}},
        Broken{"big int out of range",
               ProbeScene("count", "2147483648"),
               {"node a", "Probe.count", "out of range"}},
        Broken{
            "float out of range", ProbeScene("speed", "3.5e38"), {"node a", "Probe.speed", "out of range"}},
        Broken{"enum out of range", ProbeScene("mood", "1e10"), {"node a", "Probe.mood", "out of range"}},
        Broken{"list item out of range",
               ProbeScene("numbers", "[1, -1e40]"),
               {"node a", "Probe.numbers", "item 1", "out of range"}},
        // Data and prefabs nest within limits of their own, each with its own message.
        Broken{"data nested without end",
               std::string(R"({"comment": )") + std::string(200000, '[') + std::string(200000, ']') +
                   R"(, "nodes": []})",
               {"data nests deeper than 100 levels"}},
        // Through "overrides" as anywhere else: a child is a node like any other, and only a prefab
        // instance has overrides.
        Broken{"missing prefab added by an override",
               R"({"nodes": [{"name": "x", "prefab": "plain",
                   "overrides": {"head": {"children": [{"name": "c", "prefab": "objs/NO_SUCH_PREFAB"}]}}}]})",
               {"node x/head/c", "objs/NO_SUCH_PREFAB"}},
        Broken{"overrides without a prefab",
               R"({"nodes": [{"name": "x", "overrides": {"head": {}}}]})",
               {"node x", "overrides", "prefab instance"}},
        Broken{
            "overrides inside a plain node of a prefab",
            R"({"nodes": [{"name": "x", "prefab": "plain", "overrides": {"head": {"overrides": {"a": {}}}}}]})",
            {"node x/head", "overrides", "no prefab instance"}},
        Broken{"an override that names a prefab",
               R"({"nodes": [{"name": "x", "prefab": "plain", "overrides": {"head": {"prefab": "plain"}}}]})",
               {"node x/head", "prefab:"}},
        Broken{"an override of no node",
               R"({"nodes": [{"name": "x", "prefab": "plain", "overrides": {"hat": {}}}]})",
               {"node x", "overrides", "\"hat\" names no node"}}));

TEST_F(Loader, UnsafeOrMissingSceneNamesAreRefused) {
    testing_support::LogCapture log;
    // This points at a prefab that another test here loads, so it is the ".." that has to be
    // refused, not a missing file.
    EXPECT_FALSE(Load("../prefabs/core/hero"));
    EXPECT_FALSE(Load("/etc/passwd"));
    EXPECT_FALSE(Load("NoSuchScene"));
    // One message for each refusal, whether the name is malformed or merely unknown.
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(ResourcePaths, OnlyPlainRelativePathsAreSafe) {
    // Dots are fine inside a name, as in "a.b-c_d"; they are refused below when "." or ".." is a
    // whole segment.
    for (auto ok : {"head/init", "objs/ad_icon", "Level97", "a.b-c_d"})
        EXPECT_TRUE(Resources::IsSafePath(ok)) << ok;
    // Besides climbing and absolute paths this covers empty segments ("a//b", "a/"), the empty
    // path, and characters that mean something else on some platforms, such as a backslash or a
    // drive colon.
    for (auto bad : {"", "/abs", "../x", "a/../b", "a//b", "a/", "./a", "a\\b", "a b", "c:x"})
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
}

}  // namespace
