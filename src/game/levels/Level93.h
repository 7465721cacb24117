#pragma once

#include "engine/core/NodePath.h"
#include "game/hero/Player.h"

namespace game {

// Creeping up on the girl: each soft sound edges the hero forward with a wiggle, a loud one does nothing.
// Every second she may turn and watch for that second; moving while she watches is caught. His heart
// beats faster the closer he gets, and reaching her wins. Levels 94 to 96 build on this.
class Player93 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kGirl{"world/girl"};
    static constexpr engine::NodePath kGirlStand{"world/girl/stand"};
    static constexpr engine::NodePath kGirlWatch{"world/girl/watch"};
    static constexpr engine::NodePath kEye{"Canvas/eye"};
    static constexpr engine::NodePath kHeart{"./heart"};
    static constexpr engine::NodePath kSaid1s{"world/said1s"};
    static constexpr engine::NodePath kSaids{"world/saids"};
    static constexpr engine::NodePath kSaid{"world/said"};
    static constexpr engine::NodePath kNeeds[] = {kGirlStand, kGirlWatch, kEye, kHeart,
                                                  kSaid1s,    kSaids,     kSaid};

    static constexpr const char* kCaught = "被她发现了~";
    static constexpr const char* kNaive = "对不起,是我天真~";
    // The intro and the win talk play once for the four levels together.
    static constexpr const char* kIntroKey = "said1s_93";
    static constexpr const char* kTalkKey = "said93";
    // The shortest time between two heart beats: a beat's own length.
    static constexpr float kBeat = 0.2f;

    bool showFlashSaid = false;  // always play the intro and the win talk
    int rang_max = 6;            // she watches when a draw from 1 to rang_max - 1 comes out 3

    Player93() {
        redo_str = "不死心";
        // His face is the creeper's, not the walker's.
        autoHeadLook = false;
    }

    float MinVolDo() override;
    float MaxVolDo() override { return 0; }

    // She is watching, on screen or off it (the eye).
    bool Iswatch() const;
    // The seconds between two heart beats at the present gap.
    float BeatGap() const;

protected:
    void Start() override;
    void StartGame();
    // He has fallen and the level is being lost.
    virtual bool FallDownDie() { return false; }
    // Close enough: the win, once.
    bool Win();
    // She never watches again, and stops looking now.
    void StopWatching();
    engine::Routine GirlWatch();
    engine::Routine HeartFlash();
    engine::Routine Win_Lost();

    engine::NodeRef girl;
    bool moving = false;

private:
    engine::Routine Intro();

    engine::NodeRef eye, heart;
    float angle = 2;
};

}  // namespace game
