#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace game {

// The gunman: after an opening exchange of bubbles the level opens a window in which the gun is ready,
// and a sharp loud sound fires it (only the first loud reading after a quieter one does). Here the camera
// swings to the rival and a shot within endTime of the swing wins. Levels 90 to 92 build on this.
class Player89 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kBullet{"world/bullet"};
    static constexpr engine::NodePath kSmoke{"world/smoke"};
    static constexpr engine::NodePath kSaids{"world/saids"};
    static constexpr engine::NodePath kSaid1{"world/said1"};
    static constexpr engine::NodePath kShootGun{"./body/shoot/gun"};
    static constexpr engine::NodePath kStandGun{"./body/stand/gun"};
    static constexpr engine::NodePath kNeeds[] = {kBullet, kSmoke, kSaids, kSaid1, kShootGun, kStandGun};

    float endTime = 2;
    bool one_gun = true;

    Player89() {
        lose_str = "我去!";
        redo_str = "不服";
    }

    void Shoot();
    bool Shooted() const { return shooted; }
    bool GunOpen() const { return open_gun; }

protected:
    void Start() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    // The level's own play once the opening bubbles are over.
    virtual engine::Routine StartGame();
    void Win();
    engine::Node* Camera() const;

    bool shooted = false;
    bool open_gun = false;
    engine::NodeRef smoke;

private:
    engine::NodeRef bullet_temple, shoot_gun;
    int maxVol_a = 0;
};

// A shot. It is gone at its first contact; a man it hits ("hitMan" or "man") is hit once: his name is
// closed at once.
class Bullet89 : public engine::Behaviour {
public:
    void OnContactEnter(const engine::Contact& c) override;
};

}  // namespace game
