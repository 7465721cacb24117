#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/Player.h"
#include "game/screens/World.h"

namespace game {

// The hero as a turret that spins on its own; a shout stops it and fires one bullet, and it turns on
// 0.3 s later. A shout held on keeps it firing the same way. No walking or jumping. Level 26 builds on
// this.
class Player25 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kGun{"./gun"};
    static constexpr engine::NodePath kBulletTemplate{"bullet_template"};
    static constexpr engine::NodePath kNeeds[] = {kGun, kBulletTemplate};

    float speed = 150;  // degrees per second

    Player25() {
        lose_str = "对不起，是我弱~~";
        redo_str = "杀！杀！杀";
    }

    void FixedUpdate() override;
    bool CanShoot() const { return canShoot; }

protected:
    void Start() override;
    // The gun kicks back and a copy of the bullet template leaves its muzzle, the way the turret points.
    void Shoot();
    // No shot for `t` seconds; then, unless the level is decided, the turret turns at `spin`.
    void Reload(float t, float spin);
    void Spin(float degPerSecond);
    float Spin() const;

    bool canShoot = true;

private:
    engine::NodeRef bullet0;
    float gunY_ = 0;  // the gun's local Y at rest, where every recoil starts
};

// A shot: copies of the template fly straight and go after 2 s; each bullet of the ring of levels 27 and
// 28 stays where it is. It hits only the viruses World25 sent (or a part of one, such as its flag),
// leaving a stain; hitting the one that shows its flag wins. Anything else it flies through.
class Bullet : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kStainMode{"world/stain_mode"};
    static constexpr engine::NodePath kNeeds[] = {kStainMode};

    bool ownDestroy = false;  // the bullet goes with the virus it hits

    void Shoot(engine::Vec2 start_pt, float ang);
    void OnTriggerEnter(const engine::Contact& c) override;

    static constexpr float kRange = 8, kFlight = 2;

private:
    void Stain(engine::Vec2 at);
};

// Level 25's world: every 2 s a copy of one of its virus templates appears 5 to 9 units from the middle
// and drifts onto where the hero stood at the start, in 10 s, throbbing. The virusNo-th shows its flag,
// and no more come. Each template's child "flag" starts hidden. Levels 26 to 28 use it too.
class World25 : public World {
public:
    std::vector<engine::NodeRef> viruss;
    int virusNo = 1;

    // The virus sent by this world that `n` is, or is a part of; null for anything else.
    engine::Node* VirusOf(engine::Node* n) const;
    int VirusesSent() const { return static_cast<int>(sent_.size()); }

    static constexpr float kEvery = 2, kTravel = 10;
    static constexpr int kNearest = 5, kFarthest = 9;

protected:
    void Start() override;

private:
    engine::Routine SendViruses();
    engine::Node* SendVirus(engine::Vec2 to);

    std::vector<engine::NodeRef> sent_;
};

}  // namespace game
