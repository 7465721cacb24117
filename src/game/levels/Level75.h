#pragma once

#include "engine/core/NodePath.h"
#include "game/levels/Level73.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

// A rain cloud between the hero and the girl: its rain grows stronger every 4 s, and each heart shot into
// it ("rain_tri") weakens it by one. When the rain has died out the cloud turns into a heart and the girl
// comes; the last of the hearts brings the same end.
class Player75 : public Player73 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kCloud{"world/cloud"};
    static constexpr engine::NodePath kRain{"world/cloud/rain"};
    static constexpr engine::NodePath kCloudHeart{"world/cloud/heart1"};
    static constexpr engine::NodePath kNeeds[] = {kCloud, kRain, kCloudHeart};

    static constexpr int kMaxRain = 100;

    int startRain = 10;  // drops a second at the start; a scene must start with rain

    // Changes the rain by `no` drops a second and returns the new strength; outside 0 to kMaxRain it
    // returns what it would be and changes nothing.
    int ChangeRain(int no);

protected:
    void Start() override;
    void SendOver() override;

private:
    engine::Routine AddRain();
    engine::Routine RainStops();

    engine::NodeRef cloud;
    engine::Ref<engine::ParticleEmitter> rain_ps;
};

}  // namespace game
