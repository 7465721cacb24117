#include <gtest/gtest.h>

#include <array>

#include "support/GameFixture.h"

namespace {

// The sliding bridge, over the shipped Level6 scene: piece i starts sliding i seconds in.
class Level6 : public game_test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(Load("Level6"));
        for (int i = 0; i < 4; ++i) pieces[i] = Find("world/grounds/ground/ground" + std::to_string(i + 1));
    }
    // Which pieces move over the next 0.1 s (call it away from whole seconds, where they turn).
    std::string Moving() {
        std::array<float, 4> before{};
        for (int i = 0; i < 4; ++i) before[i] = pieces[i]->Position().x;
        Step(0.1);
        std::string out;
        for (int i = 0; i < 4; ++i) out += std::abs(pieces[i]->Position().x - before[i]) > 0.05f ? 'm' : '-';
        return out;
    }
    // Drops the hero onto the middle of a piece.
    void LandOn(int i) {
        Hero().node()->SetPosition(engine::Vec2{pieces[i]->Position().x, -3.1f});
        Step(0.2);
    }
    std::array<engine::NodeRef, 4> pieces;
};

// On ground4, far from where the others slide, so that none of them passes under him.
TEST_F(Level6, APieceStopsWhenHeLandsOnItAndTheOthersSlideOn) {
    Step(0.3);
    EXPECT_EQ(Moving(), "----") << "the bridge starts still";
    Step(2.0);  // 2.4 s: pieces 1 and 2 are under way
    EXPECT_EQ(Moving(), "mm--");
    const float x4 = pieces[3]->Position().x;
    LandOn(3);
    EXPECT_EQ(pieces[3]->name, "ground4_");
    Step(1.6);  // 4.3 s: all four would be sliding now
    EXPECT_EQ(Moving(), "mmm-");
    Step(1.0);
    EXPECT_EQ(Moving(), "mmm-");
    EXPECT_FLOAT_EQ(pieces[3]->Position().x, x4);
}

}  // namespace
