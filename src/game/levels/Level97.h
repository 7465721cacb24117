#pragma once

#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace game {

// Squatting over the latrine pit: any sound pushes, silence relaxes him and throws the pushing away.
// Enough pushing in a row and the poop drops: the win. A mosquito comes now and then and bites him if he
// is pushing when it arrives. Levels 98 to 100 add their own dangers.
class Player97 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kBodys{"./bodys"};
    static constexpr engine::NodePath kSweat{"./head/alarm/sweat"};
    static constexpr engine::NodePath kShitTp{"world/shit_tp"};
    static constexpr engine::NodePath kDrop{"world/drop"};
    static constexpr engine::NodePath kMosquito{"world/mosquito"};
    static constexpr engine::NodePath kNeeds[] = {kBodys, kSweat, kShitTp, kDrop, kMosquito};
    // The dropped poop, wherever it is.
    static constexpr const char* kShit = "shit";

    float poopTime = 7;  // pushing credit, in seconds, to be exceeded
    int sweatNo = 1;     // sweat drops spread over poopTime

    Player97() {
        lose_str = "对不起，我被嘴了~~";
        redo_str = "我要拉";
        // The hooks choose his face.
        autoHeadLook = false;
    }

    float MuteDo() override { return NoPoop(); }
    float MinVolDo() override { return Poop(); }
    float MaxVolDo() override { return Poop(); }

    bool Pooping() const { return pooping; }
    float PoopCredit() const { return poopTime_a; }

protected:
    void Start() override;
    // Relaxes: the pause before the voice is heard again.
    float NoPoop();
    // A splash in the pit at X pt_x, swelling to (sca_x, sca_y) and back.
    void DropAn(float sca_x, float sca_y, float pt_x);

    bool pooping = false;

private:
    float Poop();
    void Sweat();
    void RemoveSweat();
    void OutShit();
    engine::Routine Mosquito();
    engine::Routine Released(engine::NodeRef shit);

    engine::NodeRef body, sweat, shit;
    float sweatTime = 7;
    float sweatTime_a = 0;
    float poopTime_a = 0;
};

}  // namespace game
