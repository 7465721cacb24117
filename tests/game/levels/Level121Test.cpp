// The shower levels, 121 to 124, on their shipped scenes with a test voice: the rules a scripted play can't
// reach (a win past the time limit, the count a pause restarts, the song a character at a time, the
// pressure of the jet, the first throw of a later try).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Body.h"
#include "engine/physics/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "game/levels/Level121.h"
#include "game/levels/Level122.h"
#include "game/levels/Level123.h"
#include "game/levels/Level124.h"
#include "support/GameFixture.h"

namespace {

using engine::Node;

class Shower : public game_test::GameTest {
protected:
    // The level, with the records of intros (and a song) already seen.
    void OpenSeen(const std::string& scene, std::initializer_list<const char*> seen) {
        for (const char* key : seen) Prefs().SetInt(key, 1);
        Open(scene);
    }
    template <class P>
    P& Hero() {
        return *Find("world/player")->GetComponent<P>();
    }
};

// Once the fiftieth stroke has brought the water back, the 25 seconds run out harmlessly: the washing that
// follows ends in the win even when it finishes after them.
TEST_F(Shower, AWinUnderWayOutlastsTheTimeLimit) {
    OpenSeen("Level121", {"flash_121"});
    auto& hero = Hero<game::Player121>();
    hero.pump_no = 10000;
    loudness = 3;
    Step(22.5);
    ASSERT_FALSE(W().Decided());
    ASSERT_GT(hero.PumpCount(), 50);
    hero.pump_no = hero.PumpCount() + 1;  // the next stroke brings the water back
    Step(0.5);
    loudness = 0;
    ASSERT_TRUE(W().Decided());
    Step(game::Player121::kFreeDie - Now() + 0.5);
    EXPECT_EQ(Active(), "Level121") << "the win sequence still runs past the limit";
    EXPECT_TRUE(StepUntil("Win", 5));
    EXPECT_EQ(game::World::outcome.type, game::EndType::win);
    EXPECT_GT(game::World::outcome.endTime, game::Player121::kFreeDie);
}

// One silent sample between strokes starts the count again.
TEST_F(Shower, OneSilentSampleStartsTheStrokesOver) {
    OpenSeen("Level121", {"flash_121"});
    auto& hero = Hero<game::Player121>();
    loudness = 3;
    Step(3);
    const int before = hero.PumpCount();
    ASSERT_GT(before, 5);
    loudness = 0;
    for (int i = 0; i < 30 && hero.PumpCount() != 0; ++i) Frames(1);
    EXPECT_EQ(hero.PumpCount(), 0);
    loudness = 3;
    Step(1);
    EXPECT_GT(hero.PumpCount(), 0);
    EXPECT_LT(hero.PumpCount(), before);
}

// 14-6: silence runs the new man left, a sound jumps him, and a sound while he is in the air does nothing.
TEST_F(Shower, SilenceRunsTheNewManAndASoundJumpsHimFromTheGroundOnly) {
    OpenSeen("Level122", {"flash_122"});
    auto* man = Find("world/man")->GetComponent<engine::Body>();
    Step(0.8);
    EXPECT_NEAR(man->Velocity().x, -3, 0.05);
    loudness = 3;
    for (int i = 0; i < 30 && man->Velocity().y < 1; ++i) Frames(1);
    const float rising = man->Velocity().y;
    EXPECT_GT(rising, 3);
    loudness = 0;
    Step(0.2);
    loudness = 12;  // a shout in the air
    Step(0.2);
    EXPECT_LT(man->Velocity().y, rising - 1.5) << "no second take-off in the air";
    loudness = 0;
}

// 14-7: the arm turns no further than maxAng steps; the first pause fixes the aim at the shower whatever
// the arm's turn; then a sound builds pressure and a silent sample takes half a unit off, never below 0,
// and the jet shows only while there is some.
TEST_F(Shower, TheCannonAimsAtTheShowerAndTheVoiceSetsThePressure) {
    OpenSeen("Level123", {"flash_123"});
    auto& hero = Hero<game::Player123>();
    Node* bar = Find("world/fireCar/bar");
    Node* jet = Find("world/fireCar/bar/water");
    loudness = 12;
    Step(6);  // forty samples of two steps each: past the sixty
    const float turned = bar->LocalRotation();
    // Two steps a shout: the last that stayed below sixty is the twenty-ninth, 58 degrees.
    EXPECT_NEAR(std::fmod(turned + 720, 360), 360 - 58, 0.01);
    Step(1);
    EXPECT_FLOAT_EQ(bar->LocalRotation(), turned);
    EXPECT_FALSE(hero.CanShoot());
    loudness = 0;
    Step(0.2);
    ASSERT_TRUE(hero.CanShoot());
    EXPECT_FLOAT_EQ(hero.ShootAng(),
                    game::Tool::GetAngle(bar->Position().xy(), Find("world/shower/water")->Position().xy()));
    EXPECT_FALSE(jet->ActiveSelf());
    loudness = 3;
    Step(1.5);
    const float built = hero.ShootSpeed();
    EXPECT_GT(built, 1.5f);
    EXPECT_TRUE(jet->ActiveSelf());
    loudness = 0;
    for (int i = 0; i < 60 && hero.ShootSpeed() == built; ++i) Frames(1);
    EXPECT_NEAR(hero.ShootSpeed(), built - 0.5f, 1e-4);
    Step(2);
    EXPECT_EQ(hero.ShootSpeed(), 0);
    EXPECT_FALSE(jet->ActiveSelf());
}

// 14-7: direct hits push him only once there were more than a hundred, and a wash through the shower
// starts that count again at fifty.
TEST_F(Shower, DirectHitsPushOnlyPastAHundredAndAWashSetsThemBackToFifty) {
    OpenSeen("Level123", {"flash_123"});
    auto& hero = Hero<game::Player123>();
    Node* jet = Find("world/fireCar/bar/water");
    hero.OnParticleCollision(jet);  // the first hit sends the camera to him
    Step(0.5);
    ASSERT_LT(std::fabs(Find("Main Camera")->Position().x), 0.001f);
    const auto pushedAfter = [&](int hits) {
        Node* me = Find("world/player");
        for (int i = 0; i < hits; ++i) hero.OnParticleCollision(jet);
        const float x = me->Position().x;
        Step(0.1);
        return me->Position().x < x - 1e-4f;
    };
    hero.washing_b = 0;
    EXPECT_FALSE(pushedAfter(100));
    EXPECT_TRUE(pushedAfter(1));
    Step(1);
    hero.waterToShower = true;
    hero.OnParticleCollision(jet);
    EXPECT_EQ(hero.washing_b, 50);
    EXPECT_EQ(hero.washing_a, 1);
    hero.waterToShower = false;
    Find("world/player")->GetComponent<engine::Body>()->SetVelocity({0, 0});
    Step(1);
    EXPECT_FALSE(pushedAfter(50));
    EXPECT_TRUE(pushedAfter(1));
}

// The song is shown a whole character at a time, however many bytes each takes.
TEST_F(Shower, TheSongIsShownAWholeCharacterAStep) {
    EXPECT_EQ(game::Player124::SongLength(), 13);
    std::string joined;
    for (int i = 0; i < game::Player124::SongLength(); ++i) {
        const std::string c = game::Player124::SongChar(i);
        EXPECT_EQ(c.size(), 3u) << i << ": one CJK character in UTF-8";
        joined += c;
    }
    EXPECT_EQ(joined, game::Player124::kSong);
    EXPECT_EQ(game::Player124::SongChar(13), "");

    // Sung from the start: the song begins a second in, a character a second.
    OpenSeen("Level124", {"flash_124"});
    auto* word = Find("world/word")->GetComponent<engine::WorldText>();
    loudness = 3;
    for (int i = 0; i < 11; ++i) {
        Step(1.5 + i - Now());
        EXPECT_EQ(word->text, game::Player124::SongChar(i)) << i;
    }
    Step(1);
    EXPECT_EQ(word->text, game::Player124::SongChar(10)) << "it stops three characters short of its end";
    EXPECT_EQ(Prefs().GetInt("song124", -1), 1);
}

// A pause in the song starts it again from its first character.
TEST_F(Shower, APauseStartsTheSongOver) {
    OpenSeen("Level124", {"flash_124"});
    auto* word = Find("world/word")->GetComponent<engine::WorldText>();
    loudness = 3;
    Step(4.5);
    ASSERT_EQ(word->text, game::Player124::SongChar(3));
    loudness = 0;  // heard once the pause after the last character is over
    Step(2);
    EXPECT_EQ(word->text, "");
    loudness = 3;
    for (int i = 0; i < 120 && word->text.empty(); ++i) Frames(1);
    EXPECT_EQ(word->text, game::Player124::SongChar(0));
    EXPECT_FALSE(W().Decided());
}

// On a try after the song was sung the throws come one every two seconds, the first of them too: none
// lands before the voice is even heard.
TEST_F(Shower, OnALaterTryTheFirstThrowWaitsItsTwoSeconds) {
    OpenSeen("Level124", {"flash_124", "song124"});
    const auto thrown = [&] {
        auto* stream = Find("world/water_tp")->GetComponent<engine::ParticleSystem>();
        return Shown("world/pan") || Shown("world/pan1") || stream->IsAlive();
    };
    Step(1.9);
    EXPECT_FALSE(thrown());
    Step(0.2);
    EXPECT_TRUE(thrown());
}

}  // namespace
