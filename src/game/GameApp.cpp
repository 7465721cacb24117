#include "game/GameApp.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Globe.h"
#include "game/core/LocalAdService.h"
#include "game/core/Tool.h"
#include "game/hero/Player.h"
#include "game/registry.h"
#include "game/screens/Lost.h"
#include "game/screens/World.h"

namespace game {

namespace {
double Round(double v, double perUnit) {
    return std::round(v * perUnit) / perUnit;
}

bool StartedInLevel(const engine::Engine& e) {
    const auto& h = const_cast<engine::Engine&>(e).Scenes().History();
    return !h.empty() && h.front().rfind("Level", 0) == 0;
}

// Presses the lose screen's retry, as a player would, once the screen is up and nothing is loading yet.
void Retry(engine::Engine& e) {
    engine::Scene* s = e.ActiveScene();
    const Lost* lost = s ? s->FindComponent<Lost>() : nullptr;
    if (!lost || !lost->Started() || Tool::LoadSceneLocked()) return;
    engine::Node* redo = s->Find("Canvas/bts/redo");
    if (auto* bt = redo ? redo->GetComponent<engine::Button>() : nullptr) bt->Click();
}
}  // namespace

engine::GameHooks MakeGameHooks() {
    engine::GameHooks hooks;
    hooks.name = "Shouty";
    hooks.command = "shouty";
    hooks.alreadyRunning = "游戏已经在运行了。";  // "The game is already running."
    // Well past walking (Player::walkMinVol) and past jumping (Player::jumpMinVol).
    hooks.keyboardVoice = {.speak = 3, .shout = 12, .scream = 45};
    hooks.firstScene = "Game";
    hooks.registerTypes = RegisterGameTypes;
    hooks.options = {
        {"--ads",
         "MODE",
         "advertisements: ready (the default), never (none ready), skip (closed early) or fail",
         {"ready", "never", "skip", "fail"}},
        {"--demo", "", "demo mode: no advertisements, every reward at once", {}},
        {"--tries",
         "N",
         "headless from a level: play N tries of it, retrying from the lose screen (default 1)",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
    };
    auto tries = std::make_shared<long>(1);
    hooks.start = [tries](engine::Engine&, const engine::Options& opts) {
        if (auto it = opts.extra.find("--tries"); it != opts.extra.end()) *tries = std::stol(it->second);
        if (auto it = opts.extra.find("--ads"); it != opts.extra.end())
            if (auto mode = LocalAdService::ParseMode(it->second)) LocalAdService::SetDefaultMode(*mode);
        Ad::SetServiceFactory(&LocalAdService::Make);
        if (opts.extra.contains("--demo")) {
            Game::forceDemo = true;
            // A run that starts past the bootstrap is in demo mode too.
            Game::demo = true;
        }
        // Made here rather than by the bootstrap alone, so a run started at a level has its advertisements.
        Ad::Create();
    };
    hooks.stop = [tries](engine::Engine& e) {
        if (!StartedInLevel(e)) return false;
        const std::string& now = e.Scenes().ActiveName();
        if (now == "Win") return true;
        if (now != "Lost") return false;
        const auto& h = e.Scenes().History();
        if (std::count(h.begin(), h.end(), "Lost") >= *tries) return true;
        Retry(e);
        return false;
    };
    hooks.report = [](engine::Engine&, nlohmann::json& out) {
        const World::Outcome& o = World::outcome;
        // Where the hero is now, or where he was when his level went.
        engine::Vec2 pos = o.heroPosition;
        if (Player* p = Globe::player.Get()) pos = p->node()->Position().xy();
        out["outcome"] = !o.ended ? "none" : (o.type == EndType::win ? "win" : "lose");
        out["line"] = Globe::strInfo;
        out["end_time"] = o.ended ? Round(o.endTime, 1e4) : 0.0;
        out["player"] = {{"x", Round(pos.x, 1e3)}, {"y", Round(pos.y, 1e3)}};
    };
    return hooks;
}

}  // namespace game
