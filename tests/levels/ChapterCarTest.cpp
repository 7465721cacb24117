#include "LevelRun.h"

namespace {

// Chapter 17, slots 1 to 4: the hero drives a car; speaking presses the accelerator, silence lets it slow,
// a scream brakes hard. Each row: the level's idea, then this way through.
const LevelRow kCarRows[] = {
    {"17-1: full speed, and a scream well before the thorns: the brake throws him over them to the flag.",
     "Level65", "0 0\n0.5 3\n6 45\n6.3 0\n", "win", "急刹车，人飞出去就到了！"},
    {"17-1: driving on into the thorny hedge.", "Level65", "0 0\n0.5 3\n", "lose",
     "开车冲进荆棘丛，扎成刺猬了~"},
    {"17-1: braking while still slow throws him short, and the empty car's wheels spin with him left "
     "standing.",
     "Level65", "0 0\n0.5 3\n3 45\n3.3 0\n4 3\n", "lose", "对不起，我是新手~"},
    {"17-2: over both gaps at full speed, past the finish line, then the brake: at rest, the race is won.",
     "Level66", "0 0\n0.5 3\n12.5 45\n12.8 0\n", "win", "过了终点再刹车，稳稳的～"},
    {"17-2: never braking takes the car off the end of the road into the sea.", "Level66", "0 0\n0.5 3\n",
     "lose", "对不起，车技不行~"},
    {"17-2: braking before the line stops the car short of the second gap's ramp: it slides into the gap.",
     "Level66", "0 0\n0.5 3\n8 45\n8.3 0\n", "lose", "对不起，车技不行~"},
    {"17-3: full speed, and a scream long before the cliff throws him high over it onto the top.", "Level67",
     "0 0\n0.5 3\n7 45\n7.3 0\n", "win", "一脚刹车，上天了！"},
    {"17-3: driving into the cliff: the car stops dead and its wheels spin.", "Level67", "0 0\n0.5 3\n",
     "lose", "对不起，车上不去~"},
    {"17-3: braked too slow, he falls short; the car drives on without him into the cliff.", "Level67",
     "0 0\n0.5 3\n4 45\n4.3 0\n5 3\n", "lose", "对不起，车上不去~"},
    {"17-4: fast over the pit and the sinking floor, a scream before the tortoise: the car stops short of "
     "it and he flies over it to the flag.",
     "Level68", "0 0\n0.5 3\n6.5 45\n6.8 0\n", "win", "陷阱躲过了，乌龟也没事！"},
    {"17-4: driving on runs the tortoise over.", "Level68", "0 0\n0.5 3\n", "lose", "对不起，王八~~"},
    {"17-4: a pause before the floor: slower than 12 over it, it sinks with him.", "Level68",
     "0 0\n0.5 3\n4 0\n5.5 3\n", "lose", "对不起，路上有陷阱~"},
    {"17-4: a pause before the lid over the pit: too slow, it falls away under him.", "Level68",
     "0 0\n0.5 3\n2.5 0\n4 3\n", "lose", "对不起，路上有陷阱~"},
};

// Every row plays as scripted. In silence the car stands still and nothing wins for him.
SHOUTY_LEVEL_TABLE(ChapterCar, kCarRows);

}  // namespace
