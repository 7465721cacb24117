/*
 * Runs a hint scene: the camera keeps its starting distance from the figure while path tweens move
 * it, and the buttons lead back to the level or replay the scene. Start gathers the nodes and
 * tweens, measures that distance, dresses the figure, and sets up the buttons and background.
 * LateUpdate then moves the camera, and ReStartPath looks a tween up among those Start collected,
 * so it finds nothing earlier.
 */
#include "game/hints/Tips.h"

#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/PathTween.h"
#include "engine/ui/Button.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/CameraFix.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;

namespace {
// A figure's face: its own sprite, or that of its "head/init".
Node* Face(Node* man) {
    return man->GetComponent<engine::SpriteRenderer>() ? man : man->Find("head/init");
}

void PutSprite(Node* n, const engine::Sprite& sp) {
    if (auto* sr = n ? n->GetComponent<engine::SpriteRenderer>() : nullptr) sr->sprite = sp;
}
}  // namespace

void Tips::Start() {
    engine::Scene& s = *scene();
    cav = Need(kCanvas);
    man = Need(kMan);
    world = Need(kWorld);
    engine::Camera* camera = engine::Camera::Main(s);
    cam = camera ? camera->node() : nullptr;
    play_bt = Need(kPlay);

    // With the camera at 5 and the figure at 2 this is 3, and LateUpdate puts the camera at the
    // figure's x plus 3. It must be measured before the figure moves.
    if (cam && man) toManX_inv = cam->Position().x - man->Position().x;
    SetHead();

    if (endTime > 0 && play_bt) {
        NodeRef bt = play_bt;
        Tool::ObjDelayDo(node(), static_cast<float>(endTime), [bt] { Tool::SetActive(bt.Get(), true); });
    }

    paths.clear();
    for (engine::PathTween* p : s.FindComponents<engine::PathTween>(true)) paths.emplace_back(p);

    if (Node* b = Need(kBts)) {
        engine::Ref<Tips> self(this);
        for (const auto& ch : b->Children())
            if (auto* bt = ch->GetComponent<engine::Button>())
                bt->AddListener([self](Node* n) {
                    // The listener belongs to the button, so it checks that this object still
                    // exists.
                    if (self) self->ButtonDown(n);
                });
    }

    if (Node* bc = Need(kBc)) {
        bc->SetActive(true);
        if (auto* sr = bc->GetComponent<engine::SpriteRenderer>()) {
            sr->sprite = engine::Sprite::Load(kBackground);
            sr->size = {31, 20};
        }
        bc->SetLocalScale({1, 1});
        bc->SetLocalPosition(engine::Vec3{10, 0, 1});
    }

    // A scene that already has its own CameraFix keeps it and does not get a second.
    if (Node* c = cam.Get(); c && !c->GetComponent<CameraFix>()) c->AddComponent<CameraFix>();
}

void Tips::SetHead() {
    const engine::Sprite sp = Tool::GetHeadSprite("init");
    // Without a sprite the figures keep the faces the scene gave them.
    if (!sp || !man) return;
    PutSprite(Face(man.Get()), sp);
    // The second figure is dressed the same way as the first, whichever of the two shapes it has.
    if (Node* man1 = scene()->Find("man1")) PutSprite(Face(man1), sp);
}

void Tips::LateUpdate() {
    // After the tweens of the frame, so the camera is where the figure is drawn.
    if (withMan && man && cam) Tool::ChangeX(cam.Get(), man->Position().x + toManX_inv);
}

engine::PathTween* Tips::GetTweenPath(const std::string& id) const {
    for (const auto& p : paths)
        if (p && p->id == id) return p.Get();
    // An unknown id is logged and gives null, which ReStartPath takes as nothing to do.
    Log::Write("get tweenPath=null");
    return nullptr;
}

void Tips::ReStartPath(int id) {
    engine::PathTween* p = GetTweenPath(std::to_string(id));
    if (!p) return;
    p->Restart(true);
    Log::Line("re path id:", id);
}

std::string Tips::LevelScene() const {
    if (!Globe::sceneName.empty()) return Globe::sceneName;
    // Started on its own (a test, a link): the level of the same number.
    const std::string& own = scene()->Name();
    // "Tip12" gives "Level12". A bare "Tip" has no number and falls through to the main menu.
    if (own.rfind("Tip", 0) == 0 && own.size() > 3) return "Level" + own.substr(3);
    return "MainMenu";
}

void Tips::ButtonDown(Node* tr) {
    if (!tr) return;
    SoundManager::SoundEffects("click", 0.5f);
    if (tr->name == kBack.Name()) {
        Tool::LoadSceneAtOnce(LevelScene());
    } else if (tr->name == kPlay.Name()) {
        // Hidden first, so the button is not offered again during the 0.2 s before the scene
        // reloads.
        Tool::SetActive(tr, false);
        Tool::LoadScene(scene()->Name(), 0.2f);
    }
}

}  // namespace game
