#include "game/core/Game.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/core/Ad.h"
#include "game/core/Rms.h"
#include "game/core/Tool.h"

namespace game {

using engine::Log;

bool Game::release = false;
bool Game::demo = false;
bool Game::isPc = false;
bool Game::forceDemo = false;

void Game::Start() {
    release = gameRelease;
    if (forceDemo || (!toDate.empty() && !Tool::passData(toDate))) demo = true;
    Log::Line("demo=", engine::BoolText(demo));
    if (clearRms) Rms::DeleteAll();
    Ad::Create();
    Tool::Delay_do([] { Tool::LoadSceneAtOnce(Rms::GetSetRecond("gameFlash0") ? "Flash" : "MainMenu"); },
                   0.1f);
    Log::Line("isPc=", engine::BoolText(isPc));
    Log::Line("release=", engine::BoolText(release));
}

void Game::RemoveObj(engine::Node* tr) {
    if (tr) tr->Destroy();
}

void Game::ResetStatics() {
    release = false;
    demo = false;
    isPc = false;
    forceDemo = false;
}

}  // namespace game
