#include "LevelRun.h"

TEST_P(SilenceNeverWins, In30Seconds) {
    ExpectSilenceNeverWins(GetParam().c_str());
}
