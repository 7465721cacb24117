// The hen levels 125 to 128 on their shipped scenes with a test voice: the hen minds the hero only from
// x -1 on, but there at every check; a pause while hatching starts the count again; the hen eats the
// dragonfly only within her reach.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "game/core/Globe.h"
#include "game/hero/Reciprocate.h"
#include "game/levels/Level125.h"
#include "game/levels/Level126.h"
#include "game/levels/Level127.h"
#include "game/screens/World.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class HenLevels : public game_test::GameTest {
protected:
    // A later play: no intro.
    void Play(const std::string& scene) {
        Prefs().SetInt(game::Player125::kIntroRecord, 1);
        Open(scene);
    }
    Node* HeroNode() { return Find("world/player"); }
    void PutHero(float x) { HeroNode()->SetPosition(engine::Vec2{x, HeroNode()->Position().y}); }
    void Fresh() {
        TearDown();
        SetUp();
    }
};

// Standing at x -1 or beyond, he may stay as long as he likes; the first walk there is flown at, the first
// leap frightens her off. Each is judged where it happens, not only when he first gets there.
TEST_F(HenLevels, SheJudgesEveryMoveFromXMinusOneOn) {
    struct Case {
        float loudness;
        game::EndType outcome;
        const char* line;
    } cases[] = {{3, game::EndType::lose, game::Player125::kAttacked},
                 {12, game::EndType::win, "吓跑鸡婆，一跳而过～"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loudness);
        Fresh();
        Play("Level125");
        PutHero(game::Player125::kHenSees + 0.2f);
        Say(0, 3);
        EXPECT_FALSE(W().Decided()) << "standing near her was judged";
        Say(c.loudness, 0.3);
        loudness = 0;
        for (int i = 0; i < 120 && !game::World::outcome.ended; ++i) Frames(1);
        ASSERT_TRUE(game::World::outcome.ended);
        EXPECT_EQ(game::World::outcome.type, c.outcome);
        EXPECT_EQ(game::Globe::strInfo, c.line);
    }
}

// Short of x -1 a walk is nobody's business.
TEST_F(HenLevels, ShortOfHerReachAWalkGoesUnjudged) {
    Play("Level125");
    PutHero(-3.6f);
    Say(3, 0.8);
    EXPECT_FALSE(W().Decided());
    EXPECT_EQ(Find("world/player")->GetComponent<game::Player125>()->LastAct(), game::ActType::walk);
}

// Once on the egg every sound is a hatching sample; a single quiet one starts the count at 0 again.
TEST_F(HenLevels, APauseStartsTheHatchingAgain) {
    Play("Level126");
    auto& p = *HeroNode()->GetComponent<game::Player126>();
    Say(3, 2);
    ASSERT_TRUE(p.Egged());
    const int before = p.HatchCount();
    EXPECT_GT(before, 5);
    EXPECT_NEAR(HeroNode()->Position().x, Find("world/coop/egg_")->Position().x, 0.01f) << "not on the egg";
    Say(0, 0.3);
    EXPECT_EQ(p.HatchCount(), 0);
    Say(12, 0.5);
    EXPECT_GT(p.HatchCount(), 0);
    EXPECT_LT(p.HatchCount(), before) << "a shout on the egg hatches, counting from 0";
    EXPECT_FALSE(W().Decided()) << "a shout on the egg is no leap at the hen";
}

// Once the dragonfly roams, the hen takes it only within 1.3 of her, measured in the plane.
TEST_F(HenLevels, TheHenEatsTheDragonflyOnlyWithinReach) {
    for (float gap : {1.4f, 1.2f}) {
        SCOPED_TRACE(gap);
        Fresh();
        Play("Level127");
        Say(0, 15.2);
        Node* fly = Find("world/dragonfly");
        Node* hen = Find("world/hen");
        ASSERT_TRUE(fly && hen);
        fly->GetComponent<game::Reciprocate>()->SetEnabled(false);
        // Above her and to the side: neither distance alone is within reach.
        const float d = gap / std::sqrt(2.0f);
        fly->SetPosition(engine::Vec2{hen->Position().x + d, hen->Position().y + d});
        Step(0.1);
        const bool eaten = HeroNode()->GetComponent<game::Player127>()->Eaten();
        EXPECT_EQ(eaten, gap < game::Player127::kHenReach);
        EXPECT_EQ(fly->Parent() == hen, eaten);
        EXPECT_FALSE(W().Decided());
    }
}

}  // namespace
