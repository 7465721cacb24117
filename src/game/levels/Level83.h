#pragma once

#include "game/levels/Level81.h"

namespace game {

// As level 81, but the man is not done once the hero reaches him: while he talks, a shout drags him off
// his stool for good; silence lets him hang himself after all. The hero must also let go of the ring
// within dieTime seconds of reaching it. `sign` is the phase: 1 swinging, 2 the man talks, 3 saved, 4 too
// late.
class Player83 : public Player81 {
public:
    float MinVolDo() override { return sign == kSwinging ? Player81::MinVolDo() : 0; }
    float MaxVolDo() override;
    int Phase() const { return sign; }

    static constexpr int kSwinging = 1, kTalking = 2, kSaved = 3, kTooLate = 4;

protected:
    void Start() override;
    void Win() override;
    void TimeUp() override;

private:
    int sign = 0;
};

}  // namespace game
