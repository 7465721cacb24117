#include "LevelRun.h"

namespace {

// The shower levels (14-5 to 14-8): the water stops while the hero washes. On a first start each opens
// with the same talk: in 14-5 and 14-6 the voice is heard from 19.5 s, in 14-7 from 28.5 s, and 14-8's
// song starts at 21.5 s. Later starts skip the talk.
constexpr const char* kRun122 =
    "0 0\n20.55 3\n20.85 0\n22.50 3\n22.80 0\n24.25 12\n24.55 0\n26.35 3\n26.65 0\n28.15 3\n28.45 0\n29.70 "
    "12\n"
    "30.00 0\n";
// 14-7: the cannon raised for two seconds, one pause to aim, the pressure built by a shout and held with a
// soft voice and short pauses.
constexpr const char* kFire123 =
    "0 0\n28.50 12\n30.50 0\n30.70 12\n37.70 3\n38.15 0\n38.30 3\n38.75 0\n38.90 3\n39.35 0\n39.50 3\n39.95 "
    "0\n40.10 3\n40.55 0\n40.70 3\n41.15 0\n41.30 3\n41.75 0\n41.90 3\n42.35 0\n42.50 3\n42.95 0\n43.10 "
    "3\n43.55 0\n43.70 3\n44.15 0\n44.30 3\n44.75 0\n44.90 3\n45.35 0\n45.50 3\n45.95 0\n46.10 3\n46.55 "
    "0\n46.70 3\n47.15 0\n47.30 3\n47.75 0\n47.90 3\n48.35 0\n48.50 3\n48.95 0\n49.10 3\n49.55 0\n49.70 "
    "3\n50.15 0\n50.30 3\n50.75 0\n50.90 3\n51.35 0\n51.50 3\n51.95 0\n52.10 3\n52.55 0\n52.70 3\n53.15 "
    "0\n53.30 3\n53.75 0\n53.90 3\n54.35 0\n54.50 3\n54.95 0\n55.10 3\n55.55 0\n55.70 3\n56.15 0\n56.30 "
    "3\n56.75 0\n56.90 3\n57.35 0\n57.50 3\n57.95 0\n58.10 3\n58.55 0\n58.70 3\n59.15 0\n59.30 3\n59.75 "
    "0\n59.90 3\n60.35 0\n60.50 3\n60.95 0\n61.10 3\n61.55 0\n61.70 3\n62.15 0\n62.30 3\n62.75 0\n62.90 "
    "3\n63.35 0\n63.50 3\n63.95 0\n64.10 3\n64.55 0\n64.70 3\n65.15 0\n65.30 3\n65.75 0\n65.90 3\n66.35 "
    "0\n66.50 3\n66.95 0\n67.10 3\n67.55 0\n67.70 3\n68.15 0\n";
constexpr const char* kFire123Later =
    "0 0\n0.5 12\n2.50 0\n2.70 12\n9.70 3\n10.15 0\n10.30 3\n10.75 0\n10.90 3\n11.35 0\n11.50 3\n11.95 "
    "0\n12.10 3\n12.55 0\n12.70 3\n13.15 0\n13.30 3\n13.75 0\n13.90 3\n14.35 0\n14.50 3\n14.95 0\n15.10 "
    "3\n15.55 0\n15.70 3\n16.15 0\n16.30 3\n16.75 0\n16.90 3\n17.35 0\n17.50 3\n17.95 0\n18.10 3\n18.55 "
    "0\n18.70 3\n19.15 0\n19.30 3\n19.75 0\n19.90 3\n20.35 0\n20.50 3\n20.95 0\n21.10 3\n21.55 0\n21.70 "
    "3\n22.15 0\n22.30 3\n22.75 0\n22.90 3\n23.35 0\n23.50 3\n23.95 0\n24.10 3\n24.55 0\n24.70 3\n25.15 "
    "0\n25.30 3\n25.75 0\n25.90 3\n26.35 0\n26.50 3\n26.95 0\n27.10 3\n27.55 0\n27.70 3\n28.15 0\n28.30 "
    "3\n28.75 0\n28.90 3\n29.35 0\n29.50 3\n29.95 0\n30.10 3\n30.55 0\n30.70 3\n31.15 0\n31.30 3\n31.75 "
    "0\n31.90 3\n32.35 0\n32.50 3\n32.95 0\n33.10 3\n33.55 0\n33.70 3\n34.15 0\n34.30 3\n34.75 0\n34.90 "
    "3\n35.35 0\n35.50 3\n35.95 0\n36.10 3\n36.55 0\n36.70 3\n37.15 0\n37.30 3\n37.75 0\n37.90 3\n38.35 "
    "0\n38.50 3\n38.95 0\n39.10 3\n39.55 0\n39.70 3\n40.15 0\n";
// 14-8, the try after the song (seed 1): a throw every two seconds from 2 s, a pan, water, a pan and three
// waters; each pan dodged at once, the fourth splash wins. The song of the first try follows.
constexpr const char* kDodge124 = "0 0\n2.12 3\n2.42 0\n6.12 3\n6.42 0\n22.30 3\n34.00 0\n";

const LevelRow kShowerRows[] = {
    {"14-5: one soft sound kept up from the moment he may: fifty strokes of the pump without a pause, and "
     "the water comes back.",
     "Level121", "0 0\n19.5 3\n", "win", "踩了五十下，终于有水了～", 1, 50},
    {"14-5: a pause late on starts the count again; the fiftieth stroke comes just before he would give up, "
     "and the washing that follows past the 25 seconds still wins.",
     "Level121", "0 0\n19.5 3\n31.5 0\n31.8 3\n", "win", "踩了五十下，终于有水了～", 1, 55},
    {"14-5: two pauses: the water is not back in 25 seconds.", "Level121",
     "0 0\n19.5 3\n26 0\n26.3 3\n38 0\n38.3 3\n", "lose", "冲个凉还要做运动！", 1, 55},
    {"14-5: silence: he gives up.", "Level121", "0 0\n", "lose", "冲个凉还要做运动！", 1, 50},
    {"14-5, a later start: the pump is there at once.", "Level121", "0 0\n0.5 12\n", "win",
     "踩了五十下，终于有水了～", 1, 40, 1, "flash_121"},

    {"14-6: quiet, the new man runs; a soft sound before each low stone and a shout before each tall rock "
     "bring him to the water station.",
     "Level122", kRun122, "win", "新来的终于跑到水站了～", 1, 45},
    {"14-6: silence runs him into the first stone.", "Level122", "0 0\n", "lose", "你是新来的吧？？", 1, 45},
    {"14-6: a soft sound before the tall rock jumps too low.", "Level122",
     "0 0\n20.55 3\n20.85 0\n22.50 3\n22.80 0\n24.25 3\n24.55 0\n", "lose", "你是新来的吧？？", 1, 45},

    {"14-7: the cannon raised a little, one pause, then pressure built and held: the shower washes him.",
     "Level123", kFire123, "win", "消防车帮我冲了个凉～", 1, 70},
    {"14-7, a later start: the truck is there at once.", "Level123", kFire123Later, "win",
     "消防车帮我冲了个凉～", 1, 40, 1, "flash_123"},
    {"14-7: the nozzle hardly raised: the jet hits him straight on until it pushes him off his floor.",
     "Level123",
     "0 0\n0.5 12\n1.00 0\n1.20 12\n5.20 3\n5.65 0\n5.80 3\n6.25 0\n6.40 3\n6.85 0\n7.00 3\n7.45 0\n7.60 3\n"
     "8.05 0\n8.20 3\n8.65 0\n8.80 3\n9.25 0\n9.40 3\n9.85 0\n10.00 3\n",
     "lose", "对不起,我没文化!", 1, 40, 1, "flash_123"},

    {"14-8, the first time: the song sung through, the pans come and he cannot move: a lesson.", "Level124",
     "0 0\n22.3 3\n34 0\n", "lose", "对不起，是我错！", 1, 45},
    {"14-8: not singing when she asks loses at once.", "Level124", "0 0\n", "lose", "打工人蛋蛋的忧伤~", 1,
     45},
    {"14-8, the next try: every pan dodged, the water taken standing still: four splashes.", "Level124",
     kDodge124, "win", "躲过锅，接到水，洗白白～", 1, 90, 2},
    {"14-8, the next try: running to her side while she pours is running away from the water.", "Level124",
     "0 0\n2.12 3\n2.42 0\n4.2 3\n4.5 0\n22.30 3\n34.00 0\n", "lose", "我不是要水吗？", 1, 90, 2},
    {"14-8, the next try: a pan not dodged.", "Level124", "0 0\n22.30 3\n34.00 0\n", "lose",
     "对不起，是我错！", 1, 90, 2},
};

// Every row plays as scripted, and silence never wins.
SHOUTY_LEVEL_TABLE(ChapterShower, kShowerRows);

}  // namespace
