#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/Player.h"
#include "game/hints/Tips.h"

namespace game {

class FrameAnimation;
class Snake85;
class World;

// The snake crawls home to the right edge; if it gets there the level is lost. Any sound walks the hero up
// to it, and once he is close, sound makes him grab its tail and drag it back to the left, as long as the
// sound lasts. Silence lets go and the snake crawls off again. Here dragging it back to dragTargetX wins;
// levels 86 to 88 build on this.
class Player85 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kSnake{"world/snake"};
    static constexpr engine::NodePath kDrag{"./body/drag"};
    static constexpr engine::NodePath kHand{"./body/drag/hand_pt"};
    static constexpr engine::NodePath kNeeds[] = {kSnake, kDrag, kHand};

    enum class States { stand, walk, drag, other };

    States state = States::stand;
    float dragTargetX = 0;

    Player85() {
        lose_str = "对不起，我天真!";
        redo_str = "我不怕";
    }

    // Close enough to grab the snake, or to be bitten by it: within 1 of its tail, on either side.
    bool NearSnake() const;
    // The level has ended under him: he stops where he is, with the losing face.
    void toEndFace();

protected:
    void Start() override;
    float MuteDo() override;
    float MinVolDo() override;
    float MaxVolDo() override;
    virtual void Drag();
    // He has pulled the snake back to dragTargetX.
    virtual engine::Routine DragOverDo();

    // Let go (silence): the snake goes back to the world and, unless it is biting, crawls home again.
    void Eased();
    void Stand();
    Snake85* Snake() const;

    engine::Ref<Snake85> snake_scr;
    engine::Ref<FrameAnimation> drag_frame;

private:
    void VolDo();
    void ToWalk();
    void OnWalkStep();
    void PullBack();
    void OnDragStep();

    engine::NodeRef snake, hand;
};

// The snake: it crawls to the right edge of the screen (4 s from wherever it is) and is home there. Its
// children are its poses "walk" (whose scene tween is its wriggle), "attack" (a frame animation) and "die".
class Snake85 : public engine::Behaviour {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kWalk{"./walk"};
    static constexpr engine::NodePath kAttack{"./attack"};
    static constexpr engine::NodePath kDie{"./die"};
    static constexpr engine::NodePath kNeeds[] = {kWalk, kAttack, kDie};

    enum class States { move, attack, die };

    States state = States::move;

    // Stops where it is; with `sca` it wriggles on, else it holds still.
    void Stop(bool sca);
    void Move();
    void Die();
    // Rears up and bites; returns how long the bite takes to land.
    float Attack();
    float EndX() const { return end_x; }

    void Start() override;

private:
    void Wriggle(bool on);
    void GoneHome();

    engine::Ref<World> world;
    float end_x = 0;
    engine::Vec2 sca0{1, 1};
};

// The snake levels' hint: the man walks up to the snake and drags it back (type 0); type 3 also shows the
// bite he jumps away from. Other types add nothing to the scene's own film.
class Tip85 : public Tips {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kBody{"man/body"};
    static constexpr engine::NodePath kSnake{"snake"};
    static constexpr engine::NodePath kDrag{"man/body/drag"};
    static constexpr engine::NodePath kHand{"man/body/drag/hand_pt"};
    static constexpr engine::NodePath kNeeds[] = {kBody, kSnake, kDrag, kHand};

    int type = 0;

protected:
    void Start() override;

private:
    engine::Routine Run();
    engine::Routine DragOver(float d);

    engine::NodeRef body, snake, hand;
    engine::Ref<Snake85> snake_scr;
    engine::Ref<FrameAnimation> drag_frame;
};

}  // namespace game
