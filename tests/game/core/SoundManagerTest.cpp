/*
 * Plays effects by name and checks the audio source on the main camera, the count of clip loads
 * and what is sounding. Effects share one source, so a new one cuts the last, and a clip that
 * loaded is kept for the next play.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/core/SoundManager.h"
#include "support/GameFixture.h"

using game::SoundManager;

namespace {

class Sounds : public game_test::GameTest {
protected:
    engine::Node* Camera() { return engine::Camera::Main(S())->node(); }
};

TEST_F(Sounds, OffMeansNothingPlaysAndNoSourceIsAdded) {
    ASSERT_TRUE(Load("Win"));
    // The scene's own source has to go, or the checks below would find it whether or not an effect
    // had added one.
    Camera()->GetComponent<engine::AudioSource>()->Remove();
    Step(0.02);
    SoundManager::SetSoundOpen(-1);
    EXPECT_FALSE(SoundManager::SoundEffects("click", 0.5f));
    EXPECT_EQ(Camera()->GetComponent<engine::AudioSource>(), nullptr);
    SoundManager::SetSoundOpen(1);
    EXPECT_TRUE(SoundManager::SoundEffects("click", 0.5f));
    EXPECT_NE(Camera()->GetComponent<engine::AudioSource>(), nullptr);
}

TEST_F(Sounds, ClipsAreLoadedOnceAndTheLastEffectIsTheOneHeard) {
    ASSERT_TRUE(Load("Win"));
    SoundManager::SoundEffects("click", 0.5f);
    SoundManager::SoundEffects("click", 0.5f);
    EXPECT_EQ(SoundManager::LoadCount(), 1);
    SoundManager::SoundEffects("win", 0.5f);  // same frame: cuts the click
    auto sounding = audio->Sounding();
    ASSERT_EQ(sounding.size(), 1u);
    EXPECT_EQ(sounding[0], "sound/win");
}

TEST_F(Sounds, AMissingClipIsSilentButStillPlays) {
    ASSERT_TRUE(Load("Win"));
    EXPECT_TRUE(SoundManager::SoundEffects("no_such_sound", 0.5f));
    SoundManager::SoundEffects("no_such_sound", 0.5f);
    // The count is of tries, not of clips held: a failed load isn't kept, so two plays make two.
    EXPECT_EQ(SoundManager::LoadCount(), 2);  // tried again next time
    EXPECT_TRUE(audio->Sounding().empty());
}

}  // namespace
