#include "game/levels/LevelTypes.h"

#include "engine/core/Registry.h"
#include "game/levels/Level12.h"
#include "game/levels/Level13.h"
#include "game/levels/Level14.h"
#include "game/levels/Level16.h"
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
}

void ResetLevelState() {}

}  // namespace game
