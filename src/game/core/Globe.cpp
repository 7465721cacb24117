/*
 * Defines the run-wide values with their starting state, which Reset repeats by hand, so a changed
 * default must be changed in both places.
 */
#include "game/core/Globe.h"

namespace game {

std::string Globe::sceneName;
int Globe::die_no = 0;
engine::Ref<World> Globe::world;
engine::Ref<Player> Globe::player;
std::string Globe::strInfo;
std::string Globe::img_name;
std::string Globe::endBtStr;
bool Globe::showLevelType = true;

void Globe::Reset() {
    sceneName.clear();
    die_no = 0;
    world = {};
    player = {};
    strInfo.clear();
    img_name.clear();
    endBtStr.clear();
    showLevelType = true;
}

}  // namespace game
