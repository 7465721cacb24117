/*
 * Sets the game up with no window or sound device and leaves the stepping to the caller. The
 * constructor clears the run state and seeds the random numbers before it makes the engine, then
 * registers the game's types and adds the services; after that Load and Frame drive it. Run state
 * and seed belong to the process, so making or destroying a rig disturbs any other still in use.
 */
#include "GameRig.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

#include "engine/app/EngineSetup.h"
#include "engine/app/Input.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceTimeline.h"
#include "engine/base/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "game/registry.h"

namespace bench {

GameRig::GameRig(const Setup& setup) {
    game::ResetRunState();
    engine::Random::Seed(setup.seed);
    engine::EngineConfig cfg;
    cfg.assetsRoot = setup.assets;
    if (setup.dataDir.empty()) {
        ownData_ = std::make_unique<TempDir>("shouty-bench");
        cfg.dataDir = ownData_->path();
    } else {
        cfg.dataDir = setup.dataDir;
    }
    engine_ = engine::MakeEngine(cfg);
    engine::Engine& e = *engine_;
    game::RegisterGameTypes(e.Types());
    e.AddService(std::make_unique<engine::Screen>(setup.width, setup.height));
    e.AddService(std::make_unique<engine::Input>(e));
    e.AddService(std::make_unique<engine::SpriteLibrary>(e.Res()));
    e.AddService(std::make_unique<engine::AudioOutput>(e, engine::AudioOutput::Device::None));
    std::string err;
    // A timeline that doesn't parse is logged and the rig still gets built, its Microphone
    // receiving a null source and the reason.
    std::unique_ptr<engine::VoiceSource> voice = engine::VoiceTimeline::Parse(setup.voice, err);
    if (!voice) engine::Log::Line("bench: bad voice timeline: ", err);
    e.AddService(std::make_unique<engine::Microphone>(e, std::move(voice), err));
}

GameRig::~GameRig() {
    // The engine goes first, so whatever its teardown leaves in the run state is cleared too.
    engine_.reset();
    game::ResetRunState();
}

bool GameRig::Load(const std::string& scene) {
    return engine_->LoadSceneNow(scene);
}

void GameRig::Frame() {
    // The step is fixed, however long the frame takes to compute.
    engine_->Frame(1.0 / 60.0);
}

double GameRig::Time() const {
    return engine_->GetClock().Time();
}

std::string GameRig::ActiveScene() const {
    return engine_->Scenes().ActiveName();
}

std::string StandardVoice(double seconds) {
    // A 3 s phrase: half a second of silence, speech, a short shout, more speech, a breath.
    std::ostringstream os;
    // Phrases are written whole: for 7 seconds t is 0, 3 and 6, and the last line falls at 8.6.
    for (double t = 0; t < seconds; t += 3) {
        os << t << " 0\n";
        os << t + 0.5 << " 3\n";
        os << t + 1.5 << " 12\n";
        os << t + 1.8 << " 3\n";
        os << t + 2.6 << " 0\n";
    }
    return os.str();
}

}  // namespace bench
