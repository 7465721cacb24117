/*
 * Shows the closing line left in Globe::strInfo, then takes the player back to the chapters or
 * into the same level again, with OnButton as the place where a derived screen adds its own
 * buttons.
 */
#include "game/screens/End.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"

namespace game {

using engine::Log;
using engine::Node;

void End::Start() {
    cav = Need(kCanvas);
    if (Globe::strInfo.empty()) return;
    Node* str = Need(kStr);
    if (auto* t = str ? str->GetComponent<engine::Text>() : nullptr) t->text = Globe::strInfo;
    Log::Line("end line: ", Globe::strInfo);
    Globe::strInfo.clear();
}

void End::SetImg(bool win) {
    Tool::SetHeadSprite("Canvas/img", win ? "win" : "die");
}

void End::ButtonDown(Node* tr) {
    if (!tr) return;
    Tool::BtLockTime(tr, 0.4f);
    if (tr->name == "back") {
        Tool::LoadScene("Chapter", 0.2f);
    } else if (tr->name == "redo") {
        // A screen reached without a level (tests, --scene Lost) has nothing to replay.
        if (Globe::sceneName.empty())
            Log::Write("err: no level to replay");
        else
            Tool::LoadScene(Globe::sceneName, 0.2f);
    }
    // Runs for "back" and "redo" as well, after their scene load has been requested, so an
    // override has to check the name itself.
    OnButton(tr);
    SoundManager::SoundEffects("click", 0.5f);
}

}  // namespace game
