/*
 * Runs the start-up sequence and marks buttons that need an advertisement. Start wipes the
 * records, if asked, before the delayed choice of scene reads them, so a wiped store counts as a
 * first run. The demo flag it settles also keeps AddAdIcon from making icons.
 */
#include "game/core/Game.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
    // demo is only raised here, never lowered, so a value set earlier by the app survives.
    if (forceDemo || (!toDate.empty() && !Tool::passData(toDate))) demo = true;
    Log::Line("demo=", engine::BoolText(demo));
    if (clearRms) Rms::DeleteAll();
    Ad::Create();
    Tool::Delay_do([] { Tool::LoadSceneAtOnce(Rms::GetSetRecond("gameFlash0") ? "Flash" : "MainMenu"); },
                   0.1f);
    Log::Line("isPc=", engine::BoolText(isPc));
    Log::Line("release=", engine::BoolText(release));
}

engine::Node* Game::AddAdIcon(engine::Node* par) {
    // A button that already has its "ad" child gets no second one, so null doesn't always mean
    // failure.
    if (demo || !par || par->Find("ad")) return nullptr;
    engine::Scene* s = par->GetScene();
    engine::Node* icon = s ? engine::InstantiatePrefab(*s, "objs/ad_icon", par) : nullptr;
    if (!icon) return nullptr;
    icon->name = "ad";
    engine::Vec2 size{0, 0};
    if (auto* rt = par->GetComponent<engine::RectTransform>()) size = rt->Size();
    // A 200 by 80 parent puts the icon at (100, -40); without a RectTransform it sits at (0, 0).
    icon->SetLocalPosition(engine::Vec2{size.x * 0.5f, -size.y * 0.5f});
    if (!Ad::AdReady())
        if (auto* img = icon->GetComponent<engine::Image>()) img->color = {1, 1, 1, 0.2f};
    return icon;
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
