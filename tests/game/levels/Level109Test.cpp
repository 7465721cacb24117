// The fishing levels 109 to 112 on their shipped scenes: when bites can come, the scenes whose waits can't
// work, and what the catch does once it is out of the water.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Random.h"
#include "engine/io/SceneLoader.h"
#include "game/levels/Level109.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Fishing : public game_test::GameTest {
protected:
    game::Player109& P() { return *Find("world/player")->GetComponent<game::Player109>(); }
    void Fresh() {
        TearDown();
        SetUp();
    }
};

// The float is quiet for fish_time - 10 s; after that a bite comes only on a whole second, and a bite left
// alone loses a second later.
TEST_F(Fishing, BitesComeOnTheSecondAfterTheQuietAndAreLostASecondLater) {
    for (int seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        Fresh();
        engine::Random::Seed(seed);
        ASSERT_TRUE(Load("Level109"));
        P().fish_time = 13;  // three quiet seconds, then one chance in twelve a second
        Frames(1);
        const double start = Now();
        while (!P().Eated() && Now() - start < 60) Frames(1);
        ASSERT_TRUE(P().Eated());
        const double bite = Now() - start;
        EXPECT_GE(bite, 3 - 0.05);
        EXPECT_NEAR(bite, std::round(bite), 0.05) << "between the seconds";
        while (!W().Decided() && Now() - start < bite + 2) Frames(1);
        EXPECT_NEAR(Now() - start, bite + 1, 0.05);
        EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
    }
}

// A pond of fish_time 10 or less would wait no time or less before the bites, and at 1 would draw from
// nothing: refused as the scene loads, naming the field.
TEST_F(Fishing, APondWithoutAQuietWaitIsRefused) {
    ASSERT_TRUE(Load("Level109"));
    engine::SceneLoader loader(eng->Types(), eng->Res());
    for (int t : {10, 1, 0, -5}) {
        SCOPED_TRACE(t);
        const nlohmann::json node = {{"name", "angler"},
                                     {"components", {{{"type", "Player109"}, {"fish_time", t}}}}};
        std::string err;
        EXPECT_EQ(loader.InstantiateJson(S(), node, nullptr, err), nullptr);
        EXPECT_NE(err.find("angler"), std::string::npos) << err;
        EXPECT_NE(err.find("Player109.fish_time: must be 11 or more"), std::string::npos) << err;
    }
}

// Landed, the catch comes up three below the rod's tip. 11-5's fish wriggles from the hook while the line
// stays on the rod; 11-7's boot hangs still, and the hero's face says what he thinks of it.
TEST_F(Fishing, TheCatchHangsFromTheRodAndOnlyAFishWriggles) {
    struct Case {
        const char* scene;
        const char* caught;
        bool wriggles;
    };
    for (const Case& c : {Case{"Level109", "fish", true}, Case{"Level111", "boot", false}}) {
        SCOPED_TRACE(c.scene);
        Fresh();
        ASSERT_TRUE(Load(c.scene));
        P().test = true;  // a fish on the hook whenever he pulls
        Step(1);
        loudness = 12;
        Step(0.2);
        loudness = 0;
        Step(1.3);
        Node* obj = Find("world/fishObj");
        Node* tip = Find("world/player/body/setup/rod1");
        const engine::Vec2 hook = tip->Position().xy() - engine::Vec2{0, 3};
        EXPECT_NEAR(obj->Position().x, hook.x, 0.01);
        EXPECT_NEAR(obj->Position().y, hook.y, 0.01);
        EXPECT_EQ(obj->Rotation(), 0) << "the line left the rod's tip";
        float turned = 0;
        for (int i = 0; i < 30; ++i, Frames(1))
            turned =
                std::max(turned, std::fabs(Find("world/fishObj/" + std::string(c.caught))->LocalRotation()));
        EXPECT_EQ(turned > 1, c.wriggles) << turned;
        EXPECT_TRUE(Shown("world/player/head/jump"));
        EXPECT_TRUE(W().Decided());
    }
}

}  // namespace
