#pragma once

#include <cmath>
#include <vector>

#include "engine/audio/Microphone.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/physics/Body.h"
#include "engine/routine/Routine.h"
#include "game/core/Globe.h"
#include "game/hero/Player.h"

namespace testing_support {

// Watches the hero after every physics step and every frame, behind the voice routine (routines resume
// in the order they were started), and notes the game time his velocity first moves him sideways.
class MotionProbe : public engine::Behaviour {
public:
    double seenAt = -1;

    // A probe on a node of its own in the live scene, watching from now on.
    static MotionProbe* Start(engine::Scene& scene) {
        auto* probe = scene.CreateNode("motion_probe")->AddComponent<MotionProbe>();
        probe->StartRoutine("step", EveryStep(probe));
        probe->StartRoutine("frame", EveryFrame(probe));
        return probe;
    }

private:
    void Check() {
        if (seenAt >= 0) return;
        game::Player* p = game::Globe::player.Get();
        engine::Body* b = p ? p->Rig() : nullptr;
        if (b && std::fabs(b->Velocity().x) > 0.5f) seenAt = engine()->GetClock().Time();
    }
    static engine::Routine EveryStep(MotionProbe* probe) {
        for (;;) {
            co_await engine::NextFixedStep{};
            probe->Check();
        }
    }
    static engine::Routine EveryFrame(MotionProbe* probe) {
        for (;;) {
            co_await engine::NextFrame{};
            probe->Check();
        }
    }
};

// Seconds into the microphone's clip of its first sample loud enough for the hero to walk; negative if
// there is none yet.
inline double FirstWalkingSample(engine::Microphone& mic, const game::Player& hero) {
    const int upTo = mic.Position();
    std::vector<float> clip(static_cast<size_t>(upTo + 1));
    mic.GetData(clip.data(), upTo + 1, 0);
    const float scale = (hero.VolumeInv() + 150) * 0.5f;
    for (size_t i = 0; i < clip.size(); ++i)
        if (std::fabs(clip[i]) * scale >= hero.walkMinVol) return static_cast<double>(i) / mic.Rate();
    return -1;
}

}  // namespace testing_support
