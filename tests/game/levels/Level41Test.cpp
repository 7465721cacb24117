// The hero whom a sound turns over (levels 41 to 44) and level 41's triggers, on their shipped scenes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Contact.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/Globe.h"
#include "game/levels/Level41.h"
#include "support/GameFixture.h"

namespace {

class TurnOver : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("Level41"));
        Step(0.3);
    }
    game::Player41& P() { return *Find("world/player")->GetComponent<game::Player41>(); }
    engine::Body& Rig() { return *P().Rig(); }
    // +1 upright, -1 upside down.
    float Side() { return P().node()->LocalScale().y; }
    float BoxMiddleY() {
        engine::Node* head = P().Head();
        return head->Position().y +
               head->GetComponent<engine::BoxCollider>()->offset.y * head->LossyScale().y;
    }
    // Frames until he has turned over, at most a few.
    bool UntilTurned(float from) {
        for (int i = 0; i < 4 && Side() == from; ++i) Frames(1);
        return Side() != from;
    }
};

// A sound turns gravity and him over while he stands on something, his box staying where it was; in the
// air it does nothing; one that lasts until he lands turns him straight back.
TEST_F(TurnOver, ASoundTurnsHimOverOnlyOnTheGroundAndOneHeldTillHeLandsTurnsHimBack) {
    ASSERT_EQ(Side(), 1);
    const float middle = BoxMiddleY();
    loudness = 3;
    ASSERT_TRUE(UntilTurned(1));
    EXPECT_EQ(Rig().gravityScale, -1);
    EXPECT_NEAR(BoxMiddleY(), middle, 0.05f) << "sunk into the floor or jumped off it";
    Step(0.3);  // rising to the ceiling, the sound still on
    EXPECT_EQ(Side(), -1);
    EXPECT_GT(Rig().Velocity().y, 1);
    Step(0.6);  // landed on the ceiling a while ago
    EXPECT_EQ(Side(), 1);
    EXPECT_EQ(Rig().gravityScale, 1);
}

// Silence keeps him walking, on the floor and on the ceiling alike.
TEST_F(TurnOver, InSilenceHeWalksOnWhicheverSideHeStands) {
    EXPECT_NEAR(Rig().Velocity().x, P().walkSpeed, 0.1f);
    loudness = 3;
    ASSERT_TRUE(UntilTurned(1));
    loudness = 0;
    Step(1.0);
    EXPECT_EQ(Side(), -1);
    EXPECT_NEAR(P().node()->Position().y, 0.18f, 0.02f) << "on the ceiling";
    EXPECT_NEAR(Rig().Velocity().x, P().walkSpeed, 0.1f);
    EXPECT_GT(P().AtGround(), 0);
}

// Each of level 41's triggers moves its piece once, the star's too (and it rings once): a second touch of
// one would raise the block or the flag a second time.
TEST_F(TurnOver, EachOfLevel41sTriggersFiresOnce) {
    struct Case {
        const char* trigger;
        const char* moved;
        float by;
    } cases[] = {{"world/moveFlag_tri", "world/flag", 2},
                 {"world/moveThorn_tri", "world/grounds/down/moveThorn", 1},
                 {"world/grounds/down/star", "world/grounds/down/moveBar", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        engine::NodeRef tri(Find(c.trigger));
        engine::NodeRef moved(Find(c.moved));
        ASSERT_TRUE(tri && moved);
        const float y = moved->Position().y;
        engine::Contact touch;
        touch.other = tri.Get();
        P().OnTriggerEnter(touch);
        Step(0.3);
        P().OnTriggerEnter(touch);
        Step(0.3);
        EXPECT_NEAR(moved->Position().y - y, c.by, 1e-3f);
        EXPECT_EQ(tri->name.back(), '_');
    }
    EXPECT_FALSE(Find("world/grounds/down/star_")->ActiveSelf());
    EXPECT_EQ(Plays("sound/deng1"), 1);
}

// Falling up out of the level is lost, as falling out of its bottom is.
TEST_F(TurnOver, FallingUpOutOfTheLevelIsLost) {
    loudness = 3;
    ASSERT_TRUE(UntilTurned(1));
    loudness = 0;
    P().node()->SetPosition(engine::Vec2{40, 0});  // nothing above him there
    Rig().SetVelocity({0, 0});
    Step(2);
    ASSERT_TRUE(game::World::outcome.ended);
    EXPECT_EQ(game::World::outcome.type, game::EndType::lose);
    EXPECT_EQ(game::Globe::strInfo, "对不起，我翻车了!");
    EXPECT_GE(Plays("sound/fallDown"), 1);
}

// The hints' figure is turned over on cue: upright wherever it walks on the floor, upside down wherever it
// walks on the ceiling.
struct Film {
    const char* scene;
    bool walksTheCeiling;  // 11-2's goes up through the roof, 11-3's only touches the ceiling
};

void PrintTo(const Film& f, std::ostream* os) {
    *os << f.scene;
}

class TurnOverHint : public game_test::GameTest, public ::testing::WithParamInterface<Film> {};

TEST_P(TurnOverHint, TheFigureWalksTheFloorUprightAndTheCeilingUpsideDown) {
    ASSERT_TRUE(Load(GetParam().scene));
    engine::Node* man = Find("man");
    int onFloor = 0, onCeiling = 0;
    for (int f = 0; f < 9 * 60; ++f) {
        Frames(1);
        const engine::Vec3 p = man->Position();
        if (std::fabs(p.y + 3.18f) < 0.02f) {
            ++onFloor;
            EXPECT_EQ(man->LocalScale().y, 1) << "upside down on the floor at x " << p.x;
        } else if (std::fabs(p.y - 0.18f) < 0.02f) {
            ++onCeiling;
            EXPECT_EQ(man->LocalScale().y, -1) << "upright on the ceiling at x " << p.x;
        }
    }
    EXPECT_GT(onFloor, 0);
    EXPECT_EQ(onCeiling > 0, GetParam().walksTheCeiling);
}

INSTANTIATE_TEST_SUITE_P(Hints, TurnOverHint,
                         ::testing::Values(Film{"Tip41", true}, Film{"Tip42", false}, Film{"Tip43", false},
                                           Film{"Tip44", true}));

}  // namespace
