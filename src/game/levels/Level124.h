#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Contact.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/levels/Level121.h"

namespace game {

// Singing for the water: the hero must sing a poem, a character a second, without a pause (a pause starts
// it over, and not singing at all when it begins loses). Then things are thrown at him from the other
// side: pans hurt, water washes. The first time round he cannot move and the pans get him: a lesson.
// Once the song was sung, a later try skips it and the throws come at once, a pan or water at random,
// and every sound swaps him to the mirrored side of the screen: dodge the pans, take the water, and do
// not run into the thrower.
class Player124 : public Player121 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kWord{"world/word"};
    static constexpr engine::NodePath kWaterTp{"world/water_tp"};
    static constexpr engine::NodePath kPan{"world/pan"};
    static constexpr engine::NodePath kPan1{"world/pan1"};
    static constexpr engine::NodePath kSaids2{"world/saids2"};
    static constexpr engine::NodePath kSaids3{"world/saids3"};
    static constexpr engine::NodePath kYell{"./body/yell"};
    static constexpr engine::NodePath kNeeds[] = {kWord, kWaterTp, kPan, kPan1, kSaids2, kSaids3, kYell};

    static constexpr std::string_view kSong = "滚滚长江东逝水浪花淘尽英雄";
    static constexpr const char* kSongRecord = "song124";
    static constexpr const char* kCaught = "我不是要水吗？";
    static constexpr const char* kHit = "对不起，是我错！";

    Player124() { lose_str = "打工人蛋蛋的忧伤~"; }

    int throwNo = 6;        // throws to survive
    bool showSong = false;  // always sing first
    int washingNo = 4;      // water hits that win

    float MuteDo() override;
    float MinVolDo() override { return Sing(); }
    float MaxVolDo() override { return Sing(); }
    void OnParticleCollision(engine::Node* other) override;

    // The song's characters: a whole one each, however many bytes it takes.
    static int SongLength();
    static std::string SongChar(int i);
    int WaterHits() const { return washing_a; }

protected:
    void GetObj() override {}
    engine::Routine Flash() override;

private:
    float Sing();
    engine::Routine Song();
    // One throw every two seconds from the other side, the first `lead` seconds from now: type 1 pans, 0
    // water, -1 either at random.
    engine::Routine ThrowObj(int type, float lead);
    engine::Routine Washed();
    engine::Routine Caught(engine::NodeRef basin);

    bool songed = false;
    bool startThrow = false;
    bool throwWater = false;
    int washing_a = 0;
};

// The pan thrown at the hero: it knocks him out, or clatters to the ground and is put away.
class Pan124 : public engine::Behaviour {
public:
    void OnContactEnter(const engine::Contact& c) override;
};

}  // namespace game
