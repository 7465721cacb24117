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
#include "game/levels/Level33.h"
#include "game/levels/Level37.h"
#include "game/levels/Level4.h"
#include "game/levels/Level40.h"
#include "game/levels/Level5.h"
#include "game/levels/Level6.h"
#include "game/levels/Level69.h"
#include "game/levels/Level70.h"
#include "game/levels/Level71.h"
#include "game/levels/Level72.h"
#include "game/levels/Level73.h"
#include "game/levels/Level74.h"
#include "game/levels/Level75.h"
#include "game/levels/Level76.h"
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
    // Chapter 9, slots 1 to 4: the triple jump.
    reg.Behaviour<Player33, Player>("Player33");
    // Chapter 10, slots 1 to 4: the spinning leg.
    reg.Behaviour<Player37, Player>("Player37")
        .Field("shortLeg", &Player37::shortLeg)
        .Field("longLeg", &Player37::longLeg)
        .Field("rotSpeed", &Player37::rotSpeed, level37::Turns);
    reg.Behaviour<Tips37, Tips>("Tips37")
        .Field("shortLeg", &Tips37::shortLeg)
        .Field("longLeg", &Tips37::longLeg)
        .Field("rotSpeed", &Tips37::rotSpeed, level37::Turns)
        .Field("roteTime", &Tips37::roteTime, engine::AtLeast(0.1f))
        .Field("walk_speed", &Tips37::walk_speed);
    reg.Behaviour<Player40, Player37>("Player40");
    // Chapter 1, slots 5 to 8: peeing by voice.
    reg.Behaviour<Player69, Player>("Player69");
    reg.Behaviour<Ant69>("Ant69").Field("life", &Ant69::life);
    reg.Behaviour<Player70, Player69>("Player70").Field("down_dis", &Player70::down_dis);
    reg.Behaviour<Pit70>("Pit70").Field("down_dis", &Pit70::down_dis);
    reg.Behaviour<Flower71>("Flower71")
        .Field("growLife", &Flower71::growLife)
        .Field("next_flower", &Flower71::next_flower);
    reg.Behaviour<Player72, Player69>("Player72");
    reg.Behaviour<Cloud72>("Cloud72");
    // Chapter 2, slots 5 to 8: hearts by voice.
    reg.Behaviour<Heart73>("Heart73").Field("speed", &Heart73::speed);
    reg.Behaviour<Player73, Player>("Player73")
        .Field("heartNo", &Player73::heartNo)
        .Field("freeDie_time", &Player73::freeDie_time);
    reg.Behaviour<Player74, Player73>("Player74");
    reg.Behaviour<Player75, Player73>("Player75")
        .Field("startRain", &Player75::startRain, engine::AtLeast(1));
    reg.Behaviour<Player76, Player73>("Player76").Field("dieNo", &Player76::dieNo);
    reg.Behaviour<Tip73, Tips>("Tip73")
        .Field("send_deTime", &Tip73::send_deTime)
        .Field("send_no", &Tip73::send_no)
        .Field("time_inv", &Tip73::time_inv);
}

void ResetLevelState() {
    Player76::die_no = 0;
}

}  // namespace game
