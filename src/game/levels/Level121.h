#pragma once

#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/FrameAnimation.h"
#include "game/hero/Player.h"

namespace game {

// The shower levels: the hero is washing under the shower when the water stops, and someone at a window
// answers his call. Here a foot pump is set up: every sample with a sound in it is a stroke, soft or loud
// (a loud one comes quicker), any silent one starts the count again, and pump_no strokes without a pause
// bring the water back. Twenty-five seconds after he may start, he gives up. Levels 122 to 124 build on
// the intro, the shower and the washing.
class Player121 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kWater{"world/shower/water"};
    static constexpr engine::NodePath kWashStand{"./body/stand/wash"};
    static constexpr engine::NodePath kHeadNull{"./head/null"};
    static constexpr engine::NodePath kSaids{"world/saids"};
    static constexpr engine::NodePath kSaids1{"world/saids1"};
    static constexpr engine::NodePath kNeeds[] = {kWater, kWashStand, kHeadNull, kSaids, kSaids1};
    // The pump: level 121 only.
    static constexpr engine::NodePath kPump{"world/pump"};
    static constexpr engine::NodePath kBodyPump{"./body/pump"};
    static constexpr engine::NodePath kPumpWash{"./body/pump/wash"};
    static constexpr engine::NodePath kPumpHead{"./body/pump/head"};

    static constexpr const char* kGaveUp = "冲个凉还要做运动！";
    // How long he keeps at it, from the moment he may.
    static constexpr float kFreeDie = 25;

    Player121() {
        redo_str = "我要冲凉";
        // He stands under the shower: his face is the washer's, not the walker's.
        autoHeadLook = false;
    }

    int pump_no = 50;  // strokes without a pause that bring the water back

    float MuteDo() override;
    float MinVolDo() override { return Stroke(0.2f); }
    float MaxVolDo() override { return Stroke(0.1f); }

    void ToBody_pump(bool b);
    void SetPumpSpeed(float t);
    void OpenWater(bool open);
    void Washing_stand(bool b);
    int PumpCount() const { return pump_count; }

protected:
    void Start() override;
    // Finds the level's own objects.
    virtual void GetObj();
    // The level's opening.
    virtual engine::Routine Flash();
    // The intro the shower levels share, up to the second "window": the water stops, the washing stops,
    // his bubbles (saidsEach seconds each) and windowAfter seconds later the window opens; the answer from
    // it (saids1, two seconds each), and the window shuts.
    engine::Routine ShowerIntro(float saidsEach, float windowAfter);
    // The water and the washing stop at once (a start without the intro).
    void ShowerOff();

    engine::Ref<FrameAnimation> washFrame_stand, washFrame_pump, kick_frame, pump_frame;
    engine::NodeRef water;
    int pump_count = 0;

private:
    // One stroke at this pace; the pause before the voice is heard again.
    float Stroke(float pace);
    void WinTest();
    engine::Routine FreeDie();
    engine::Routine Washed();
};

}  // namespace game
