#pragma once

#include <vector>

#include "engine/core/Contact.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/render/Sprite.h"
#include "game/hero/Player.h"
#include "game/hints/Tips.h"
#include "game/screens/World.h"

namespace game {

// The lane-dodging hero: a row of figures under a still camera, moved a lane at a time, left by a normal
// sound and right by a loud one. A star makes the figure nearest to it untouchable for a while. The
// figures are the children that carry both a sprite and a box collider; the rest are the hero's usual
// holders. Levels 50 to 52 play on this row too.
class Player49 : public Player {
public:
    int dis_inv = 1;  // one lane, in world units
    int move_x = 0;   // the lane he is in, as a world X
    int left_x = -2;
    int right_x = 2;
    float move_time = 0.1f;
    float stop_time = 0.5f;  // the voice rests this long after each lane change

    Player49() { redo_str = "Go!Go!Go!"; }

    bool MoveRight();
    bool MoveLeft();
    // The figure nearest to `target`, or none if every figure is 1000 or more away.
    engine::Node* GetNearSprite(const engine::Node* target) const;
    // Blinks the figure and lets falling things through it for a while.
    void ChildFlash(engine::Node* tr);

    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;
    // The chosen drawn head goes on every figure; the hero's own face set is not used.
    void SetHead() override;
    float MinVolDo() override;
    float MaxVolDo() override;

private:
    bool MoveBy(int lanes);
};

// Level 49's manager: the camera stands still while the things under "dropObjs" fall a step at a time.
// Once every one has passed the bottom, the level is won.
class World49 : public World {
public:
    static constexpr engine::NodePath kDropObjs{"./dropObjs"};
    static constexpr engine::NodePath kNeeds[] = {kDropObjs};

    std::vector<engine::Sprite> sprites;  // the looks the falling dangers draw from
    int drop_inv = 2;
    float drop_time = 1;

    // Every danger under dropObjs gets one of `sprites`, each as likely.
    void SpriteChange();
    // No falling thing is above the bottom any more.
    bool DropObjsOutScreen() const;

protected:
    void Start() override;
    engine::Routine DropObjs();

    engine::NodeRef dropObjs;
};

// The hint of the lane-dodging levels, on the hint's figure row (its "man"): the things under "dropObjs"
// fall as in the level, and triggers laid among them move the row as the solution does when they reach
// it: "left" and "right" one lane, "left3" and "right3" three; a "star" blinks the nearest figure.
class Tips49 : public Tips {
public:
    static constexpr engine::NodePath kDropObjs{"dropObjs"};
    static constexpr engine::NodePath kNeeds[] = {kDropObjs};

    int drop_inv = 2;

    void OnTriggerEnter(const engine::Contact& c) override;

protected:
    void Start() override;
    void SetHead() override;
    engine::Routine DropObjs();

    engine::NodeRef dropObjs;
};

namespace level49 {
// How long a star keeps a figure untouchable; its blink fills the time.
inline constexpr float kFlashTime = 2.8f;
// Below this, a falling thing has passed the bottom.
inline constexpr float kOutY = -5;

// The row's figures: its children that carry a sprite and a box collider, in order.
std::vector<engine::Node*> Figures(const engine::Node* row);
engine::Node* NearestFigure(const engine::Node* row, const engine::Node* target);
void Flash(engine::Node* figure);
void DressFigures(const engine::Node* row);
}  // namespace level49

}  // namespace game
