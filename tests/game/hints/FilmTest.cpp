// A hint's film shows what its voice does in its level: the figure goes where the hero goes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceTimeline.h"
#include "engine/core/Random.h"
#include "game/hints/Tips.h"
#include "support/GameFixture.h"
#include "support/HintScenes.h"

namespace {

class HintFilm : public game_test::GameTest {
protected:
    static constexpr int kEvery = 6;  // frames between samples: 0.1 s
    // Where the node named `name` is every 0.1 s over `seconds` of `scene`, in a fresh game as a run of
    // its own starts, hearing `voice` (nothing if null); in a level, until its outcome is decided.
    std::vector<engine::Vec2> Path(const std::string& scene, const std::string& name, double seconds,
                                   const std::string* voice, const std::vector<std::string>& seen = {}) {
        TearDown();
        SetUp();
        for (const auto& key : seen) Prefs().SetInt(key, 1);  // intros the player has seen by then
        engine::Random::Seed(1);                              // the draws of the level's headless runs
        if (voice) {
            std::string err;
            auto timeline = engine::VoiceTimeline::Parse(*voice, err);
            EXPECT_TRUE(timeline) << err;
            mic = &eng->AddService(std::make_unique<engine::Microphone>(*eng, std::move(timeline)));
        }
        std::vector<engine::Vec2> out;
        if (!Load(scene)) return out;
        for (int f = 1; f <= static_cast<int>(seconds * 60); ++f) {
            Frames(1);
            if (voice && W().Decided()) break;
            if (f % kEvery == 0) out.push_back(Find(name)->Position().xy());
        }
        return out;
    }
};

float DistanceToSegment(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b) {
    const engine::Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    const float t =
        len2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}

class EachHint : public HintFilm, public ::testing::WithParamInterface<int> {};

// Within half a second of the hero, the figure is within half a unit of him: the film is the run its voice
// makes, not another way through (a boarding the level never allows, a jump it never makes).
TEST_P(EachHint, ItsFigureGoesWhereItsVoiceTakesTheHero) {
    const std::string n = std::to_string(GetParam());
    ASSERT_TRUE(Load("Tip" + n));
    const auto* tips = S().FindComponent<game::Tips>();
    ASSERT_NE(tips, nullptr);
    // A hint class scripts its own film, and its own tests hold it to its level.
    if (tips->Type() && tips->Type()->name != "Tips")
        GTEST_SKIP() << "a film its class " << tips->Type()->name << " scripts";
    const std::string voice = tips->voice;
    const std::vector<std::string> seen = tips->seen;
    const double seconds = tips->endTime + 2;
    const auto figure = Path("Tip" + n, "man", seconds, nullptr);
    const auto hero = Path("Level" + n, "player", seconds, &voice, seen);
    ASSERT_FALSE(hero.empty());
    ASSERT_GE(figure.size(), hero.size());
    constexpr size_t kWindow = 5;  // samples either side: half a second
    for (size_t i = 0; i < hero.size(); ++i) {
        // To the figure's way between its samples: a fast figure covers more than half a unit in one.
        float nearest = 1e9f;
        const size_t last = std::min(figure.size() - 1, i + kWindow);
        for (size_t j = i >= kWindow ? i - kWindow : 0; j <= last; ++j)
            nearest = std::min(nearest, DistanceToSegment(hero[i], figure[j], figure[std::min(j + 1, last)]));
        EXPECT_LT(nearest, 0.5f) << "at " << 0.1 * static_cast<double>(i + 1) << " s the hero is at ("
                                 << hero[i].x << ", " << hero[i].y << ")";
    }
}

// The hints held to their level's run so far: the first chapters' (1-1 to 4-4), 9-1 to 10-4, 11-1 to 11-4,
// the jump-only ones (14-1 to 14-4) and 15-1 to 17-4, whose films are laid out in scene tweens from that run.
// A film that tells part of its level's time otherwise (an intro left out, a minute told by a bubble) stays
// out; one that is its level's run from the start joins by its number.
std::vector<int> FilmsOfTheWholePlay() {
    std::vector<int> out = testing_support::HintNumbers();
    std::erase_if(out, [](int n) { return n > 16 && (n < 33 || n > 44) && (n < 53 || n > 68); });
    return out;
}

INSTANTIATE_TEST_SUITE_P(Hints, EachHint, ::testing::ValuesIn(FilmsOfTheWholePlay()));

}  // namespace
