#include "game/levels/LevelTypes.h"

#include "engine/core/Registry.h"
#include "game/levels/Level12.h"
#include "game/levels/Level13.h"
#include "game/levels/Level14.h"
#include "game/levels/Level16.h"
#include "game/levels/Level17.h"
#include "game/levels/Level20.h"
#include "game/levels/Level21.h"
#include "game/levels/Level23.h"
#include "game/levels/Level4.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"
#include "game/levels/Level8.h"
#include "game/levels/Level9.h"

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
    // Chapters 5 and 6: the rolling hero and the runner.
    reg.Behaviour<Player17, Player>("Player17").Field("speed_sca", &Player17::speed_sca);
    reg.Behaviour<Player20, Player17>("Player20");
    reg.Behaviour<Player21, Player>("Player21");
    reg.Behaviour<World23, World>("World23");
}

void ResetLevelState() {}

}  // namespace game
