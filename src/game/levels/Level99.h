#pragma once

#include "game/levels/Level98.h"

namespace game {

// A dog peeps at him 20, 30, 40 or 50 s in and the level is over: the poop has to come out before.
class Player99 : public Player98 {
public:
    static constexpr const char* kDogLine = "连狗也不放过我!";

    Player99() { lose_str = "总有刁民窥视我!"; }

    // Seconds from the start at which the dog comes.
    int DogTime() const { return dogTime; }

protected:
    void Start() override;

    int dogTime = 0;

private:
    engine::Routine Dog();
};

}  // namespace game
