#include "LevelRun.h"

#include "support/FilmVoice.h"

std::string FilmVoice(int sceneNo) {
    return testing_support::FilmVoice(SHOUTY_ASSETS, sceneNo);
}

int FilmTries(int sceneNo) {
    const nlohmann::json film = testing_support::HintFilm(SHOUTY_ASSETS, sceneNo);
    return film.is_object() ? film.value("tries", 1) : 1;
}

std::string FilmSeen(int sceneNo) {
    const nlohmann::json film = testing_support::HintFilm(SHOUTY_ASSETS, sceneNo);
    std::string out;
    if (film.is_object() && film.contains("seen") && film["seen"].is_array())
        for (const auto& key : film["seen"])
            if (key.is_string()) out += (out.empty() ? "" : ",") + key.get<std::string>();
    return out;
}

TEST_P(SilenceNeverWins, In30Seconds) {
    ExpectSilenceNeverWins(GetParam().c_str());
}
