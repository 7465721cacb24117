#include "LevelRun.h"
#include "support/HintScenes.h"

namespace {

std::vector<std::string> AllLevels() {
    std::vector<std::string> out;
    for (int n : testing_support::SceneNumbers("Level")) out.push_back("Level" + std::to_string(n));
    return out;
}

// Talk, shout, pause and go on: a voice that moves the hero about in every kind of level.
constexpr const char* kMixedVoice =
    "0 0\n0.4 3\n1.3 12\n1.6 3\n2.6 0\n3.4 3\n4.1 12\n4.3 0\n5.2 3\n6.0 12\n6.5 3\n7.7 0\n8.6 12\n9.0 3\n"
    "10.5 0\n11.5 3\n13 12\n13.4 0\n";

// The same seed and voice give the same run, physics step by physics step: every body's pose after every
// step is folded into one hash, and two runs must agree on it.
class Determinism : public ::testing::TestWithParam<std::string> {};

TEST_P(Determinism, SameSeedAndVoiceSameStepByStep) {
    LevelRow row{"a mixed voice", GetParam().c_str(), kMixedVoice, "", "", 7, 15};
    LevelResult a = PlayLevel(row, "--trace-physics"), b = PlayLevel(row, "--trace-physics");
    ASSERT_FALSE(a.json.is_discarded()) << a.raw;
    EXPECT_GT(a.json["physics"]["steps"].get<int>(), 0) << a.raw;
    EXPECT_EQ(a.raw, b.raw);
}

// The hash sees a difference: a voice that only starts a moment later gives another run.
TEST(DeterminismTrace, ADifferentRunHashesDifferently) {
    LevelRow early{"speaks at once", "Level1", "0 0\n0.5 3\n", "", "", 7, 5};
    LevelRow late{"speaks a step later", "Level1", "0 0\n0.52 3\n", "", "", 7, 5};
    LevelResult a = PlayLevel(early, "--trace-physics"), b = PlayLevel(late, "--trace-physics");
    EXPECT_NE(a.json["physics"]["hash"], b.json["physics"]["hash"]) << a.raw << "\n" << b.raw;
}

INSTANTIATE_TEST_SUITE_P(Levels, Determinism, ::testing::ValuesIn(AllLevels()));

}  // namespace
