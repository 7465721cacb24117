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
#include "game/levels/Level4.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"
#include "game/levels/Level8.h"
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
}

}  // namespace game
