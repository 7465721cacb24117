#include "game/registry.h"

#include "engine/io/Registry.h"
#include "engine/ui/Image.h"
#include "game/core/Game.h"
#include "game/hero/CameraFix.h"
#include "game/hero/FrameAnimation.h"
#include "game/hero/GameSprite.h"
#include "game/hero/MoveChangeDir.h"
#include "game/hero/OutElastic.h"
#include "game/hero/Player.h"
#include "game/hero/Reciprocate.h"
#include "game/hero/TriggerWin.h"
#include "game/hints/Tips.h"
#include "game/paint/Draw.h"
#include "game/paint/DrawControl.h"
#include "game/paint/Head.h"
#include "game/levels/Level12.h"
#include "game/levels/Level9.h"
#include "game/levels/Level4.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"
#include "game/levels/Level8.h"
#include "game/levels/Level13.h"
#include "game/levels/Level14.h"
#include "game/levels/Level16.h"
#include "game/screens/EndImg.h"
#include "game/screens/SceneLink.h"
#include "game/screens/Chapter.h"
#include "game/screens/End.h"
#include "game/screens/EndFlash.h"
#include "game/screens/EndImg.h"
#include "game/screens/Flash.h"
#include "game/screens/Lost.h"
#include "game/screens/MainMenu.h"
#include "game/screens/StrInfo.h"
#include "game/screens/Win.h"
#include "game/screens/World.h"

namespace game {

void RegisterGameTypes(engine::Registry& reg) {
    reg.Behaviour<Game>("Game")
        .Field("gameRelease", &Game::gameRelease)
        .Field("toDate", &Game::toDate)
        .Field("clearRms", &Game::clearRms);

    // The hero and the shared behaviours.
    reg.Behaviour<MicPhone>("MicPhone");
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
        .Field("redo_str", &Player::redo_str)
        .Needs("./head/init")
        .Needs("./body")
        .Needs("world")
        .Needs("world/grounds")
        .Needs("Canvas");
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
    reg.Behaviour<CameraFix>("CameraFix");

    // The level world and the end-screen data.
    reg.Behaviour<World>("World")
        .Field("timeSca", &World::timeSca)
        .Field("showHelpStr_dalay", &World::showHelpStr_dalay)
        .Field("priVol", &World::priVol)
        .Field("isFollow", &World::isFollow)
        .Needs("./player")
        .Needs("./grounds")
        .Needs("Canvas/moveBg")
        .Needs("Canvas/Slider")
        .Needs("Canvas/back_bt")
        .Needs("Canvas/info/level");
    reg.Behaviour<StrInfo>("StrInfo").Field("str", &StrInfo::str);
    reg.Behaviour<EndImg>("EndImg").Field("img_path", &EndImg::img_path);
    reg.Behaviour<SceneLink>("SceneLink").Field("scene", &SceneLink::scene).Field("delay", &SceneLink::delay);

    // Hints, the paint screen and the head gallery.
    reg.Behaviour<Tips>("Tips")
        .Field("withMan", &Tips::withMan)
        .Field("endTime", &Tips::endTime)
        .Needs("man")
        .Needs("world/bc")
        .Needs("Canvas/bts/back")
        .Needs("Canvas/bts/play");
    reg.Behaviour<Draw>("Draw");
    reg.Behaviour<DrawControl>("DrawControl")
        .Field("draw_par", &DrawControl::draw_par)
        .Field("next_tr", &DrawControl::next_tr)
        .Field("pre_tr", &DrawControl::pre_tr)
        .Needs("Canvas/Draws")
        .Needs("Canvas/msg");
    reg.Behaviour<Head>("Head")
        .Field("panel", &Head::panel)
        .Field("endObj", &Head::endObj)
        .Field("aniImg", &Head::aniImg)
        .Field("newIcon", &Head::newIcon)
        .Field("bts", &Head::bts)
        .Needs("Canvas/dialog");
    // Levels 9 and 12: the flapping hero.
    reg.Behaviour<Player9, Player>("Player9");
    reg.Behaviour<Player12, Player9>("Player12")
        .Needs("world/grounds/1/ground4")
        .Needs("world/grounds/2/target")
        .Needs("moveGround_trigger")
        .Needs("moveTarget_trigger");

    // The screens around the levels.
    reg.Behaviour<End>("End").Needs("Canvas").Needs("Canvas/str");
    reg.Behaviour<Win, End>("Win")
        .Needs("Canvas/img")
        .Needs("Canvas/playNo")
        .Needs("Canvas/back")
        .Needs("Canvas/redo")
        .Needs("Canvas/next");
    reg.Behaviour<Lost, End>("Lost")
        .Needs("Canvas/img")
        .Needs("Canvas/back")
        .Needs("Canvas/bts/redo/Text")
        .Needs("Canvas/bts/tips/ad_icon")
        .Needs("Canvas/bts/pass/ad_icon")
        .Needs("Canvas/ad_bar")
        .Needs("Canvas/note");
    reg.Behaviour<Chapter>("Chapter")
        .Field("removeRms", &Chapter::removeRms)
        .Field("test", &Chapter::test)
        .Needs("Content")
        .Needs("back")
        .Needs("stupit")
        .Needs("naive")
        .Needs("title");
    reg.Behaviour<MainMenu>("MainMenu")
        .Field("showFlash", &MainMenu::showFlash)
        .Needs("Canvas/bc")
        .Needs("Canvas/bc_img")
        .Needs("Canvas/ver")
        .Needs("Canvas/line")
        .Needs("Canvas/text1")
        .Needs("Canvas/title")
        .Needs("Canvas/Bts/play")
        .Needs("Canvas/Bts/soundSwitch/soundOpen")
        .Needs("Canvas/Bts/soundSwitch/soundClose")
        .Needs("Canvas/Bts/headTool/head");
    reg.Behaviour<Flash>("Flash").Needs("Canvas/str");
    reg.Behaviour<EndFlash>("EndFlash")
        .Needs("./text0")
        .Needs("./bc0/man")
        .Needs("./bc0/saids")
        .Needs("./bc0/said1")
        .Needs("./bc1/said")
        .Needs("./bc2/saids")
        .Needs("./endTexts")
        .Needs("./icon")
        .Needs("./text1")
        .Needs("./text2")
        .Needs("Canvas/back");
    // Levels 4, 5, 6 and 8: the apple tree and the hen.
    reg.Behaviour<Player4, Player>("Player4").Needs("tree");
    reg.Behaviour<Player5, Player>("Player5").Needs("coop");
    reg.Behaviour<Player6, Player5>("Player6")
        .Needs("world/grounds/ground/ground1")
        .Needs("world/grounds/ground/ground2")
        .Needs("world/grounds/ground/ground3")
        .Needs("world/grounds/ground/ground4");
    reg.Behaviour<Player8, Player5>("Player8")
        .Needs("world/grounds/ground/ground3")
        .Needs("world/grounds/ground/ground4/coop")
        .Needs("chang_tri")
        .Needs("hen/fly/face");
    // Levels 13 to 16: the slingshot, and the bobbing blocks of level 14.
    reg.Behaviour<Player13, Player>("Player13")
        .Field("leftRubber", &Player13::leftRubber)
        .Field("rightRubber", &Player13::rightRubber)
        .Needs("world/slingshot")
        .Needs("world/grounds/ground1");
    reg.Behaviour<Player16, Player13>("Player16").Field("cloud", &Player16::cloud).Needs("world/clouds");
    reg.Behaviour<World14, World>("World14").Needs("./bigs");
}

}  // namespace game
