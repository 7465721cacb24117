#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level99.h"

namespace game {

// The ground under him gives way 20 to 59 s in and he tumbles into the pit. Should the dog come at that
// same moment, the dog decides.
class Player100 : public Player99 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kSoil{"world/soil"};
    static constexpr engine::NodePath kNeeds[] = {kSoil};

    static constexpr const char* kFellIn = "救人啊！狗蛋掉粪坑啦！";

    // Seconds from the start at which the ground gives way.
    int SoilTime() const { return soilTime; }

protected:
    void Start() override;

private:
    engine::Routine Soil();

    int soilTime = 0;
};

}  // namespace game
