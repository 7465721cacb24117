#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/routine/Routine.h"
#include "game/hero/Player.h"

namespace game {

class Mouse113;
class World;

// A mouse lives right of the hero, by a piece of food. It shies away from a walking hero and creeps up on
// a still one; close to a still hero it may come for the food. A shout grabs in front of him: a mouse in
// his hands within 0.2 s is caught, otherwise it runs off and the level is lost, as it is when the mouse
// gets to the food and carries it off. Levels 114 to 116 build on this.
class Player113 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kFood{"world/food"};
    static constexpr engine::NodePath kMouse{"world/mouse"};
    static constexpr engine::NodePath kSaid{"world/said"};
    static constexpr engine::NodePath kStand{"./body/stand"};
    static constexpr engine::NodePath kWalk{"./body/walk"};
    static constexpr engine::NodePath kGrab{"./body/grab"};
    static constexpr engine::NodePath kGrabHead{"./body/grab/head"};
    static constexpr engine::NodePath kOk{"./body/ok"};
    static constexpr engine::NodePath kOkObj{"./body/ok/obj"};
    static constexpr engine::NodePath kHeadJump{"./head/jump"};
    static constexpr engine::NodePath kHeadNull{"./head/null"};
    static constexpr engine::NodePath kNeeds[] = {kFood,     kMouse, kSaid,  kStand,    kWalk,    kGrab,
                                                  kGrabHead, kOk,    kOkObj, kHeadJump, kHeadNull};

    // He walks no closer to the food's x than this.
    static constexpr float kFoodGap = 0.7f;
    // How long a grab stays open for the mouse.
    static constexpr float kGrabTime = 0.2f;

    Player113() {
        lose_str = "对不起,是我神经病！";
        redo_str = "一定要抓";
    }

    // 1 while he walks, 0 while he is silent; the mouse watches it.
    int action_state = 0;
    // The mouse is caught, or (from level 115 on) the food is in his hands.
    bool pickUpOk = false;

    float FoodX() const { return food_x; }
    Mouse113* Mouse() const;
    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    // The trigger `what` has met his hands (the grab, the held food), and is closed; his body is not his
    // hands, so a mouse running past his feet is not caught.
    bool TakeInHands(const engine::Contact& c, engine::NodePath what);

    engine::NodeRef food;
    float food_x = 0;

private:
    engine::Routine GrabOver();
    void Catch();

    engine::Ref<Mouse113> mouse;
};

// The mouse: four routines watch the hero and decide where it goes (right, away from him; left, towards
// him; or nowhere), and each physics step it walks that way. It is moved by setting its position; its
// trigger meets the food and the hero's hands. Its poses are its children "walk" and "stop"; its art faces
// left.
class Mouse113 : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kFood{"world/food"};
    static constexpr engine::NodePath kWalk{"./walk"};
    static constexpr engine::NodePath kStop{"./stop"};
    static constexpr engine::NodePath kNeeds[] = {kFood, kWalk, kStop};

    // tension -1: it always shies away; 1 or more: the size of its draw near a still hero, where only a 1
    // brings it on. Anything else leaves it nothing to draw from and is refused as the scene loads.
    static constexpr int kAlwaysShy = -1;
    static constexpr float kStartAfter = 3;

    float speed = 0.07f;
    int move_dir = 0;
    float playerMoving_dis = 5;
    float playerStop_dis = 2.1f;
    bool run = true;
    int tension = 2;
    float min_time = 0.2f, max_time = 0.5f;
    float escape_dis = 0;

    static std::string CheckTension(const int& t);

    void StartActs();
    void StopActs();
    void Escape();
    void FoodOk();
    // Whether its decision routines are running.
    bool Acting() const;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(const engine::Contact& c) override;

private:
    enum class Act { movingFar, movingNear, stopFar, stopNear };
    engine::Routine Decide(Act act);
    bool Holds(Act act, float d, bool walking) const;
    void Decision(Act act);
    void NearDecision();
    engine::Routine StartLater();
    engine::Routine EscapeLater();
    void Pose(std::string_view name);

    engine::Ref<World> world;
    engine::NodeRef food;
    engine::Ref<Player113> player;
    float food_x = 0;
    float sca = 1;
    std::string pose;
};

}  // namespace game
