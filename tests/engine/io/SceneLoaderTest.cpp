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
    void RegisterTypes(Registry& reg) override { probe::Register(reg); }
};

TEST_F(Loader, EveryFieldKindIsRead) {
    ASSERT_TRUE(Load("CoreFields"));
    Node* h = scene().Find("holder");
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->tag, "die");
    EXPECT_EQ(Layers::Name(h->layer), "Ground");
    EXPECT_EQ(h->LocalPosition(), (Vec3{1, 2, 3}));
    EXPECT_FLOAT_EQ(h->LocalRotation(), 30);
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
    EXPECT_NEAR(p->color.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(p->numbers, (std::vector<float>{1, 2.5f}));
    EXPECT_EQ(p->mood, probe::Mood::Loud);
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
    ASSERT_EQ(probes.size(), 1u);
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
    // A prefab of a prefab, appended as a new child.
    Node* badge = player->Find("badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->LocalPosition().xy(), (Vec2{5, 5}));
    EXPECT_EQ(badge->GetComponent<Probe>()->text, "star");
}

TEST_F(Loader, AnInstanceMayAddSeveralComponentsOfOneType) {
    ASSERT_TRUE(Load("CorePrefabTwice"));
    auto probes = scene().Find("twin")->GetComponents<Probe>();
    ASSERT_EQ(probes.size(), 3u);
    // The first takes over the prefab's own, keeping what it does not set; the others are new.
    EXPECT_EQ(probes[0]->text, "star");
    EXPECT_EQ(probes[0]->count, 1);
    EXPECT_EQ(probes[1]->count, 2);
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
    EXPECT_EQ(hero->GetComponent<Probe>()->target.Get(), hero->Find("head"));
    EXPECT_EQ(loader.Instantiate(s, "core/nothing", parent, err), nullptr);
    EXPECT_NE(err.find("core/nothing"), std::string::npos);
    EXPECT_EQ(loader.Instantiate(s, "../scenes/Empty", parent, err), nullptr);
}

// Broken scenes: each fails with one message naming the file, the node path and the field.
struct Broken {
    const char* what;
    const char* json;
    std::vector<const char*> mentions;
};

void PrintTo(const Broken& b, std::ostream* os) {
    *os << b.what;
}

class BrokenScenes : public Loader, public ::testing::WithParamInterface<Broken> {};

TEST_P(BrokenScenes, FailWithOneClearMessage) {
    const Broken& b = GetParam();
    testing_support::TempDir assets;
    std::filesystem::create_directories(assets.path() + "/scenes");
    std::filesystem::create_directories(assets.path() + "/prefabs");
    std::ofstream(assets.path() + "/scenes/Bad.json") << b.json;
    std::ofstream(assets.path() + "/scenes/Good.json") << R"({"nodes": [{"name": "ok"}]})";
    std::ofstream(assets.path() + "/prefabs/self.json") << R"({"name": "self", "prefab": "self"})";
    EngineConfig cfg;
    cfg.assetsRoot = assets.path();
    const auto made = MakeEngine(cfg);
    Engine& e = *made;
    probe::Register(e.Types());
    ASSERT_TRUE(e.LoadSceneNow("Good"));
    testing_support::LogCapture log;
    EXPECT_FALSE(e.LoadSceneNow("Bad")) << b.what;
    ASSERT_EQ(log.lines.size(), 1u) << b.what;
    const std::string& msg = log.lines[0];
    EXPECT_NE(msg.find("Bad.json"), std::string::npos) << msg;
    for (const char* m : b.mentions) EXPECT_NE(msg.find(m), std::string::npos) << b.what << ": " << msg;
    // The scene that was there stays.
    EXPECT_EQ(e.Scenes().ActiveName(), "Good");
    EXPECT_NE(e.ActiveScene()->Find("ok"), nullptr);
}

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
        Broken{"bad colour",
               R"({"nodes": [{"name": "a", "components": [{"type": "Probe", "color": "#12"}]}]})",
               {"Probe.color"}},
        Broken{"missing prefab",
               R"({"nodes": [{"name": "x", "prefab": "objs/none"}]})",
               {"node x", "objs/none"}},
        Broken{"prefab loop", R"({"nodes": [{"name": "x", "prefab": "self"}]})", {"too deep"}},
        Broken{"dangling reference",
               R"({"nodes": [{"name": "a", "components": [{"type": "Probe", "target": "ghost"}]}]})",
               {"node a", "Probe.target", "ghost"}},
        Broken{
            "typo in a node key", R"({"nodes": [{"name": "a", "postion": [1, 2]}]})", {"node a", "postion"}},
        Broken{"bad position", R"({"nodes": [{"name": "a", "position": [1]}]})", {"node a", "position"}},
        Broken{
            "bad override", R"({"nodes": [{"name": "x", "prefab": "self2", "overrides": {}}]})", {"self2"}}));

TEST_F(Loader, UnsafeOrMissingSceneNamesAreRefused) {
    testing_support::LogCapture log;
    EXPECT_FALSE(Load("../prefabs/core/hero"));
    EXPECT_FALSE(Load("/etc/passwd"));
    EXPECT_FALSE(Load("NoSuchScene"));
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST(ResourcePaths, OnlyPlainRelativePathsAreSafe) {
    for (auto ok : {"head/init", "objs/ad_icon", "Level97", "a.b-c_d"})
        EXPECT_TRUE(Resources::IsSafePath(ok)) << ok;
    for (auto bad : {"", "/abs", "../x", "a/../b", "a//b", "a/", "./a", "a\\b", "a b", "c:x"})
        EXPECT_FALSE(Resources::IsSafePath(bad)) << bad;
}

}  // namespace
