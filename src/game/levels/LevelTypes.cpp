#include "game/levels/LevelTypes.h"

#include "engine/io/Registry.h"
#include "game/levels/Level12.h"
#include "game/levels/Level13.h"
#include "game/levels/Level14.h"
#include "game/levels/Level16.h"
#include "game/levels/Level4.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"
#include "game/levels/Level77.h"
#include "game/levels/Level78.h"
#include "game/levels/Level79.h"
#include "game/levels/Level8.h"
#include "game/levels/Level81.h"
#include "game/levels/Level83.h"
#include "game/levels/Level84.h"
#include "game/levels/Level9.h"
#include "game/levels/Tip77.h"

namespace game {

// A level's entry names its scene type, its base (so a scene may merge it into the hero prefab's Player)
// and the fields its scenes set. Levels built from shared parts only have none.
void RegisterLevelTypes(engine::Registry& reg) {
    // Chapters 1 and 2: the apple tree and the hen.
    reg.Behaviour<Player4, Player>("Player4");
    reg.Behaviour<Player5, Player>("Player5");
    reg.Behaviour<Player6, Player5>("Player6");
    reg.Behaviour<Player8, Player5>("Player8");
    // Chapters 3 and 4: the flapping hero and the slingshot.
    reg.Behaviour<Player9, Player>("Player9");
    reg.Behaviour<Player12, Player9>("Player12");
    reg.Behaviour<Player13, Player>("Player13")
        .Field("leftRubber", &Player13::leftRubber)
        .Field("rightRubber", &Player13::rightRubber);
    reg.Behaviour<World14, World>("World14");
    reg.Behaviour<Player16, Player13>("Player16").Field("cloud", &Player16::cloud);
    // Chapter 3, slots 5 to 8: catching and kicking buns (level 80 is built from level 79's parts).
    reg.Behaviour<Player77, Player>("Player77")
        .Field("bun", &Player77::bun)
        .Field("throwNo", &Player77::throwNo)
        .Field("bun_speed", &Player77::bun_speed);
    reg.Behaviour<Player78, Player77>("Player78");
    reg.Behaviour<Player79, Player77>("Player79")
        .Field("throw_obj", &Player79::throw_obj)
        .Field("throwTime_inv", &Player79::throwTime_inv)
        .Check([](const Player79& p) -> std::string {
            if (p.throw_obj.empty()) return "throw_obj: nothing to throw";
            if (p.throwTime_inv <= 0) return "throwTime_inv: must be above 0";
            return "";
        });
    // "type" names the component in scene data.
    reg.Behaviour<Tip77, Tips>("Tip77").Field("tipType", &Tip77::type);
    // Chapter 4, slots 5 to 8: swinging to the rescue (level 82 is built from level 81's parts).
    reg.Behaviour<Player81, Player>("Player81")
        .Field("dieTime", &Player81::dieTime)
        .Field("levelNo", &Player81::levelNo)
        .Check([](const Player81& p) { return p.levelNo > 0 ? "" : "levelNo: must be the level's number"; });
    reg.Behaviour<Player83, Player81>("Player83");
    reg.Behaviour<Player84, Player81>("Player84").Field("timeLimit", &Player84::timeLimit);
}

void ResetLevelState() {}

}  // namespace game
