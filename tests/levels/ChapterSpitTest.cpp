#include "LevelRun.h"

namespace {

// Spitting (13-5 to 13-8): a loud voice spits a gob up and to the right at 45 degrees, its speed the
// loudness over 7; talking does nothing. A scream (45) carries to the man; a shout (12) dribbles at the
// hero's feet. On a first start 13-5 and 13-6 open with three bubbles of talk: he may spit from 6 s.
const LevelRow kSpitRows[] = {
    {"13-5: after the talk, one scream: the gob lands on the man and he sits down.", "Level117",
     "0 0\n6.3 45\n7 0\n", "win", "一口命中，他服了～"},
    {"13-5: a voice loud enough to spit but too soft to carry: the gob lands short of him, a miss.",
     "Level117", "0 0\n6.3 20\n7 0\n", "lose", "对不起,我猪头！"},
    {"13-5: a voice far too loud: the gob flies over him and lands behind, a miss.", "Level117",
     "0 0\n6.3 60\n7 0\n", "lose", "对不起,我猪头！"},
    {"13-5: not spitting: eight seconds after the talk the man has had enough.", "Level117", "0 0\n", "lose",
     "光站着不吐，我猪头！"},
    {"13-5, a later start: the man dares him once, and a scream at once still wins.", "Level117",
     "0 0\n1.05 45\n1.8 0\n", "win", "一口命中，他服了～", 1, 40, 1, "flash_117"},
    {"13-5, a later start: a second and a half after the dare is all the time there is.", "Level117",
     "0 0\n3 45\n3.8 0\n", "lose", "光站着不吐，我猪头！", 1, 40, 1, "flash_117"},

    {"13-6: screaming on: every gob clangs off the pot lid, and the third parry knocks him over.", "Level118",
     "0 0\n6.3 45\n", "win", "吐了三口，锅盖都挡不住～"},
    {"13-6: a gob that falls short of his guard is a miss.", "Level118", "0 0\n6.3 45\n7 25\n", "lose",
     "对不起，我贱！"},
    {"13-6: two parries are not enough: stopping after them leaves him standing, and the miss that follows "
     "loses.",
     "Level118", "0 0\n6.3 45\n8.5 0\n9 25\n", "lose", "对不起，我贱！"},
    {"13-6: not spitting runs the time out.", "Level118", "0 0\n", "lose", "还不吐？对不起，我贱！"},

    {"13-7: screaming from the start, one gob a second, each on target: he runs out of hits first.",
     "Level119", "0 0\n0.5 45\n", "win", "口水大战，我赢了～"},
    {"13-7: silence: his gobs come on, and ten hits lose the duel.", "Level119", "0 0\n", "lose", "你是贱人!",
     1, 60},
    {"13-7: short gobs only splash, but they never reach him either.", "Level119", "0 0\n0.5 20\n", "lose",
     "你是贱人!", 1, 60},
};

// Every row plays as scripted, and silence never wins.
SHOUTY_LEVEL_TABLE(ChapterSpit, kSpitRows);

// 13-8, where waiting is the way.
const LevelRow kWaitRows[] = {
    {"13-8: not a sound: after his tenth taunt, 27 s in, the man gets bored and walks off.", "Level120",
     "0 0\n", "win", "不理他，他自己走了～"},
    {"13-8: a dribble at the hero's own feet is a miss here.", "Level120", "0 0\n0.5 12\n1.2 0\n", "lose",
     "对不起,是我狗蛋!"},
    {"13-8: a gob he parries in the first seconds, then a short one: a miss.", "Level120",
     "0 0\n0.5 45\n1.2 0\n25 20\n25.5 0\n", "lose", "对不起,是我狗蛋!"},
};

SHOUTY_LEVEL_ROWS(ChapterSpitWaiting, kWaitRows);

}  // namespace
