#pragma once

#include <string>
#include <vector>

#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/hero/Player.h"

namespace game {

// The hero who does not listen live: the level records the player's voice from the first sound until
// a pause, and then the hero replays it, walking and jumping just as the recorded loudness says, one
// sample a physics step. On the first visit the camera first shows the way to the flag. Any lever slides
// "target" towards him. Levels 46 to 48 are built on him too.
class Player45 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kFlag{"flag"};
    static constexpr engine::NodePath kNeeds[] = {kFlag};
    // What a lever moves, in the levels that have one.
    static constexpr engine::NodePath kTarget{"world/target"};

    // Quiet samples in a row that end the recording (the last of them is not kept), and the most samples
    // it keeps.
    static constexpr int kQuietToEnd = 60;
    static constexpr int kMaxSamples = 1000;
    // A recording that never pauses ends the try: he can't keep it all.
    static constexpr const char* kTalkedTooLong = "说太久了，我记不住啦！";

    Player45() {
        redo_str = "嗯嗯嗯";
        startVolDo = false;
        vols.reserve(200);
    }

    // The recording, in loudness samples.
    std::vector<float> vols;

    void SwitchDo(const std::string& switch_name) override;

protected:
    void Start() override;

private:
    void Flash();
    engine::Routine ShowTheWay();
    engine::Routine RecordVol();
    engine::Routine ReadVolDo();
    bool Decided() const;
};

}  // namespace game
