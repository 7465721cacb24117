#include "LevelRun.h"

#include "support/FilmVoice.h"

std::string FilmVoice(int sceneNo) {
    return testing_support::FilmVoice(SHOUTY_ASSETS, sceneNo);
}

int FilmTries(int sceneNo) {
    const nlohmann::json film = testing_support::HintFilm(SHOUTY_ASSETS, sceneNo);
    return film.is_object() ? film.value("tries", 1) : 1;
}

TEST_P(SilenceNeverWins, In30Seconds) {
    ExpectSilenceNeverWins(GetParam().c_str());
}
