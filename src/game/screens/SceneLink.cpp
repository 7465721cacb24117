/*
 * Makes the button on its own node play a click and load a scene; target and delay are copied in
 * Start, so later changes to the fields have no effect.
 */
#include "game/screens/SceneLink.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"

namespace game {

void SceneLink::Start() {
    auto* bt = node()->GetComponent<engine::Button>();
    if (!bt) return;
    const std::string target = scene;
    const float d = delay;
    bt->AddListener([target, d](engine::Node*) {
        SoundManager::SoundEffects("click", 0.5f);
        Tool::LoadScene(target, d);
    });
}

}  // namespace game
