/*
 * Turns a command line into a running program and its exit status. Control passes in one fixed
 * order through the options, the files named there, the data folder and its lock, the engine with
 * its services, the audio and the first scene, and ends in one of three loops: screenshot, window
 * or headless. Later stages rely on earlier ones, since scenes need the registered types and the
 * microphone's key callback reads the input service. A bad option, input script or voice file
 * gives status 2, a failed start gives 1, and otherwise the chosen loop decides.
 */
#include "engine/app/App.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <thread>

#include "engine/app/AudioOptions.h"
#include "engine/app/EngineSetup.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/Input.h"
#include "engine/app/InputScript.h"
#include "engine/app/Window.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/VoiceSource.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/SceneManager.h"
#include "engine/io/DataLock.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/physics/PhysicsTrace.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr double kHeadlessFrame = 1.0 / 60.0;

// Rounds to microseconds, so the error gathered by adding 1/60 over and over stays out of the
// report: 59.99999999997 is written as 60.
double RoundTime(double t) {
    return std::round(t * 1e6) / 1e6;
}

std::string DefaultAssets() {
    // Next to the binary first (an installed copy), then the source tree it was built from.
    std::error_code ec;
    // The error_code overloads keep a failed lookup from throwing; it just leads to the source
    // tree's folder. The folder beside the binary counts only if it holds `scenes`, so some other
    // folder called assets is passed over.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        auto beside = exe.parent_path() / "assets";
        if (std::filesystem::is_directory(beside / "scenes", ec)) return beside.string();
    }
    return SHOUTY_ASSETS_DIR;
}

// Steps the game by fixed 1/60 s frames until scaled time reaches maxTime, the unscaled cap is hit
// or the stop hook says so, then prints one JSON line. With maxTime 60 the cap is 1200 unscaled
// seconds. Logs must stay off stdout, or whoever parses that line would trip over them.
int RunHeadless(Engine& engine, const Options& opts, const GameHooks& hooks) {
    Clock& clock = engine.GetClock();
    // A level may stop the clock; the wall of unscaled time keeps such a run finite.
    const double unscaledCap = opts.maxTime * 20;
    // A live microphone delivers in real time, so such a run keeps to the wall clock whether asked or not.
    const Microphone* mic = engine.Service<Microphone>();
    const bool paced = opts.realtime || (mic && mic->PacedByDevice());
    const auto wallStart = std::chrono::steady_clock::now();
    // Sixty additions of 1/60 can end a hair under 1.0; the 1e-9 keeps that from costing an extra
    // frame.
    while (clock.Time() + 1e-9 < opts.maxTime && clock.UnscaledTime() < unscaledCap) {
        engine.Frame(kHeadlessFrame);
        if (hooks.stop && hooks.stop(engine)) break;
        // The deadline is counted from the start of the run and not from the last frame, so a late
        // frame is made up for and delays don't add up.
        if (paced)
            std::this_thread::sleep_until(wallStart + std::chrono::duration<double>(clock.UnscaledTime()));
    }
    nlohmann::json report;
    report["scenes"] = engine.Scenes().History();
    report["time"] = RoundTime(clock.Time());
    if (const auto* trace = engine.Service<PhysicsTrace>()) {
        // Sixteen hex digits and the terminator. The hash goes out as text because many JSON
        // readers hold numbers as doubles, which can't keep all 64 bits.
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(trace->Hash()));
        report["physics"] = {{"steps", trace->Steps()}, {"hash", hex}};
    }
    // Called last, so the game sees the engine's own fields and can add to them.
    if (hooks.report) hooks.report(engine, report);
    std::cout << report.dump() << std::endl;
    return 0;
}

}  // namespace

std::string ResolveDataDir(const std::string& dir, const std::string& game) {
    std::string d = dir;
    if (d.empty()) {
        // SDL allocates the path and ends it with a separator, hence SDL_free and the trimming,
        // which stops at a lone "/". On null the result stays empty, which RunApp takes as having
        // no data folder: no lock and no cleaning up.
        char* p = SDL_GetPrefPath(game.c_str(), game.c_str());
        if (p) {
            d = p;
            SDL_free(p);
            while (d.size() > 1 && d.back() == '/') d.pop_back();
        }
    }
    if (!d.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(d, ec);
    }
    return d;
}

int RunApp(const std::vector<std::string>& args, const GameHooks& hooks) {
    Options opts;
    const std::string& program = hooks.command;
    if (auto err = Options::Parse(args, opts, hooks.options)) {
        std::cerr << program << ": " << *err << "\n\n" << Options::Usage(program, hooks.options);
        return 2;
    }
    // Set after parsing because it comes from the hooks and not from the arguments; the loops use
    // it in messages and screenshot names.
    opts.program = program;
    if (opts.help) {
        std::cout << Options::Usage(program, hooks.options);
        return 0;
    }
    if (opts.listMics) return PrintMicrophones(program);
    if (!opts.logFile.empty() && !Log::OpenFile(opts.logFile))
        Log::Line("can't write the log file ", opts.logFile, "; logging to stderr only");

    // Files the run was given are read before anything starts: a bad one is the caller's slip, said at once.
    std::optional<InputScript> script;
    if (!opts.inputFile.empty()) {
        std::string err;
        script = InputScript::Load(opts.inputFile, err);
        if (!script) {
            std::cerr << program << ": " << err << "\n";
            return 2;
        }
    }
    // Loaded here but handed over only in SetupMicrophone, which takes ownership.
    std::unique_ptr<VoiceSource> voice;
    if (!opts.voiceFile.empty()) {
        std::string err;
        voice = LoadVoiceFile(opts.voiceFile, err);
        if (!voice) {
            std::cerr << program << ": can't use the voice file: " << err << "\n";
            return 2;
        }
    }

    // Seeded before the engine, the game's start hook and the first scene, so random numbers drawn
    // while starting also follow from the seed.
    Random::Seed(opts.seed);
    EngineConfig cfg;
    cfg.assetsRoot = opts.assets.empty() ? DefaultAssets() : opts.assets;
    cfg.dataDir = ResolveDataDir(opts.dataDir, hooks.name);
    // Declared before the engine, so it is destroyed after it: the lock object is still there
    // while the engine and its services shut down.
    std::optional<DataLock> lock;
    if (!cfg.dataDir.empty()) {
        lock.emplace(cfg.dataDir);
        if (lock->GetState() == DataLock::State::Busy) {
            const std::string text = "the game is already running on the data folder " + cfg.dataDir + " (" +
                                     lock->Reason() +
                                     "); a second copy there would write over its progress, so this one "
                                     "does not start";
            std::cerr << program << ": " << text << "\n";
            Log::Write(text);
            // A message box is only for a run that would have had a window; a headless or
            // screenshot run has just stderr and the log.
            if (!opts.headless && opts.screenshotScene.empty())
                Window::ShowStartError(hooks.name, hooks.alreadyRunning, text);
            Log::CloseFile();
            return 1;
        }
        if (lock->GetState() == DataLock::State::Unavailable)
            Log::Line("data folder: ", lock->Reason(),
                      "; going on without keeping other copies of the game off it");
        // Only now is it sure that no other copy is writing there.
        Files::RemoveUnfinishedWrites(cfg.dataDir);
    }
    const std::unique_ptr<Engine> made = MakeEngine(cfg);
    Engine& engine = *made;
    // Must come before the first scene loads, because the scene loader builds components from this
    // registry.
    if (hooks.registerTypes) hooks.registerTypes(engine.Types());
    Screen& screen = engine.AddService(std::make_unique<Screen>(opts.width, opts.height));
    Input& input = engine.AddService(std::make_unique<Input>(engine));
    // Made now: click handlers run inside the services' frame hooks, where adding a service is unsafe.
    engine.AddService(std::make_unique<SpriteLibrary>(engine.Res()));
    if (script) input.SetScript(std::move(*script));
    if (opts.tracePhysics) engine.AddService(std::make_unique<PhysicsTrace>());

    // A screenshot scene wins over both other modes: no window is opened and RunScreenshot is
    // chosen below, even with --headless.
    const bool screenshot = !opts.screenshotScene.empty();
    std::unique_ptr<Window> window;
    if (!opts.headless && !screenshot) {
        std::string err;
        window = Window::Open(hooks.name, opts.width, opts.height, err);
        if (!window) {
            // Not on to an unseen run that must be killed: say so and stop.
            Log::Line("shouty: can't open a window: ", err, "; to run without one, use --headless");
            Log::CloseFile();
            return 1;
        }
        // The drawable can have more pixels than the size asked for, as on high-density displays,
        // so Screen takes the real one before the game's start hook or the first scene can read
        // it.
        const Vec2 size = window->DrawableSize();
        screen.Resize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    SetupAudioOutput(engine, opts);
    SetupMicrophone(
        engine, opts, std::move(voice),
        [&input] {
            // Shift and Ctrl count only together with Space, so pressing them alone makes no
            // sound. With both held, shout and scream are both reported.
            const bool speak = input.IsKeyDown(Key::Space);
            return VoiceKeysHeld{.speak = speak,
                                 .shout = speak && input.IsKeyDown(Key::Shift),
                                 .scream = speak && input.IsKeyDown(Key::Ctrl)};
        },
        hooks.keyboardVoice);
    // All services are in place by now and no scene is loaded yet, so whatever the game sets up
    // here is ready for the first scene.
    if (hooks.start) hooks.start(engine, opts);

    const std::string first = screenshot           ? opts.screenshotScene
                              : opts.scene.empty() ? hooks.firstScene
                                                   : opts.scene;
    if (!engine.LoadSceneNow(first)) {
        std::cerr << program << ": can't start: scene " << first << " did not load (see the log above)\n";
        return 1;
    }
    int rc = screenshot ? RunScreenshot(engine, opts)
             : window   ? RunWindow(engine, *window, opts)
                        : RunHeadless(engine, opts, hooks);
    Log::CloseFile();
    return rc;
}

}  // namespace engine
