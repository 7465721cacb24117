// The lane-dodging row of levels 49 to 52 and its hint, on the shipped scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/levels/Level49.h"
#include "support/PaintFixture.h"

namespace {

using engine::Node;

class Lanes : public paint_test::GameTest {
protected:
    // Level 49 with nothing falling: what a test drops is its own.
    void OpenQuiet() {
        ASSERT_TRUE(Load("Level49"));
        Find("world/dropObjs")->SetActive(false);
        Frames(1);
    }
    game::Player49& Row() { return *Find("world/player")->GetComponent<game::Player49>(); }
    Node* Figure(int i) { return Find("world/player/fig" + std::to_string(i)); }
    bool Solid(int i) { return Figure(i)->GetComponent<engine::BoxCollider>()->Enabled(); }
    float Alpha(int i) { return Figure(i)->GetComponent<engine::SpriteRenderer>()->color.a; }
    // A falling thing laid right where the figure stands, as if it had just fallen there.
    Node* DropOn(int i, const std::string& name, const std::string& tag = "") {
        const engine::Vec3 at = Figure(i)->Position();
        return Build(
            R"({ "name": ")" + name + R"(", "tag": ")" + tag + R"(", "position": [)" + std::to_string(at.x) +
            ", " + std::to_string(at.y - 0.3f) +
            R"(], "components": [ { "type": "BoxCollider", "size": [0.6, 0.6], "isTrigger": true } ] })");
    }
};

// From the middle lane, loud sounds step the row right until the last lane, where it shakes, says "err"
// and stays; normal sounds take it the other way. It never leaves its five lanes.
TEST_F(Lanes, TheRowStepsALaneASoundAndRefusesToLeaveItsLanes) {
    struct Case {
        float loudness;
        float edge;
    };
    for (const Case& c : {Case{12, 2}, Case{3, -2}}) {
        SCOPED_TRACE(c.loudness);
        TearDown();
        SetUp();
        OpenQuiet();
        loudness = c.loudness;
        float furthest = 0;
        // Four sounds' worth: two steps, then two refusals.
        for (int f = 0; f < 4 * 33 + 20; ++f) {
            Frames(1);
            furthest = std::max(furthest, std::abs(Row().node()->Position().x));
        }
        loudness = 0;
        Step(0.5);
        EXPECT_FLOAT_EQ(Row().node()->Position().x, c.edge);
        EXPECT_EQ(Row().move_x, static_cast<int>(c.edge));
        EXPECT_LE(furthest, 2.2f + 1e-3f) << "a refusal shakes the row a little past the edge, no more";
        EXPECT_EQ(Plays("sound/err"), 2);
    }
}

// A star makes the figure it fell on untouchable for 2.8 s, whichever figure that is: the middle one too,
// though the row's own holders (head, body, probes) sit right under it.
TEST_F(Lanes, AStarShieldsTheFigureItFellOnForAWhile) {
    for (int hit : {0, 1, 2}) {
        SCOPED_TRACE(hit);
        TearDown();
        SetUp();
        OpenQuiet();
        Node* star = DropOn(hit, "star");
        Frames(2);
        EXPECT_FALSE(star->ActiveSelf()) << "taken";
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Solid(i), i != hit) << "figure " << i;
        Step(1);
        DropOn(hit, "brick", "die");
        Step(1);
        EXPECT_EQ(W().GState(), game::GameState::playing) << "the brick went through";
        EXPECT_LT(Alpha(hit), 1) << "blinking";
        Step(1);
        EXPECT_TRUE(Solid(hit)) << "2.8 s on, it can be hit again";
        EXPECT_FLOAT_EQ(Alpha(hit), 1);
    }
}

// Shielded again before the shield is over (a star nearer to this figure than to the one it touched),
// the figure starts its time again, from fully seen.
TEST_F(Lanes, ASecondShieldStartsTheTimeAgain) {
    OpenQuiet();
    DropOn(2, "star");
    Step(2);
    Row().ChildFlash(Figure(2));
    Step(1.5);  // 3.5 s after the first
    EXPECT_FALSE(Solid(2));
    Step(1.5);  // 3 s after the second
    EXPECT_TRUE(Solid(2));
    EXPECT_FLOAT_EQ(Alpha(2), 1) << "ends seen, not half faded";
}

// With one thing that needs three steps to pass the bottom, the level is won on the fourth, 3 s in, and
// the win screen gets the hero's win line, not the loss line the level set at its start.
TEST_F(Lanes, TheWinComesOnTheStepAfterTheLastThingHasPassed) {
    ASSERT_TRUE(Load("Level49"));
    Node* drops = Find("world/dropObjs");
    for (const auto& ch : drops->Children()) ch->Destroy();
    Build(R"({ "name": "pot", "tag": "die", "position": [3, 0.5] })", drops);
    Frames(1);
    Step(2.9);
    EXPECT_EQ(W().GState(), game::GameState::playing);
    Step(0.2);
    ASSERT_TRUE(game::World::outcome.ended);
    EXPECT_EQ(game::World::outcome.type, game::EndType::win);
    EXPECT_NEAR(game::World::outcome.endTime, 3, 0.05);
    EXPECT_EQ(game::Globe::strInfo, Row().win_str);
    EXPECT_NE(Row().win_str, Row().lose_str);
}

// The falling dangers take their looks from the world's list; other falling things keep theirs.
TEST_F(Lanes, DangersDrawTheirLooksFromTheList) {
    ASSERT_TRUE(Load("Level49"));
    Frames(1);
    const auto& looks = Find("world")->GetComponent<game::World49>()->sprites;
    ASSERT_FALSE(looks.empty());
    for (const auto& ch : Find("world/dropObjs")->Children()) {
        const auto& sp = ch->GetComponent<engine::SpriteRenderer>()->sprite;
        const bool listed = std::any_of(looks.begin(), looks.end(), [&](const auto& l) { return l == sp; });
        EXPECT_EQ(listed, ch->tag == "die") << ch->name;
    }
}

// With a drawn head chosen, every figure of the row wears it, in the level and in its hint.
TEST_F(Lanes, EveryFigureWearsTheDrawnHead) {
    SaveDrawing(1, "init.png", paint_test::Filled(128, 128, 90, 10, 200));
    game::Rms::Record("head_folder", 1);
    for (const char* scene : {"Level49", "Tip49"}) {
        SCOPED_TRACE(scene);
        Open(scene);
        const std::string row = std::string(scene) == "Level49" ? "world/player" : "world/man";
        for (int i = 0; i < 3; ++i) {
            const auto& sp =
                Find(row + "/fig" + std::to_string(i))->GetComponent<engine::SpriteRenderer>()->sprite;
            ASSERT_TRUE(sp.Source());
            EXPECT_EQ(sp.Source()->GetKind(), engine::SpriteSource::Kind::Pixels) << i;
        }
    }
}

// Lane values a row can't keep to are refused as the scene loads.
TEST_F(Lanes, LanesOutsideTheRangeAreRefused) {
    OpenQuiet();
    struct Case {
        const char* field;
        int value;
        bool refused;
    };
    const Case cases[] = {
        {"move_x", -2, false},
        {"move_x", 3, true},
        {"left_x", 3, true},
        {"dis_inv", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + std::string("=") + std::to_string(c.value));
        EXPECT_EQ(FieldRefusal("Player49", c.field, c.value).empty(), !c.refused);
    }
}

// Each hint's film: the cues laid among the falling things move the figure row lane by lane as the
// winning voice does, once each, though all three figures pass through every cue.
TEST_F(Lanes, EachHintMovesTheRowAsItsSolution) {
    struct Case {
        const char* scene;
        double at;
        float x;
    };
    const Case cases[] = {
        {"Tip49", 2.6, -2}, {"Tip49", 6.2, 1},  {"Tip49", 8.6, 2},  {"Tip49", 12, 2},
        {"Tip50", 2.6, 2},  {"Tip50", 5.6, 0},  {"Tip50", 7.6, -1}, {"Tip51", 2.6, 2},
        {"Tip51", 6.2, -1}, {"Tip52", 1.6, -1}, {"Tip52", 5.2, 2},
    };
    std::string open;
    double now = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene + std::string(" at ") + std::to_string(c.at));
        if (open != c.scene) {
            Open(c.scene);
            open = c.scene;
            now = 0;
        }
        Step(c.at - now);
        now = c.at;
        EXPECT_NEAR(Find("world/man")->Position().x, c.x, 1e-3);
    }
    // 13-1's star shields the outer figure, under it, until the wall has gone through.
    Open("Tip49");
    Step(9.5);
    EXPECT_FALSE(Find("world/man/fig2")->GetComponent<engine::BoxCollider>()->Enabled());
    EXPECT_TRUE(Find("world/man/fig1")->GetComponent<engine::BoxCollider>()->Enabled());
}

}  // namespace
