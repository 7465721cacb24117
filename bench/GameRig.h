#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "support/TempDir.h"

namespace bench {

using testing_support::TempDir;

// The game set up the way a headless run sets it up (the game's types, the screen, input, sprites, a
// silent audio output, the voice from a loudness timeline), but stepped by the caller.
class GameRig {
public:
    struct Setup {
        std::string assets;
        std::string dataDir;  // empty: a fresh temporary one
        std::string voice;    // a loudness timeline's text; empty: silence
        int width = 540, height = 960;
        uint64_t seed = 1;
    };

    explicit GameRig(const Setup& setup);
    ~GameRig();
    GameRig(const GameRig&) = delete;
    GameRig& operator=(const GameRig&) = delete;

    engine::Engine& Engine() { return *engine_; }
    bool Load(const std::string& scene);
    // One headless frame of 1/60 s.
    void Frame();
    double Time() const;
    std::string ActiveScene() const;

private:
    std::unique_ptr<TempDir> ownData_;
    std::unique_ptr<engine::Engine> engine_;
};

// The voice every run hears: speak, shout, speak, hush, over and over, for `seconds`.
std::string StandardVoice(double seconds);

// Every run in one process starts from a fresh game: the game's process-wide values back to their start.
void ResetGameStatics();

}  // namespace bench
