#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "game/hero/Player.h"
#include "game/hints/Tips.h"

namespace game {

// A heart the hero shouts: it flies right and reacts to the triggers it meets by their names (the rain, the
// girl or the dinosaur, the win, a grey heart). Sits on the template "heart" and on its copies.
class Heart73 : public engine::Behaviour {
public:
    static constexpr std::string_view kRainTri = "rain_tri", kStand = "stand", kStand1 = "stand1",
                                      kWin = "win", kGrayHeart = "grayHeart";

    float speed = 5;

    // Sends this copy on its way.
    void Move();

    void OnTriggerEnter(const engine::Contact& c) override;
    void Update() override;

private:
    // Fades out and goes; `then` runs as it goes.
    void FadeAway(std::function<void()> then = {});

    bool spent_ = false;  // it has met what it was for
    double born_ = 0;
};

// Courting by voice: every shout sends a heart to the right, a soft voice does nothing and the hero never
// walks. Once heartNo hearts are out, the girl walks over and kisses him. With freeDie_time set, a pause
// that long without a heart loses. Levels 74 to 76 build on this.
class Player73 : public Player {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kHeart{"world/heart"};
    static constexpr engine::NodePath kSister{"world/sister"};
    static constexpr engine::NodePath kNeeds[] = {kHeart, kSister};

    static constexpr const char* kWilted = "~花儿都谢了～";

    int heartNo = 60;
    int freeDie_time = 0;  // seconds without a heart that lose; 0: no limit

    Player73() {
        lose_str = "对不起，是我天真!";
        redo_str = "我就不信";
    }

    float MinVolDo() override { return 0; }
    float MaxVolDo() override { return SendHeart(); }
    // A heart leaves, if one may: the pause before the voice is heard again, 0 when none left.
    float SendHeart();
    int HeartsSent() const { return heartNo_a; }

protected:
    void Start() override;
    // The hearts are all sent.
    virtual void SendOver();
    // After each heart.
    virtual void OtherDo() {}
    // The pause limit; one counter however often it is asked for.
    void StartFreeDie() { StartOnce("FreeDie", FreeDie()); }
    // Starts a routine unless one of that name runs already.
    void StartOnce(std::string_view name, engine::Routine routine);

    engine::NodeRef heart_temp;
    int heartNo_a = 0;
    bool canSendHeart = true;

private:
    engine::Routine FreeDie();
    engine::Routine Kiss();
    void HeartSent();

    int free_a = 0;
    bool sentOver_ = false;
};

// The hint of level 73: the figure sends send_no hearts, one every 2 * time_inv seconds, after
// send_deTime; the scene's tweens do the rest. Its "heart" is the demo world's child.
class Tip73 : public Tips {
public:
    // Nodes this code relies on; the scene checker looks for each in every scene that has one.
    static constexpr engine::NodePath kHeart{"world/heart"};
    static constexpr engine::NodePath kManBody{"man/body"};
    static constexpr engine::NodePath kNeeds[] = {kHeart, kManBody};

    float send_deTime = 0;
    int send_no = 0;
    float time_inv = 0.2f;

protected:
    void Start() override;

private:
    engine::Routine Send();
};

}  // namespace game
