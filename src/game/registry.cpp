#include "game/registry.h"

#include "engine/io/Registry.h"
#include "game/core/Game.h"
#include "game/hero/CameraFix.h"
#include "game/hero/FrameAnimation.h"
#include "game/hero/GameSprite.h"
#include "game/hero/MoveChangeDir.h"
#include "game/hero/OutElastic.h"
#include "game/hero/Player.h"
#include "game/hero/Reciprocate.h"
#include "game/hero/TriggerWin.h"
#include "game/levels/Level13.h"
#include "game/levels/Level14.h"
#include "game/levels/Level16.h"
#include "game/screens/EndImg.h"
#include "game/screens/SceneLink.h"
#include "game/screens/StrInfo.h"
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
