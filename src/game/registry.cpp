/*
 * Ties the C++ behaviours to the text names scenes use for them and for their fields, and in a
 * second function clears the static state the game's classes keep. Registration is one chain per
 * type: the type with its scene name, then a name and a member pointer for each field. The types
 * and counters of the single levels are kept elsewhere and reached through one call at the end of
 * each function. A new behaviour with static values needs an edit in both functions.
 */
#include "game/registry.h"

#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "game/core/Ad.h"
#include "game/core/Game.h"
#include "game/core/Globe.h"
#include "game/core/SoundManager.h"
#include "game/core/Tool.h"
#include "game/hero/CameraFix.h"
#include "game/hero/FrameAnimation.h"
#include "game/hero/GameSprite.h"
#include "game/hero/Ground.h"
#include "game/hero/MoveChangeDir.h"
#include "game/hero/OutElastic.h"
#include "game/hero/Player.h"
#include "game/hero/Reciprocate.h"
#include "game/hero/TriggerWin.h"
#include "game/hints/Tips.h"
#include "game/levels/LevelTypes.h"
#include "game/paint/Draw.h"
#include "game/paint/DrawControl.h"
#include "game/paint/Head.h"
#include "game/screens/Chapter.h"
#include "game/screens/End.h"
#include "game/screens/EndFlash.h"
#include "game/screens/EndImg.h"
#include "game/screens/Flash.h"
#include "game/screens/Lost.h"
#include "game/screens/MainMenu.h"
#include "game/screens/SceneLink.h"
#include "game/screens/StrInfo.h"
#include "game/screens/Win.h"
#include "game/screens/World.h"

namespace game {

// The quoted strings are what a scene has to match, so renaming a C++ member only means updating
// the pointer beside it, while changing a string affects the scenes that use it. Members left out
// of the chains, such as Chapter::content_tr, are set by code at run time. Tips::tries is the one
// field here with a bound, a minimum of 1.
void RegisterGameTypes(engine::Registry& reg) {
    reg.Behaviour<Game>("Game")
        .Field("gameRelease", &Game::gameRelease)
        .Field("toDate", &Game::toDate)
        .Field("clearRms", &Game::clearRms);

    // The hero and the shared behaviours.
    reg.Behaviour<MicPhone>("MicPhone");
    // The second template argument names the base class. Bases stand earlier in this list than the
    // types that name them: MicPhone before Player, End before Win and Lost.
    reg.Behaviour<Player, MicPhone>("Player")
        .Field("minJumpSpeed", &Player::minJumpSpeed)
        .Field("jumpSpeedVar", &Player::jumpSpeedVar)
        .Field("walkSpeed", &Player::walkSpeed)
        .Field("walkMinVol", &Player::walkMinVol)
        .Field("jumpMinVol", &Player::jumpMinVol)
        .Field("maxVol_continuity", &Player::maxVol_continuity)
        .Field("test", &Player::test)
        .Field("showFlash", &Player::showFlash)
        .Field("win_str", &Player::win_str)
        .Field("lose_str", &Player::lose_str)
        .Field("redo_str", &Player::redo_str);
    reg.Behaviour<GameSprite>("GameSprite");
    reg.Behaviour<FrameAnimation>("FrameAnimation")
        .Field("frames", &FrameAnimation::frames)
        .Field("frameTime", &FrameAnimation::frameTime)
        .Field("frameCount", &FrameAnimation::frameCount)
        .Field("frame_nob", &FrameAnimation::frame_nob)
        .Field("isRun", &FrameAnimation::isRun);
    reg.Behaviour<Reciprocate>("Reciprocate")
        .Field("moveDis", &Reciprocate::moveDis)
        .Field("moveSpeed", &Reciprocate::moveSpeed);
    reg.Behaviour<MoveChangeDir>("MoveChangeDir");
    reg.Behaviour<OutElastic>("OutElastic").Field("stretching", &OutElastic::stretching);
    reg.Behaviour<TriggerWin>("TriggerWin");
    reg.Behaviour<Ground>("Ground").Field("size", &Ground::size);
    reg.Behaviour<CameraFix>("CameraFix");

    // The level world and the end-screen data.
    reg.Behaviour<World>("World")
        .Field("timeSca", &World::timeSca)
        .Field("showHelpStr_dalay", &World::showHelpStr_dalay)
        .Field("priVol", &World::priVol)
        .Field("isFollow", &World::isFollow);
    reg.Behaviour<StrInfo>("StrInfo").Field("str", &StrInfo::str).Field("win_str", &StrInfo::win_str);
    reg.Behaviour<EndImg>("EndImg").Field("img_path", &EndImg::img_path);
    reg.Behaviour<SceneLink>("SceneLink").Field("scene", &SceneLink::scene).Field("delay", &SceneLink::delay);

    // Hints, the paint screen and the head gallery.
    reg.Behaviour<Tips>("Tips")
        .Field("withMan", &Tips::withMan)
        .Field("endTime", &Tips::endTime)
        .Field("voice", &Tips::voice)
        .Field("tries", &Tips::tries, engine::AtLeast(1))
        .Field("seen", &Tips::seen)
        .Field("input", &Tips::input);
    reg.Behaviour<Draw>("Draw");
    reg.Behaviour<DrawControl>("DrawControl")
        .Field("draw_par", &DrawControl::draw_par)
        .Field("next_tr", &DrawControl::next_tr)
        .Field("pre_tr", &DrawControl::pre_tr);
    reg.Behaviour<Head>("Head")
        .Field("panel", &Head::panel)
        .Field("endObj", &Head::endObj)
        .Field("aniImg", &Head::aniImg)
        .Field("newIcon", &Head::newIcon)
        .Field("bts", &Head::bts);

    // The screens around the levels.
    reg.Behaviour<End>("End");
    reg.Behaviour<Win, End>("Win");
    reg.Behaviour<Lost, End>("Lost");
    // Both flags act when the screen starts: removeRms deletes the records before progress is
    // read, and test opens the level buttons whatever the progress, unless Game::release has
    // cleared it.
    reg.Behaviour<Chapter>("Chapter").Field("removeRms", &Chapter::removeRms).Field("test", &Chapter::test);
    reg.Behaviour<MainMenu>("MainMenu").Field("showFlash", &MainMenu::showFlash);
    reg.Behaviour<Flash>("Flash");
    reg.Behaviour<EndFlash>("EndFlash");

    RegisterLevelTypes(reg);
}

// Static values outlive a scene, so one that is not reset from here carries over into the next
// run. Chapter::currentOpenNo, for example, has to go back to 1.
void ResetRunState() {
    Ad::ResetStatics();
    Game::ResetStatics();
    Globe::Reset();
    Chapter::ResetStatics();
    Tool::ResetStatics();
    SoundManager::ResetStatics();
    DrawControl::ResetStatics();
    Head::ResetStatics();
    // World's outcome is reset by assigning an empty value directly, not through a reset function
    // as with the classes above.
    World::outcome = {};
    ResetLevelState();
}

}  // namespace game
