/*
 * Runs a level from setup to end screen. Awake resets what earlier levels left in Globe, finds the
 * nodes and builds the heads-up display; Update then watches for a fall, moves the camera and
 * shows the key hint. An ending comes through End at once or through EndAfter with a delay, and
 * both lead to Finish, which records the result and loads the next screen. The enabled flag,
 * pending_ and gState together keep a level from ending twice.
 */
#include "game/screens/World.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/io/SceneLoader.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Ad.h"
#include "game/core/Globe.h"
#include "game/core/Rms.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/Player.h"
#include "game/levels/Level76.h"
#include "game/screens/Chapter.h"

namespace game {

using engine::Log;
using engine::Node;
using engine::NodeRef;
using engine::Tween;

// Static, so the result can still be read after the level's scene is gone; Awake resets it for the
// next level.
World::Outcome World::outcome;

void World::Awake() {
    engine::Scene& s = *scene();
    outcome = {};
    // A level starts with no line and no retry caption of its own: what an earlier level set and never
    // showed (left by the back button, or won) must not turn up on this level's end screen.
    Globe::strInfo.clear();
    Globe::endBtStr.clear();
    startTime_ = engine()->GetClock().Time();
    player = Need(kPlayer);
    grounds = Need(kGrounds);
    cav = Need(kCanvas);
    if (cav) keysTip = cav->Find("keys_tip");
    if (auto* cam = engine::Camera::Main(s)) cam_tr = cam->node();

    if (Node* bg = Need(kMoveBg)) {
        Tween::LocalMoveX(NodeRef(bg), -400, 720);
        if (Node* cloud = bg->Find("cloud"))
            if (auto* img = cloud->GetComponent<engine::Image>()) img->raycastTarget = false;
    }
    // A negative delay turns the automatic help line off; the default 0 asks for it without extra
    // delay.
    if (showHelpStr_dalay >= 0) {
        engine::Ref<World> self(this);
        Tool::Delay_do(
            [self] {
                if (self) self->ShowHelpStr(2);
            },
            showHelpStr_dalay);
    }
    if (Node* sl = Need(kSlider)) {
        if (auto* slider = sl->GetComponent<engine::Slider>()) {
            // Restores the saved value without reporting it as a change, so the hero hears only of
            // later moves of the slider.
            slider->SetValueWithoutNotify(Rms::getSoundSensitivity());
            engine::Ref<Player> hero(player ? player->GetComponent<Player>() : nullptr);
            slider->AddListener([hero](float v) {
                if (hero) hero->ChangeSensitivity(v);
            });
        }
    }
    if (Node* back = Need(kBackBt)) {
        if (auto* bt = back->GetComponent<engine::Button>()) {
            engine::Ref<World> self(this);
            bt->AddListener([self](Node* n) {
                if (self) self->ButtonDown(n);
            });
        }
    }
    SetInfo();
    ShowLevelType();
    // Set on each level start, so a time scale left by an earlier level does not carry over.
    engine()->GetClock().SetTimeScale(timeSca);
    Globe::world = this;
    Globe::sceneName = s.Name();
    AddTipsObj();
    // The -1 asks CamFollow to work out the distance from where the scene placed the camera.
    CamFollow(player.Get(), -1);
    SetFixed();
    if (auto* cam = engine::Camera::Main(s)) cam->backgroundColor = {0.9019608f, 0.9019608f, 0.9019608f, 1};
}

void World::SetInfo() {
    Node* level = Need(kInfoLevel);
    if (!level) return;
    level->SetActive(true);
    if (auto* t = level->GetComponent<engine::Text>()) t->text = Chapter::chapter_info;
}

void World::ShowLevelType() {
    if (!Globe::showLevelType || !cav) return;
    if (Node* lt = cav->Find("levelType")) {
        lt->SetActive(true);
        // Cleared only when the node was found: a level without one leaves the flag set for a
        // later level that has it.
        Globe::showLevelType = false;
    }
}

void World::AddTipsObj() {
    if (!cav) return;
    Node* tips = engine::InstantiatePrefab(*scene(), "objs/tips_bt1", cav.Get());
    if (!tips) return;
    tips->SetLocalPosition(engine::Vec2{9, 510});
    if (Node* icon = tips->Find("ad_icon"))
        if (auto* img = icon->GetComponent<engine::Image>()) img->color.a = Ad::AdReady() ? 1.0f : 0.5f;
    if (auto* bt = tips->GetComponent<engine::Button>())
        bt->AddListener([](Node*) {
            Ad::ShowRewardedVideo("tips");
            SoundManager::SoundEffects("click", 0.5f);
        });
}

void World::SetFixed() {
    if (!cav) return;
    if (Node* mask = engine::InstantiatePrefab(*scene(), "objs/window_mask", cav.Get())) {
        mask->SetLocalPosition(engine::Vec2{0, 0});
        mask->SetLocalScale({1, 1});
    }
    if (Node* handle = scene()->Find("Handle")) {
        if (auto* img = handle->GetComponent<engine::Image>()) img->color = {1, 1, 1, 0.2f};
        handle->SetLocalScale({2, 2});
    }
    if (Node* back = Need(kBackBt))
        if (auto* rt = back->GetComponent<engine::RectTransform>()) rt->SetSize({120, 70});
}

// Null stops the following. With inv_x -1 the present distance is kept, without its sign: a camera
// at x 3 and an object at x -2 give 5, and Update then holds the camera 5 to the right of the
// object.
void World::CamFollow(Node* tr, float inv_x) {
    followObj = tr;
    if (!tr) return;
    if (inv_x == -1) inv_x = cam_tr ? std::fabs(cam_tr->Position().x - tr->Position().x) : 0;
    toFollowObj_inv = inv_x;
}

void World::Screen(float a, float t, bool back) {
    Node* scr = cav ? cav->Find("screen") : nullptr;
    if (!scr) return;
    scr->SetActive(true);
    NodeRef ref(scr);
    auto tw = Tween::Fade(ref, a, t);
    // With back set, the second fade starts when the first is done, so the whole effect takes 2 *
    // t.
    if (back)
        tw.OnComplete([ref, t] {
            if (ref) Tween::Fade(ref, 0, t);
        });
}

void World::ShowHelpStr(float time) {
    Node* help = cav ? cav->Find("help_str") : nullptr;
    if (!help) return;
    help->SetActive(true);
    // The new name hides the node from the Find above, so a second call returns early and the line
    // is shown once per level.
    help->name += "_";
    NodeRef ref(help);
    Tool::Delay_do(
        [ref] {
            if (ref) Tween::Fade(ref, 0, 0.5f);
        },
        time);
}

void World::ButtonDown(Node* tr) {
    if (tr && tr->name == kBackBt.Name()) {
        Tool::LoadScene("Chapter", 0.2f);
        // Level 76's courtships start over once the player leaves for the chapters; a retry keeps them.
        Player76::die_no = 0;
    }
    SoundManager::SoundEffects("click", 0.5f);
}

void World::Update() {
    Node* hero = player.Get();

    // End would refuse a loss while pending_ is set, but the fall sound would still play, so the
    // flag is tested here as well.
    if (hero && hero->Position().y < static_cast<float>(downDieY) && !pending_) {
        End(EndType::lose, "");
        SoundManager::SoundEffects("fallDown", 0.5f);
        return;
    }
    if (isFollow && followObj && cam_tr)
        Tool::ChangeX(cam_tr.Get(), followObj->Position().x + toFollowObj_inv);
    ShowKeysTip();
}

void World::ShowKeysTip() {
    Node* tip = keysTip.Get();
    if (!tip) return;
    const Player* hero = player ? player->GetComponent<Player>() : nullptr;
    const bool quiet =
        hero && hero->Enabled() && gState == GameState::playing && hero->QuietFor() >= kKeysTipAfter;
    // Update calls this again and again, so the node is touched only when its state has to change.
    if (tip->ActiveSelf() != quiet) tip->SetActive(quiet);
}

// Refused once Finish has disabled this behaviour or while a delayed ending waits. Unlike EndAfter
// it does not look at gState, so a level that set `end` itself can still call it.
void World::End(EndType type, const std::string& end_str) {
    if (!Enabled() || pending_) return;
    Finish(type, end_str);
}

bool World::EndAfter(float delay, EndType type, std::string end_str) {
    if (!Enabled() || pending_ || gState == GameState::end) return false;
    // Both are set before the wait begins. If a win is decided with a delay of 2 s and the hero
    // falls after 1 s, the fall is ignored and the win still shows.
    pending_ = true;
    gState = GameState::end;
    StartRoutine("EndAfter", EndLater(delay, type, std::move(end_str)));
    return true;
}

// Calls Finish directly, because End would turn the call away while pending_ is set. The line is
// taken by value, as it must last through the wait.
engine::Routine World::EndLater(float delay, EndType type, std::string end_str) {
    co_await engine::Wait(delay);
    Finish(type, end_str);
}

void World::Finish(EndType type, const std::string& end_str) {
    if (!Enabled()) return;
    // An empty line keeps whatever an object or the level has put into strInfo before.
    if (!end_str.empty()) Globe::strInfo = end_str;
    gState = GameState::end;
    Log::Write("end--------");
    // This makes the ending final: End, EndAfter and Finish each return at once when the behaviour
    // is disabled.
    SetEnabled(false);
    if (Node* tip = keysTip.Get()) tip->SetActive(false);
    Player* hero = player ? player->GetComponent<Player>() : nullptr;
    if (hero) {
        hero->StopVolDo();
        hero->SetEnabled(false);
    }
    if (type == EndType::win) {
        if (hero) hero->ToHead("win");
        Rms::OpenNextLevel();
        Tool::LoadScene("Win", 1);
        SoundManager::SoundEffects("win", 0.5f);
    } else {
        // Counted before the lose screen loads, since that screen compares the number with its
        // thresholds.
        ++Globe::die_no;
        if (hero) hero->ToHead("die");
        Tool::LoadScene("Lost", 1);
        SoundManager::SoundEffects("deng", 0.5f);
    }
    outcome = {true, type, engine()->GetClock().Time() - startTime_, {}};
    // A first value, in case the hero is gone by the time OnDestroy runs; otherwise OnDestroy
    // replaces it with the position after the load delay.
    if (hero) outcome.heroPosition = hero->node()->Position().xy();
}

void World::OnDestroy() {
    // Where the hero ended up, once the level is over and gone.
    if (outcome.ended && player) outcome.heroPosition = player->Position().xy();
}

}  // namespace game
