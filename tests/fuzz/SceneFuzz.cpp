// Scene and prefab data: any bytes as a scene file (and as a prefab the scene may name, "fuzz") are
// refused with a message or loaded, woken, played and drawn for a few frames without fault.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FuzzSupport.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/Input.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceTimeline.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneLoader.h"
#include "engine/render/Offscreen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiPainter.h"
#include "game/registry.h"

namespace fs = std::filesystem;

namespace {

// The game's assets, with the fuzzer's scene and prefab among them.
const std::string& Assets() {
    // Built on the first call and kept for the whole process. Later inputs only overwrite the two
    // fuzz files; making the links again would throw, as they already exist.
    static const std::string root = [] {
        const fs::path r = fs::path(fuzz::WorkDir()) / "assets";
        const fs::path real = SHOUTY_ASSETS_DIR;
        fs::create_directories(r / "scenes");
        fs::create_directories(r / "prefabs");
        for (const char* d : {"art", "sound"}) fs::create_directory_symlink(real / d, r / d);
        // Linked entry by entry into a real folder, because fuzz.json is written beside them. A
        // link to the whole folder would put that file among the game's own assets.
        for (const auto& e : fs::directory_iterator(real / "prefabs")) {
            if (e.is_directory())
                fs::create_directory_symlink(e.path(), r / "prefabs" / e.path().filename());
            else
                fs::create_symlink(e.path(), r / "prefabs" / e.path().filename());
        }
        return r.string();
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    const std::string root = Assets();
    // The same bytes serve as scene and prefab. Each stream is a temporary, so its file is flushed
    // and closed before the engine reads it.
    for (const char* f : {"/scenes/Fuzz.json", "/prefabs/fuzz.json"})
        std::ofstream(root + f, std::ios::binary)
            .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const std::string dataDir = fuzz::WorkDir() + "/data";
    // Nothing saved under one input may reach the next; with the run state reset and the seed
    // fixed below, a failure can be repeated from its input alone.
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);

    game::ResetRunState();
    engine::Random::Seed(1);
    {
        engine::EngineConfig cfg;
        cfg.assetsRoot = root;
        cfg.dataDir = dataDir;
        const auto made = engine::MakeEngine(cfg);
        engine::Engine& e = *made;
        game::RegisterGameTypes(e.Types());
        e.AddService(std::make_unique<engine::Screen>(135, 240));
        e.AddService(std::make_unique<engine::Input>(e));
        e.AddService(std::make_unique<engine::SpriteLibrary>(e.Res()));
        e.AddService(std::make_unique<engine::AudioOutput>(e, engine::AudioOutput::Device::None));
        std::string err;
        // Eight frames at 1/60 s last about 0.13 s, so all three points of the voice, the last at
        // 0.1 s, fall within the run.
        e.AddService(std::make_unique<engine::Microphone>(
            e, engine::VoiceTimeline::Parse("0 0\n0.05 3\n0.1 12\n", err)));
        if (e.LoadSceneNow("Fuzz")) {
            if (engine::Scene* s = e.ActiveScene()) engine::InstantiatePrefab(*s, "fuzz", nullptr);
            // Declared after the engine and therefore destroyed before it, the renderer going
            // before the target it draws on.
            engine::Offscreen target(135, 240);
            engine::Renderer renderer(target.Sdl());
            for (int i = 0; i < 8; ++i) {
                e.Frame(1.0 / 60.0);
                // The scene is asked for again after each frame, as the frame may have changed
                // which one is active.
                if (engine::Scene* s = e.ActiveScene()) engine::PaintScene(renderer, *s);
            }
        }
    }
    // Runs after the block above has destroyed the engine, so whatever its teardown left in the
    // run state is cleared too.
    game::ResetRunState();
    return 0;
}
