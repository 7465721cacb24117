#include "LevelRun.h"

#include "support/FilmVoice.h"

std::string FilmVoice(int sceneNo) {
    return testing_support::FilmVoice(SHOUTY_ASSETS, sceneNo);
}

TEST_P(SilenceNeverWins, In30Seconds) {
    ExpectSilenceNeverWins(GetParam().c_str());
}
