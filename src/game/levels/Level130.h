#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/levels/Level129.h"

namespace game {

class World;

// The buckets stand on the ground and the hero fills them from afar: a loud voice throws a lump of dung up
// and to the right at 75 degrees, at one of four speeds by its loudness (below 24, from 24, from 36, from
// 48). Speaking does nothing. shitNo lumps in each bucket win; one on the ground loses.
class Player130 : public Player129 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kShitTp{"world/shit_tp"};
    static constexpr engine::NodePath kBuckets{"world/buckets"};
    static constexpr engine::NodePath kBucket0{"world/buckets/bucket0"};
    static constexpr engine::NodePath kBucket1{"world/buckets/bucket1"};
    static constexpr engine::NodePath kHead0{"./head/head0"};
    static constexpr engine::NodePath kHead1{"./head/head1"};
    static constexpr engine::NodePath kNeeds[] = {kShitTp, kBuckets, kBucket0, kBucket1, kHead0, kHead1};

    // Where the camera stands while he throws.
    static constexpr float kThrowCamX = -4;

    Player130() { lose_str = "用错那么一丢丢力"; }

    int shitNo_0 = 0, shitNo_1 = 0;  // lumps in bucket0 and in bucket1
    int shitNo = 4;                  // lumps each bucket needs

    float MuteDo() override { return 0; }
    float MinVolDo() override { return 0; }
    float MaxVolDo() override;

    // The speed a throw at this loudness has.
    static float ThrowSpeed(float vol);
    // A lump fell into the bucket of that name: its count after it.
    int AddShit(const std::string& bucket);

protected:
    void Start() override;
    engine::Routine Flash() override;
    void IntoGame() override;
    // What two full buckets do.
    virtual void ShitOverDo();
    // Throws a lump at the speed of the voice; the pause before the voice is heard again.
    float ThrowShit();

    engine::NodeRef shit_tp, buckets;

private:
    engine::Routine Win();
    engine::Routine Release(engine::NodeRef lump, float speed);
};

// A lump of dung, on the template and every copy: into a bucket it counts (it stays there once the bucket
// is full); on the ground the level is lost.
class Shit130 : public engine::Behaviour {
public:
    void Start() override;
    void OnContactEnter(const engine::Contact& c) override;
    void OnTriggerEnter(const engine::Contact& c) override;

private:
    engine::Ref<Player130> player;
    bool landed_ = false;
};

}  // namespace game
