// Courting by voice, levels 73 to 76, on their shipped scenes with a test voice: the rules a scripted play
// of one attempt can't reach.
#include <gtest/gtest.h>

#include "engine/core/Contact.h"
#include "engine/io/SceneLoader.h"
#include "engine/render/ParticleEmitter.h"
#include "game/levels/Level73.h"
#include "game/levels/Level74.h"
#include "game/levels/Level75.h"
#include "game/levels/Level76.h"
#include "support/GameFixture.h"

namespace {

class Hearts : public game_test::GameTest {
protected:
    template <class P>
    P& Suitor() {
        return *Find("world/player")->GetComponent<P>();
    }
    // Steps until the level is decided, at most `seconds`; the time it was decided, or -1.
    double UntilDecided(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (W().Decided()) return Now();
            Frames(1);
        }
        return W().Decided() ? Now() : -1;
    }
    // A heart of the level's own, sent into `tri` as if it had flown there.
    engine::Node* HeartInto(engine::Node* tri) {
        engine::Node* t = Find("world/heart");
        engine::Node* h = S().Instantiate(*t, t->Parent());
        h->SetActive(true);
        h->GetComponent<game::Heart73>()->OnTriggerEnter(engine::Contact{tri});
        return h;
    }
};

// Level 73: the pause limit counts from five seconds in, every step, and a heart starts it over.
TEST_F(Hearts, ThePauseLimitCountsFromFiveSecondsInAndEachHeartStartsItOver) {
    ASSERT_TRUE(Load("Level73"));
    ASSERT_EQ(Suitor<game::Player73>().freeDie_time, 3);
    Step(7.5);
    EXPECT_FALSE(W().Decided()) << "counted from five seconds in, three of silence are not over yet";
    loudness = 12;  // one heart
    for (int i = 0; i < 60 && Suitor<game::Player73>().HeartsSent() == 0; ++i) Frames(1);
    ASSERT_EQ(Suitor<game::Player73>().HeartsSent(), 1);
    loudness = 0;
    const double sent = Now();
    const double lost = UntilDecided(4);
    EXPECT_NEAR(lost - sent, 3, 0.1);
    EXPECT_EQ(game::Globe::strInfo, game::Player73::kWilted);
}

// Level 74 with a limit of its own on the scene: the ten-second rule sets five seconds on the one
// counter that runs, rather than starting a second counter beside it (which halved the limit).
TEST_F(Hearts, LevelSeventyFourKeepsOnePauseCounterWithTheFiveSecondLimit) {
    ASSERT_TRUE(Load("Level74"));
    auto& p = Suitor<game::Player74>();
    p.freeDie_time = 3;
    p.heartNo = 1000;  // no dinosaur: the pause limit alone
    loudness = 12;
    double last = 0;
    for (int sent = 0; Now() < 10.5; Frames(1))
        if (p.HeartsSent() > sent) sent = p.HeartsSent(), last = Now();
    loudness = 0;
    ASSERT_GT(p.HeartsSent(), 30);
    const double lost = UntilDecided(8);
    ASSERT_GT(lost, 0);
    EXPECT_NEAR(lost - last, 5, 0.1) << "two counters, or the scene's three seconds";
    EXPECT_EQ(game::Globe::strInfo, game::Player73::kWilted);
}

// Level 75's rain must start: a scene with none is refused as it loads, naming the field.
TEST_F(Hearts, ARainThatDoesNotStartIsRefused) {
    ASSERT_TRUE(Load("Level75"));
    engine::SceneLoader loader(eng->Types(), eng->Res());
    for (int rain : {0, -3}) {
        std::string err;
        const auto node =
            nlohmann::json::parse(R"({"name": "suitor", "components": [{"type": "Player75", "startRain": )" +
                                  std::to_string(rain) + "}]}");
        EXPECT_EQ(loader.InstantiateJson(S(), node, nullptr, err), nullptr);
        EXPECT_NE(err.find("suitor"), std::string::npos) << err;
        EXPECT_NE(err.find("Player75.startRain: must be 1 or more"), std::string::npos) << err;
    }
}

// A heart that puts the rain out closes the rain for good, hearts within 0.3 s count once, and when
// the rain and the last heart both bring the win, it comes once.
TEST_F(Hearts, TheRainGoesOutOnceAndTheWinComesOnce) {
    ASSERT_TRUE(Load("Level75"));
    auto& p = Suitor<game::Player75>();
    p.heartNo = 3;
    Frames(1);
    auto* rain = Find("world/cloud/rain")->GetComponent<engine::ParticleEmitter>();
    engine::Node* tri = Find("world/cloud/rain_tri");
    EXPECT_EQ(rain->rateOverTime, 13) << "twelve, and one more at once";
    EXPECT_EQ(p.ChangeRain(-11), 2);
    EXPECT_EQ(p.ChangeRain(-3), -1) << "below nothing: no change";
    EXPECT_EQ(p.ChangeRain(99), 101) << "above the most: no change";
    EXPECT_EQ(rain->rateOverTime, 2);

    HeartInto(tri);
    HeartInto(tri);  // in the same step: one counts
    EXPECT_EQ(rain->rateOverTime, 1);
    Step(0.35);
    EXPECT_EQ(tri->name, "rain_tri");
    HeartInto(tri);
    EXPECT_EQ(rain->rateOverTime, 0);
    Step(0.35);
    EXPECT_EQ(tri->name, "rain_tri_") << "put out: closed for good";
    HeartInto(tri);
    EXPECT_EQ(rain->rateOverTime, 0);

    // The last of three hearts, shouted now, brings the win; the rain's next step would too.
    loudness = 12;
    while (p.HeartsSent() < 3) Frames(1);
    loudness = 0;
    ASSERT_GT(UntilDecided(5), 0);
    Step(4.2);
    EXPECT_EQ(Plays("sound/powerUp"), 1);
    ASSERT_TRUE(StepUntil("Win", 10));
    EXPECT_EQ(game::World::outcome.type, game::EndType::win);
}

// Level 76: the grey hearts, one for each heart, are cancelled one for one.
TEST_F(Hearts, OneHeartCancelsOneGreyHeart) {
    ASSERT_TRUE(Load("Level76"));
    Frames(1);
    engine::Node* t = Find("world/grayHeart");
    engine::NodeRef gray = S().Instantiate(*t, t->Parent());
    gray->name = game::Heart73::kGrayHeart;
    gray->SetActive(true);
    engine::NodeRef first = HeartInto(gray.Get());
    engine::NodeRef second = HeartInto(gray.Get());
    Step(0.3);
    EXPECT_FALSE(first);
    EXPECT_FALSE(gray);
    EXPECT_TRUE(second) << "the second heart flies on to meet its own";
    EXPECT_EQ(Plays("sound/move"), 1);
}

// The hint of 2-5: after its wait the figure sends its hearts one at a time, the heart flying again from
// his hands each time, and puts the last away.
TEST_F(Hearts, TheHintSendsItsHeartsOneAtATime) {
    Open("Tip73");
    auto* tip = Find("world")->GetComponent<game::Tip73>();
    ASSERT_NE(tip, nullptr);
    engine::Node* send = Find("man/body/send");
    engine::Node* heart = Find("world/heart");
    const float startX = heart->Position().x;
    int sends = 0, restarts = 0;
    bool was = false;
    float lastX = startX;
    for (double t = 0; t < tip->send_deTime + 2 * tip->time_inv * tip->send_no + 1; t += 1.0 / 60) {
        Frames(1);
        if (Now() < tip->send_deTime) {
            EXPECT_FALSE(heart->ActiveSelf());
        }
        sends += send->ActiveSelf() && !was;
        was = send->ActiveSelf();
        restarts += heart->Position().x < lastX;
        lastX = heart->Position().x;
    }
    EXPECT_EQ(sends, tip->send_no);
    EXPECT_EQ(restarts, tip->send_no - 1);
    EXPECT_FALSE(heart->ActiveSelf());
}

// Level 76 counts completed courtships while the game runs: a retry goes on counting and the third
// courtship meets no grey heart and wins; the level's back button starts the count over.
class Courtships : public Hearts {
protected:
    // One courtship, shouted through; how many grey hearts met it.
    int Court() {
        EXPECT_TRUE(StepUntil("Level76", 2));
        Frames(1);
        Suitor<game::Player76>().heartNo = 4;
        loudness = 12;
        int grey = 0;
        for (int i = 0; i < 240 && !W().Decided(); ++i) {
            Frames(1);
            for (const auto& ch : Find("world")->Children())
                grey += ch->name == game::Heart73::kGrayHeart && ch->ActiveSelf();
        }
        loudness = 0;
        EXPECT_TRUE(W().Decided());
        return grey;
    }
};

TEST_F(Courtships, RetryingKeepsCountingAndTheThirdWins) {
    ASSERT_TRUE(Load("Level76"));
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        EXPECT_GT(Court(), 0);
        EXPECT_EQ(game::Player76::die_no, n);
        ASSERT_TRUE(StepUntil("Lost", 3));
        Frames(1);
        EXPECT_EQ(TextAt("Canvas/str"), "对不起，是我天真!");
        Click("Canvas/bts/redo");
    }
    EXPECT_EQ(Court(), 0) << "the courtship that succeeds meets no grey heart";
    EXPECT_EQ(game::Player76::die_no, 3);
    EXPECT_TRUE(StepUntil("Win", 20));
}

TEST_F(Courtships, TheLevelsBackButtonStartsTheCountOver) {
    ASSERT_TRUE(Load("Level76"));
    Court();
    ASSERT_TRUE(StepUntil("Lost", 3));
    Frames(1);
    Click("Canvas/back");  // the lose screen's way to the chapters keeps the count
    ASSERT_TRUE(StepUntil("Chapter", 1));
    EXPECT_EQ(game::Player76::die_no, 1);
    ASSERT_TRUE(Load("Level76"));
    Court();
    ASSERT_TRUE(StepUntil("Lost", 3));
    Frames(1);
    Click("Canvas/bts/redo");
    ASSERT_TRUE(StepUntil("Level76", 1));
    EXPECT_EQ(game::Player76::die_no, 2);
    Frames(2);
    Click("Canvas/back_bt");
    EXPECT_EQ(game::Player76::die_no, 0);
    ASSERT_TRUE(StepUntil("Chapter", 1));
}

}  // namespace
