#include "game/levels/LevelTypes.h"

#include "engine/core/Registry.h"
// A field that refers to a body needs the body type whole where the field is registered.
#include "engine/physics/Body.h"
#include "game/levels/Level100.h"
#include "game/levels/Level101.h"
#include "game/levels/Level102.h"
#include "game/levels/Level103.h"
#include "game/levels/Level104.h"
#include "game/levels/Level105.h"
#include "game/levels/Level106.h"
#include "game/levels/Level109.h"
#include "game/levels/Level111.h"
#include "game/levels/Level112.h"
#include "game/levels/Level113.h"
#include "game/levels/Level115.h"
#include "game/levels/Level116.h"
#include "game/levels/Level117.h"
#include "game/levels/Level118.h"
#include "game/levels/Level119.h"
#include "game/levels/Level12.h"
#include "game/levels/Level120.h"
#include "game/levels/Level121.h"
#include "game/levels/Level122.h"
#include "game/levels/Level123.h"
#include "game/levels/Level124.h"
#include "game/levels/Level125.h"
#include "game/levels/Level126.h"
#include "game/levels/Level127.h"
#include "game/levels/Level128.h"
#include "game/levels/Level129.h"
#include "game/levels/Level13.h"
#include "game/levels/Level130.h"
#include "game/levels/Level131.h"
#include "game/levels/Level132.h"
#include "game/levels/Level133.h"
#include "game/levels/Level134.h"
#include "game/levels/Level135.h"
#include "game/levels/Level136.h"
#include "game/levels/Level14.h"
#include "game/levels/Level16.h"
#include "game/levels/Level17.h"
#include "game/levels/Level20.h"
#include "game/levels/Level21.h"
#include "game/levels/Level23.h"
#include "game/levels/Level25.h"
#include "game/levels/Level26.h"
#include "game/levels/Level27.h"
#include "game/levels/Level28.h"
#include "game/levels/Level29.h"
#include "game/levels/Level33.h"
#include "game/levels/Level37.h"
#include "game/levels/Level4.h"
#include "game/levels/Level40.h"
#include "game/levels/Level41.h"
#include "game/levels/Level45.h"
#include "game/levels/Level49.h"
#include "game/levels/Level5.h"
#include "game/levels/Level53.h"
#include "game/levels/Level57.h"
#include "game/levels/Level58.h"
#include "game/levels/Level59.h"
#include "game/levels/Level6.h"
#include "game/levels/Level60.h"
#include "game/levels/Level61.h"
#include "game/levels/Level65.h"
#include "game/levels/Level66.h"
#include "game/levels/Level67.h"
#include "game/levels/Level68.h"
#include "game/levels/Level69.h"
#include "game/levels/Level70.h"
#include "game/levels/Level71.h"
#include "game/levels/Level72.h"
#include "game/levels/Level73.h"
#include "game/levels/Level74.h"
#include "game/levels/Level75.h"
#include "game/levels/Level76.h"
#include "game/levels/Level77.h"
#include "game/levels/Level78.h"
#include "game/levels/Level79.h"
#include "game/levels/Level8.h"
#include "game/levels/Level81.h"
#include "game/levels/Level83.h"
#include "game/levels/Level84.h"
#include "game/levels/Level85.h"
#include "game/levels/Level86.h"
#include "game/levels/Level87.h"
#include "game/levels/Level88.h"
#include "game/levels/Level89.h"
#include "game/levels/Level9.h"
#include "game/levels/Level90.h"
#include "game/levels/Level91.h"
#include "game/levels/Level92.h"
#include "game/levels/Level93.h"
#include "game/levels/Level94.h"
#include "game/levels/Level95.h"
#include "game/levels/Level96.h"
#include "game/levels/Level97.h"
#include "game/levels/Level98.h"
#include "game/levels/Level99.h"
#include "game/levels/Tip113.h"
#include "game/levels/Tip117.h"
#include "game/levels/Tip121.h"
#include "game/levels/Tip125.h"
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
    // Chapters 5 and 6: the rolling hero and the runner.
    reg.Behaviour<Player17, Player>("Player17").Field("speed_sca", &Player17::speed_sca);
    reg.Behaviour<Player20, Player17>("Player20");
    reg.Behaviour<Player21, Player>("Player21");
    reg.Behaviour<World23, World>("World23");
    // Chapter 7, slots 1 to 4: the turret and the ring of bullets.
    reg.Behaviour<Player25, Player>("Player25").Field("speed", &Player25::speed);
    reg.Behaviour<Bullet>("Bullet").Field("ownDestroy", &Bullet::ownDestroy);
    reg.Behaviour<World25, World>("World25")
        .Field("viruss", &World25::viruss)
        .Field("virusNo", &World25::virusNo, engine::AtLeast(1))
        .Check([](const World25& w) { return w.viruss.empty() ? "viruss: needs at least one virus" : ""; });
    reg.Behaviour<Player26, Player25>("Player26");
    reg.Behaviour<Player27, Player>("Player27")
        .Field("cirBullets_rig", &Player27::cirBullets_rig)
        .Field("speed", &Player27::speed);
    reg.Behaviour<player28, Player27>("player28").Field("sca_inv", &player28::sca_inv);
    // Chapter 8, slots 1 to 4: two heroes.
    reg.Behaviour<Player29, Player>("Player29").Field("player1", &Player29::player1);
    reg.Behaviour<Player29_1, Player29>("Player29_1");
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
    // Chapters 11 and 12: the world turned over by a sound (levels 42 to 44 too), and the hero who
    // replays what he heard (levels 46 to 48 too).
    reg.Behaviour<Player41, Player>("Player41");
    reg.Behaviour<Player45, Player>("Player45");
    // Chapters 13 and 14: lane dodging (levels 50 to 52 are built from level 49's parts) and jump-only
    // (levels 54 to 56 from level 53's).
    reg.Behaviour<Player49, Player>("Player49")
        .Field("dis_inv", &Player49::dis_inv, engine::AtLeast(1))
        .Field("move_x", &Player49::move_x)
        .Field("left_x", &Player49::left_x)
        .Field("right_x", &Player49::right_x)
        .Field("move_time", &Player49::move_time, engine::AtLeast(0.0f))
        .Field("stop_time", &Player49::stop_time, engine::AtLeast(0.0f))
        .Check([](const Player49& p) -> std::string {
            if (p.left_x > p.right_x) return "left_x: must not be right of right_x";
            if (p.move_x < p.left_x || p.move_x > p.right_x)
                return "move_x: must be a lane from left_x to right_x";
            return "";
        });
    reg.Behaviour<World49, World>("World49")
        .Field("sprites", &World49::sprites)
        .Field("drop_inv", &World49::drop_inv, engine::AtLeast(1))
        .Field("drop_time", &World49::drop_time, engine::AtLeast(0.1f));
    reg.Behaviour<Tips49, Tips>("Tips49").Field("drop_inv", &Tips49::drop_inv, engine::AtLeast(1));
    reg.Behaviour<Player53, Player>("Player53");
    // Chapter 15, slots 1 to 4: the knife wheel.
    reg.Behaviour<Player57, Player>("Player57")
        .Field("stopAng", &Player57::stopAng)
        .Field("stopTime", &Player57::stopTime)
        .Field("minVolSpeed", &Player57::minVolSpeed, engine::AtLeast(1))
        .Field("speedMul", &Player57::speedMul);
    reg.Behaviour<Player58, Player57>("Player58");
    reg.Behaviour<Player59, Player57>("Player59");
    reg.Behaviour<Player60, Player59>("Player60");
    // Chapter 16, slots 1 to 4: the turning ground (levels 62 to 64 are built from shared parts).
    reg.Behaviour<Player61, Player>("Player61");
    // Chapter 17, slots 1 to 4: the voice-driven car.
    reg.Behaviour<Player65, Player>("Player65")
        .Field("speed_inv", &Player65::speed_inv, engine::AtLeast(0.0f))
        .Field("outCarAng", &Player65::outCarAng)
        .Field("startSpeed", &Player65::startSpeed)
        .Field("maxSpeed", &Player65::maxSpeed, engine::AtLeast(0.0f));
    reg.Behaviour<Player66, Player65>("Player66");
    reg.Behaviour<Car66>("Car66");
    reg.Behaviour<Player67, Player65>("Player67");
    reg.Behaviour<Player68, Player65>("Player68");
    reg.Behaviour<Tip68, Tips>("Tip68");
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
    // Chapter 5, slots 5 to 8: dragging the snake by voice.
    reg.Behaviour<Player85, Player>("Player85").Field("dragTargetX", &Player85::dragTargetX);
    reg.Behaviour<Snake85>("Snake85");
    reg.Behaviour<Tip85, Tips>("Tip85").Field("tipType", &Tip85::type);
    reg.Behaviour<Player86, Player85>("Player86").Field("drag_time", &Player86::drag_time);
    reg.Behaviour<Player87, Player85>("Player87").Field("okTime", &Player87::okTime);
    reg.Behaviour<Player88, Player87>("Player88")
        .Field("attackNo", &Player88::attackNo, engine::AtLeast(1.0f));
    // Chapter 6, slots 5 to 8: the shot by voice.
    reg.Behaviour<Player89, Player>("Player89")
        .Field("endTime", &Player89::endTime)
        .Field("one_gun", &Player89::one_gun);
    reg.Behaviour<Bullet89>("Bullet89");
    reg.Behaviour<Player90, Player89>("Player90");
    reg.Behaviour<Player91, Player89>("Player91");
    reg.Behaviour<Player92, Player89>("Player92");
    // Chapter 7, slots 5 to 8: creeping up on the girl.
    reg.Behaviour<Player93, Player>("Player93")
        .Field("showFlashSaid", &Player93::showFlashSaid)
        .Field("rang_max", &Player93::rang_max, engine::AtLeast(2));
    reg.Behaviour<Player94, Player93>("Player94");
    reg.Behaviour<Player95, Player94>("Player95");
    reg.Behaviour<Player96, Player95>("Player96");
    // Chapter 8, slots 5 to 8: pushing by voice.
    reg.Behaviour<Player97, Player>("Player97")
        .Field("poopTime", &Player97::poopTime)
        .Field("sweatNo", &Player97::sweatNo, engine::AtLeast(1));
    reg.Behaviour<Player98, Player97>("Player98");
    reg.Behaviour<Player99, Player98>("Player99");
    reg.Behaviour<Player100, Player99>("Player100");
    // Chapter 9, slots 5 to 8: the pig race.
    reg.Behaviour<Player101, Player>("Player101")
        .Field("speed", &Player101::speed)
        .Field("sprite_time", &Player101::sprite_time, engine::AtLeast(1.0f));
    reg.Behaviour<Player102, Player101>("Player102");
    reg.Behaviour<Player103, Player101>("Player103");
    reg.Behaviour<Player104, Player101>("Player104").Field("showEndAn", &Player104::showEndAn);
    // Chapter 10, slots 5 to 8: the goose (106 to 108 are 105's classes on other ground).
    reg.Behaviour<Player105, Player>("Player105").Field("said_key", &Player105::said_key);
    reg.Behaviour<Goose106>("Goose106");
    reg.Behaviour<Tip105, Tips>("Tip105");
    // Chapter 11, slots 5 to 8: fishing (level 110 is built from level 109's parts).
    reg.Behaviour<Player109, Player>("Player109")
        .Field("fish_time", &Player109::fish_time, engine::AtLeast(Player109::kMinFishTime));
    reg.Behaviour<Player111, Player109>("Player111");
    reg.Behaviour<Player112, Player109>("Player112");
    // Chapter 12, slots 5 to 8: catching the mouse (level 114 is built from level 113's parts).
    reg.Behaviour<Player113, Player>("Player113");
    reg.Behaviour<Mouse113>("Mouse113")
        .Field("playerStop_dis", &Mouse113::playerStop_dis)
        .Field("tension", &Mouse113::tension, &Mouse113::CheckTension);
    reg.Behaviour<Player115, Player113>("Player115");
    reg.Behaviour<Player116, Player115>("Player116");
    reg.Behaviour<Tip113, Tips>("Tip113").Field("tipType", &Tip113::type);
    // Chapter 13, slots 5 to 8: spitting.
    reg.Behaviour<Player117, Player>("Player117").Field("lost_str", &Player117::lost_str);
    reg.Behaviour<Slaver117>("Slaver117");
    reg.Behaviour<Player118, Player117>("Player118").Field("keepNo", &Player118::keepNo, engine::AtLeast(1));
    reg.Behaviour<Player119, Player117>("Player119")
        .Field("slaver_no", &Player119::slaver_no, engine::AtLeast(1));
    reg.Behaviour<Player120, Player118>("Player120");
    reg.Behaviour<Tip117, Tips>("Tip117").Field("tipType", &Tip117::type);
    // Chapter 14, slots 5 to 8: the shower, the new man, the fire truck and the song.
    reg.Behaviour<Player121, Player>("Player121").Field("pump_no", &Player121::pump_no, engine::AtLeast(1));
    reg.Behaviour<Player122, Player121>("Player122").Field("man_speed", &Player122::man_speed);
    reg.Behaviour<Man122, GameSprite>("Man122");
    reg.Behaviour<Player123, Player121>("Player123").Field("maxAng", &Player123::maxAng, engine::AtLeast(1));
    reg.Behaviour<Shower123>("Shower123");
    reg.Behaviour<Player124, Player121>("Player124")
        .Field("throwNo", &Player124::throwNo, engine::AtLeast(1))
        .Field("showSong", &Player124::showSong)
        .Field("washingNo", &Player124::washingNo, engine::AtLeast(1));
    reg.Behaviour<Pan124>("Pan124");
    reg.Behaviour<Tip121, Tips>("Tip121").Field("tipType", &Tip121::type);
    // Chapter 15, slots 5 to 8: the hen and her egg.
    reg.Behaviour<Player125, Player>("Player125");
    reg.Behaviour<Player126, Player125>("Player126")
        .Field("hatch_time", &Player126::hatch_time, engine::AtLeast(1))
        .Field("chickWalk_sound", &Player126::chickWalk_sound);
    reg.Behaviour<Player127, Player126>("Player127");
    reg.Behaviour<Player128, Player127>("Player128")
        .Field("wait_time", &Player128::wait_time, engine::AtLeast(1));
    reg.Behaviour<Tip125, Tip77>("Tip125");
    // Chapter 17, slots 5 to 8: the buckets of dung.
    reg.Behaviour<Player129, Player>("Player129").Field("dir_x", &Player129::dir_x);
    reg.Behaviour<Bucket129>("Bucket129");
    reg.Behaviour<Player130, Player129>("Player130").Field("shitNo", &Player130::shitNo, engine::AtLeast(1));
    reg.Behaviour<Shit130>("Shit130");
    reg.Behaviour<Player131, Player130>("Player131");
    reg.Behaviour<Player132, Player131>("Player132")
        .Field("testEnd", &Player132::testEnd)
        .Field("testLoot", &Player132::testLoot)
        .Field("waitTime", &Player132::waitTime, engine::AtLeast(1));
    // Chapter 16, slots 5 to 8: the boxing kangaroo.
    reg.Behaviour<Kangaroo133>("Kangaroo133");
    reg.Behaviour<Player133, Player>("Player133");
    reg.Behaviour<Player134, Player133>("Player134");
    reg.Behaviour<Player135, Player134>("Player135")
        .Field("boxingNo", &Player135::boxingNo, engine::AtLeast(1));
    reg.Behaviour<Player136, Player133>("Player136");
}

void ResetLevelState() {
    Player76::die_no = 0;
}

}  // namespace game
