// The gunman levels 89 to 92 on their shipped scenes with a test voice: the lines they set, the gun that
// closes after one shot, what a bullet does to whom it hits, and the emperor's men against his bubbles.
#include <gtest/gtest.h>

#include "engine/core/Contact.h"
#include "game/levels/Level89.h"
#include "game/levels/Level92.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Gun : public game_test::GameTest {
protected:
    game::Player89& P() { return *Find("world/player")->GetComponent<game::Player89>(); }
    // Copies of the bullet template in flight.
    int Bullets() {
        int n = 0;
        for (const auto& ch : Find("world")->Children()) n += ch->name == "bullet" && ch->ActiveSelf();
        return n;
    }
    void Shout(double seconds) {
        loudness = 12;
        Step(seconds);
        loudness = 0;
        Step(0.3);
    }
    // The emperor's gun is ready once his talk is over.
    void OpenLevel92() {
        Open("Level92");
        Step(4.5);
        ASSERT_TRUE(P().GunOpen());
    }
};

TEST_F(Gun, EveryGunLevelSetsItsLinesAtStart) {
    const struct {
        const char* scene;
        const char* line;
        const char* caption;
    } cases[] = {{"Level89", "我去!", "不服"},
                 {"Level90", "对不起，我下不了手~", "对不起"},
                 {"Level91", "对不起,我被yin了!", "不服"},
                 {"Level92", "总有刁民想害朕!", "不服"}};
    for (const auto& c : cases) {
        game::Globe::strInfo = game::Globe::endBtStr = "";
        Open(c.scene);
        EXPECT_EQ(game::Globe::strInfo, c.line) << c.scene;
        EXPECT_EQ(game::Globe::endBtStr, c.caption) << c.scene;
    }
}

// One shout, one shot: with one_gun the first shot closes the gun; without it every new shout fires.
TEST_F(Gun, TheGunClosesAfterOneShotUnlessItIsNotOneGun) {
    for (bool oneGun : {true, false}) {
        SCOPED_TRACE(oneGun ? "one gun" : "no limit");
        OpenLevel92();
        P().one_gun = oneGun;
        const int before = Plays("sound/gun");
        Shout(0.2);
        EXPECT_TRUE(P().Shooted());
        EXPECT_EQ(Plays("sound/gun") - before, 1);
        Step(0.6);  // past the pause after a shot
        Shout(0.2);
        EXPECT_EQ(Plays("sound/gun") - before, oneGun ? 1 : 2);
        EXPECT_EQ(P().GunOpen(), !oneGun);
    }
}

// A bullet is gone at its first contact. A man it hits is closed at once, so a second bullet passes him
// by: a hitMan is knocked back a unit and gone 0.2 s later, a man is gone after a second.
TEST_F(Gun, ABulletKnocksOutWhomItHits) {
    const struct {
        const char* name;
        float pushed;
        double goneAfter;  // 0: stays
    } cases[] = {{"hitMan", 1, 0.2}, {"man", 0, 1}, {"rock", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Open("Level92");
        testing_support::LogCapture log;
        Node* target = Build(R"({"name": "t", "position": [1, -2.9], "children": [
            {"name": "stand", "active": false}, {"name": "hit"}]})");
        target->name = c.name;
        engine::NodeRef ref(target);
        auto hit = [&] {
            Node* b = Build(R"({"name": "bullet", "components": [{"type": "Bullet89"}]})", Find("world"));
            engine::NodeRef bullet(b);
            b->GetComponent<game::Bullet89>()->OnContactEnter(engine::Contact{target});
            Frames(1);
            EXPECT_FALSE(bullet) << "the bullet lives on";
        };
        hit();
        hit();
        const bool man = std::string(c.name) != "rock";
        EXPECT_EQ(target->name, man ? std::string(c.name) + "_" : c.name);
        EXPECT_EQ(log.Has("destroy obj=bullet"), std::string(c.name) == "man");
        if (std::string(c.name) == "hitMan") {
            EXPECT_TRUE(target->Find("stand")->ActiveSelf());
        }
        Step(c.goneAfter > 0 ? c.goneAfter - 0.06 : 1.2);
        ASSERT_TRUE(ref);
        EXPECT_NEAR(target->Position().x, 1 + c.pushed, 0.1f);
        Step(0.2);
        EXPECT_EQ(static_cast<bool>(ref), c.goneAfter == 0);
    }
}

// The men never outnumber the bubbles they speak; shooting them lets more come than there are bubbles,
// and those strike without a word.
TEST_F(Gun, ShotMenMakeRoomAndTheManyWithoutALineStrikeInSilence) {
    ASSERT_TRUE(Load("Level92"));
    P().endTime = 60;
    P().one_gun = false;
    Node* men = Find("world/hitMans");
    Node* bubbles = Find("world/saids3");
    const int lines = bubbles->ChildCount();
    Step(4.5);
    auto& p = static_cast<game::Player92&>(P());
    int most = 0;
    for (int i = 0; i < 60 * 40 && p.Blows() <= lines + 1; ++i) {
        Frames(1);
        most = std::max(most, men->ChildCount());
        // Shoot whoever has struck, so that others come.
        for (const auto& m : men->Children())
            if (m->name == "hitMan" && m->Find("hit")->ActiveSelf()) {
                P().Shoot();
                break;
            }
    }
    ASSERT_GT(p.Blows(), lines + 1);
    EXPECT_LE(most, lines);
    Step(0.05);
    for (const auto& b : bubbles->Children()) EXPECT_FALSE(b->ActiveSelf()) << b->name;
}

}  // namespace
