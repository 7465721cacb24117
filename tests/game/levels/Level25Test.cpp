// The turret and the ring of bullets, levels 25 to 28, on their shipped scenes with a test voice: what the
// bullets may hit, the spawner's end, refused scene values, and the voice's rules step by step.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Contact.h"
#include "engine/io/SceneLoader.h"
#include "engine/physics/Body.h"
#include "game/levels/Level25.h"
#include "game/levels/Level26.h"
#include "game/levels/Level27.h"
#include "game/levels/Level28.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;
using engine::NodeRef;

class Turret : public game_test::GameTest {
protected:
    game::World25& World() { return *Find("world")->GetComponent<game::World25>(); }
    engine::Body& TurretBody() { return *Hero().Rig(); }
    // The live copies of a template: active nodes of its name beside it.
    std::vector<Node*> Copies(const std::string& templatePath) {
        Node* t = Find(templatePath);
        std::vector<Node*> out;
        for (const auto& c : t->Parent()->Children())
            if (c.get() != t && c->name == t->name && c->ActiveSelf() && !c->IsDestroyed())
                out.push_back(c.get());
        return out;
    }
    std::vector<Node*> Viruses() {
        std::vector<Node*> out;
        for (const char* t : {"world/grounds/viruses/virus0", "world/grounds/viruses/virus1"})
            for (Node* v : Copies(t)) out.push_back(v);
        return out;
    }
    void StepUntilSent(int n) {
        for (int i = 0; i < 60 * 30 && World().VirusesSent() < n; ++i) Frames(1);
        ASSERT_EQ(World().VirusesSent(), n);
    }
    // Shots fired in `seconds` at loudness `loud`, counted as reloads begin; `each` runs after every frame.
    int ShotsIn(const game::Player25& p, float loud, double seconds, const std::function<void()>& each = {}) {
        loudness = loud;
        int shots = 0;
        bool could = p.CanShoot();
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            if (could && !p.CanShoot()) ++shots;
            could = p.CanShoot();
            if (each) each();
        }
        return shots;
    }
    // A bullet of the level's own, not fired: where the template stands, over the turret and its post.
    game::Bullet* NewBullet() {
        Node* t = Find("world/bullet_template");
        Node* b = S().Instantiate(*t, t->Parent());
        b->SetActive(true);
        return b->GetComponent<game::Bullet>();
    }
};

// The bullet tears down nothing but a virus: not the hero or a part of him, the ground, a prop without
// children, another bullet, a stain or a virus template. Hitting any of those crashed or took the level
// apart; now it flies on.
TEST_F(Turret, TheBulletHitsOnlyTheVirusesAndTheirFlags) {
    ASSERT_TRUE(Load("Level25"));
    StepUntilSent(1);
    game::Bullet* bullet = NewBullet();
    NodeRef b(bullet->node());
    Node* pebble = Build(R"({"name": "pebble"})", Find("world"));
    const char* others[] = {"world/player",
                            "world/player/head",
                            "world/grounds/post",
                            "world/stain_mode",
                            "world/grounds/viruses/virus0",
                            "world/grounds/viruses/virus0/flag"};
    std::vector<Node*> things{pebble, NewBullet()->node()};
    for (const char* p : others) things.push_back(Find(p));
    const int pa = Plays("sound/pa");
    for (Node* thing : things) {
        SCOPED_TRACE(thing->Path());
        NodeRef ref(thing);
        bullet->OnTriggerEnter(engine::Contact{thing});
        Frames(2);
        EXPECT_TRUE(ref) << "torn down";
        EXPECT_TRUE(b) << "the bullet went with it";
        EXPECT_TRUE(Copies("world/stain_mode").empty());
    }
    EXPECT_EQ(Plays("sound/pa"), pa);
    EXPECT_FALSE(W().Decided());
    EXPECT_EQ(Active(), "Level25");

    // A virus: it goes, with the bullet (ownDestroy), and leaves a stain where it was.
    Node* virus = Viruses().at(0);
    const engine::Vec2 at = virus->Position().xy();
    NodeRef v(virus);
    bullet->OnTriggerEnter(engine::Contact{virus});
    Frames(1);
    EXPECT_FALSE(v);
    EXPECT_FALSE(b);
    ASSERT_EQ(Copies("world/stain_mode").size(), 1u);
    EXPECT_NEAR((Copies("world/stain_mode")[0]->Position().xy() - at).Length(), 0, 1e-4f);
    EXPECT_EQ(Plays("sound/pa"), pa + 1);
    EXPECT_FALSE(W().Decided()) << "a virus without its flag only goes";

    // The last virus shows its flag; the flag hit counts as its virus hit, and wins.
    StepUntilSent(World().virusNo);
    Node* last = nullptr;
    for (Node* n : Viruses())
        if (n->Find("flag")->ActiveSelf()) last = n;
    ASSERT_NE(last, nullptr);
    int flags = 0;
    for (Node* n : Viruses()) flags += n->Find("flag")->ActiveSelf();
    EXPECT_EQ(flags, 1) << "only the last shows a flag";
    NodeRef lastRef(last);
    NewBullet()->OnTriggerEnter(engine::Contact{last->Find("flag")});
    Frames(1);
    EXPECT_TRUE(W().Decided());
    EXPECT_EQ(game::Globe::strInfo, "打中带旗的，病毒投降了～");
    EXPECT_FALSE(lastRef);
    EXPECT_TRUE(StepUntil("Win", 2));
}

// The spawner stops with the level, between two viruses, and after the last one.
TEST_F(Turret, NoVirusComesOnceTheLevelIsDecidedOrTheLastIsOut) {
    ASSERT_TRUE(Load("Level25"));
    StepUntilSent(1);
    ASSERT_TRUE(W().EndAfter(5, game::EndType::lose));
    Step(3);
    EXPECT_EQ(World().VirusesSent(), 1);
    EXPECT_FALSE(World().RoutineRunning("SendViruses"));

    ASSERT_TRUE(Load("Level25"));
    StepUntilSent(World().virusNo);
    Step(game::World25::kEvery + 0.5);
    EXPECT_EQ(World().VirusesSent(), World().virusNo);
    EXPECT_FALSE(World().RoutineRunning("SendViruses"));
}

// What the spawner can't work with is refused as the scene loads, naming the field.
TEST_F(Turret, AWorldWithNothingToSendIsRefused) {
    ASSERT_TRUE(Load("Level25"));
    engine::SceneLoader loader(eng->Types(), eng->Res());
    const struct {
        const char* fields;
        const char* message;
    } cases[] = {
        {R"("virusNo": 0, "viruss": ["world/grounds/viruses/virus0"])", "World25.virusNo: must be 1 or more"},
        {R"("virusNo": -2)", "World25.virusNo: must be 1 or more"},
        {R"("viruss": [])", "World25.viruss: needs at least one virus"},
        {R"("virusNo": 3)", "World25.viruss: needs at least one virus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        std::string err;
        const auto node = nlohmann::json::parse(
            std::string(R"({"name": "world2", "components": [{"type": "World25", )") + c.fields + "}]}");
        EXPECT_EQ(loader.InstantiateJson(S(), node, nullptr, err), nullptr);
        EXPECT_NE(err.find("world2"), std::string::npos) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}

// Level 25: a shout held on fires one bullet about every 0.3 s, and the turret stands still for each,
// so it keeps firing the same way; let go, it turns on.
TEST_F(Turret, AHeldShoutFiresEveryThreeTenthsTheSameWay) {
    ASSERT_TRUE(Load("Level25"));
    auto& p = *Find("world/player")->GetComponent<game::Player25>();
    Step(0.5);
    EXPECT_NEAR(TurretBody().AngularVelocity(), p.speed, 1e-3);
    loudness = 12;
    Frames(3);  // the first shot
    const float aim = Hero().node()->Rotation();
    const int shots =
        ShotsIn(p, 12, 3, [&] { EXPECT_NEAR(Hero().node()->Rotation(), aim, 1e-3) << "at " << Now(); });
    EXPECT_GE(shots, 9);
    EXPECT_LE(shots, 10);
    loudness = 0;
    Step(0.4);
    EXPECT_NEAR(TurretBody().AngularVelocity(), p.speed, 1e-3);
    EXPECT_GT(std::fabs(Hero().node()->Rotation() - aim), 5);
}

// Level 26: from a standstill a word turns it counter-clockwise and a shout clockwise; neither changes a
// turn under way; silence stops it and fires, at most every half second.
TEST_F(Turret, SteeredByVoiceItFiresOnlyInSilence) {
    ASSERT_TRUE(Load("Level26"));
    auto& p = *Find("world/player")->GetComponent<game::Player26>();
    Step(0.6);
    EXPECT_EQ(TurretBody().AngularVelocity(), 0);
    const struct { float loud, spin; } steps[] = {{3, 1}, {12, 1}, {0, 0}, {12, -1}, {3, -1}, {0, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.loud);
        loudness = s.loud;
        Step(0.4);
        EXPECT_NEAR(TurretBody().AngularVelocity(), s.spin * p.speed, 1e-3);
    }
    EXPECT_EQ(ShotsIn(p, 12, 1), 0) << "no shot while it turns";
    const int shots = ShotsIn(p, 0, 2);
    EXPECT_GE(shots, 3);
    EXPECT_LE(shots, 4);
}

// Level 27: the voice turns the ring, one way or the other, and silence stops it.
TEST_F(Turret, TheRingTurnsByVoiceAndStopsInSilence) {
    ASSERT_TRUE(Load("Level27"));
    auto& p = *Find("world/player")->GetComponent<game::Player27>();
    auto* ring = Find("world/player/circle_bullets")->GetComponent<engine::Body>();
    const struct { float loud, spin; } steps[] = {{0, 0}, {3, 1}, {0, 0}, {12, -1}, {3, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.loud);
        loudness = s.loud;
        Step(0.7);
        EXPECT_NEAR(ring->AngularVelocity(), s.spin * p.speed, 1e-3);
    }
}

// Level 28: whatever the voice, the ring turns at its speed; it grows to about 1.5 while the player
// speaks and shrinks to about 0.35 in silence, and no further either way.
TEST_F(Turret, TheRingGrowsWithTheVoiceBetweenItsBounds) {
    ASSERT_TRUE(Load("Level28"));
    auto& p = *Find("world/player")->GetComponent<game::player28>();
    Node* ring = Find("world/player/circle_bullets");
    const struct {
        float loud, scale;
        double seconds;
    } steps[] = {{3, game::player28::kMaxScale, 2},
                 {12, game::player28::kMaxScale, 1},
                 {0, game::player28::kMinScale, 3.5},
                 {0, game::player28::kMinScale, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.loud);
        loudness = s.loud;
        Step(s.seconds);
        EXPECT_NEAR(p.RingScale(), s.scale, p.sca_inv * 1.01f);
        EXPECT_FLOAT_EQ(ring->LocalScale().x, p.RingScale());
        // The voice routine's hooks stop or reverse it between steps; each step turns it back to its speed.
        const float from = ring->Rotation();
        Step(0.5);
        EXPECT_NEAR(std::fmod(ring->Rotation() - from + 360, 360), p.speed * 0.5f, 2);
    }
}

}  // namespace
