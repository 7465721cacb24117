#pragma once

#include <string>

#include "engine/core/Node.h"

namespace game {

class World;
class Player;

// Values that live for the whole run, across scene changes, and are never saved.
class Globe {
public:
    static std::string sceneName;
    static int die_no;
    static engine::Ref<World> world;
    static engine::Ref<Player> player;
    static std::string strInfo;
    static std::string img_name;
    static std::string endBtStr;
    static bool showLevelType;

    // Back to the values of a fresh start (tests).
    static void Reset();
};

}  // namespace game
