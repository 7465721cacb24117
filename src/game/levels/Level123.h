#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/levels/Level121.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// A fire truck comes to the rescue. The voice first raises its water cannon (the nozzle climbs as the arm
// turns); the first pause fixes the aim, always at the shower, and from then on the voice builds water
// pressure and silence lets it fall. Too little and the jet falls short or hits the hero straight on (long
// enough and it pushes him off his bathroom floor); just enough and it fills the shower head, whose rain
// washes him.
class Player123 : public Player121 {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kCar{"world/fireCar"};
    static constexpr engine::NodePath kBar{"world/fireCar/bar"};
    static constexpr engine::NodePath kJet{"world/fireCar/bar/water"};
    static constexpr engine::NodePath kSaids2{"world/saids2"};
    static constexpr engine::NodePath kNeeds[] = {kCar, kBar, kJet, kSaids2};

    // Jet hits through the shower that win; direct ones after which the jet pushes him.
    static constexpr int kWashedAfter = 500, kPushedAfter = 100;
    static constexpr float kCarX = 8, kCamX = 6;

    Player123() { lose_str = "对不起,我没文化!"; }

    int maxAng = 60;             // raise steps after which the arm turns no further
    bool waterToShower = false;  // the jet reached the shower head within the last second
    int washing_a = 0;           // washing hits through the shower
    int washing_b = 0;           // direct hits

    float MuteDo() override;
    float MinVolDo() override { return VolDo(1); }
    float MaxVolDo() override { return VolDo(2); }
    void OnParticleCollision(engine::Node* other) override;

    bool CanShoot() const { return canShoot; }
    float ShootSpeed() const { return shoot_speed; }
    float ShootAng() const { return shoot_ang; }

protected:
    void GetObj() override;
    engine::Routine Flash() override;

private:
    float VolDo(int a);
    void SetJet();
    engine::Node* Cam() const;

    engine::NodeRef car, bar, shoot_water;
    engine::Ref<engine::ParticleSystem> ps;
    int ang_a = 0;
    float shoot_speed = 0;
    float shoot_ang = 0;
    bool canShoot = false;
    float shootSpeed_x = 0;
    bool camToPlayer = false;
};

// The shower head of 14-7: the jet reaching it sets it raining (its child "rain", an emitter); every
// second the hero's washing stops, and the rain too unless the jet came again meanwhile.
class Shower123 : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kRain{"./rain"};
    static constexpr engine::NodePath kNeeds[] = {kRain};

    void Start() override;
    void OnParticleCollision(engine::Node* other) override;

private:
    engine::Routine Dry();
    void Rain(bool on);

    engine::Ref<Player123> player;
    engine::Ref<engine::ParticleSystem> rain;
};

}  // namespace game
