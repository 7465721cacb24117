#include "LevelRun.h"

namespace {

// The turning ground (16-1 to 16-4): the voice turns the board under the hero (16-1), and ground that
// turns by itself or under his weight (16-2 to 16-4). Each row: the level's idea, then this way through.
const LevelRow kTurningGroundRows[] = {
    {"16-1: a loud sound turns the board clockwise: its right end goes down and he slides off onto the "
     "flag.",
     "Level61", "0 0\n0.5 12\n", "win", "大喊一声，木板往右倒～"},
    {"16-1: a word tips it the wrong way, silence stops it, and a shout turns it back and on to the right.",
     "Level61", "0 0\n0.5 3\n1.5 0\n2.0 12\n", "win", "大喊一声，木板往右倒～"},
    {"16-1: speaking, as the help says, turns it counter-clockwise and slides him into the thorns.",
     "Level61", "0 0\n0.5 3\n", "lose", "小声说话，木板往左倒了！我天真！"},

    {"16-2: walking into the board pushes it round, and he walks on under it.", "Level62", "0 0\n0.5 3\n",
     "win", "墙是会转的～"},
    {"16-2: jumping it, as the help says, meets the thorns over it.", "Level62", "0 0\n0.5 12\n", "lose",
     "头顶有刺！我天真！"},
    {"16-2: walking up to it and jumping there is no better.", "Level62", "0 0\n0.5 3\n1.6 12\n1.9 3\n",
     "lose", "头顶有刺！我天真！"},

    {"16-3: onto the board, and a jump before its middle clears the rest of it.", "Level63",
     "0 0\n0.5 3\n2.0 12\n2.3 3\n", "win", "看穿翻板，一跳而过～"},
    {"16-3: walking on, as the help says: past its middle the board tips him into the thorns.", "Level63",
     "0 0\n0.5 3\n", "lose", "这段路是翻板！我天真！"},
    {"16-3: a jump from the road before the board lands on its far half, which tips.", "Level63",
     "0 0\n0.5 3\n1.4 12\n1.7 3\n", "lose", "这段路是翻板！我天真！"},
    {"16-3: a jump from past its middle comes too late.", "Level63", "0 0\n0.5 3\n2.5 12\n2.8 3\n", "lose",
     "这段路是翻板！我天真！"},

    {"16-4: wait for the drawbridge to come down, then walk over it.", "Level64", "0 0\n4.4 3\n", "win",
     "耐心等桥放下来～"},
    {"16-4: missing it once and waiting a whole turn for the next time it is down.", "Level64",
     "0 0\n14.4 3\n", "win", "耐心等桥放下来～"},
    {"16-4: walking on at once, before the bridge is down.", "Level64", "0 0\n0.5 3\n", "lose",
     "桥没放平就上，掉下去了！我天真！"},
    {"16-4: jumping, as the help says: the pit is too wide.", "Level64", "0 0\n0.5 12\n", "lose",
     "桥没放平就上，掉下去了！我天真！"},
    {"16-4: setting off as it goes up again: it throws him off.", "Level64", "0 0\n7.2 3\n", "lose",
     "桥没放平就上，掉下去了！我天真！"},
};

// Every row plays as scripted, and silence never wins: standing still takes him nowhere.
SHOUTY_LEVEL_TABLE(ChapterTurningGround, kTurningGroundRows);

}  // namespace
