#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Prefs;
}

namespace game {

// The game's lasting state over the prefs store: progress, sensitivity, the paint brush, and the unlock
// strings of paint colours, brush sizes and head folders. Every write goes to the store at once.
class Rms {
public:
    static constexpr const char* LEVELNO_KEY = "levelno";
    static constexpr const char* SOUND_SENSITIVITY_KEY = "sensitivity";
    static constexpr const char* DRAW_COLOR_INFO_KEY = "color_info_key";
    static constexpr const char* DRAW_SIZE_INFO_KEY = "size_info_key";
    static constexpr const char* DRAW_SIZE_KEY = "size_key";
    static constexpr const char* DRAW_COLOR_KEY = "color_key";
    static constexpr const char* NEW_DRAW_INFO_KEY = "draw_info_key";

    static void Record(std::string_view key, int val);
    static int GetRecord(std::string_view key, int default_val);
    // True exactly once per key: when nothing (or -1) was stored; it then stores 1.
    static bool GetSetRecond(std::string_view key);

    static int GetOpenLevelNob();
    // After a win or a skip: unlocks the next open number if the level played was the last unlocked.
    static void OpenNextLevel();

    static void RecordSensitivity(float vol);
    static float getSoundSensitivity();

    // Unlock strings: 12 characters, "0" open, "1" locked behind a rewarded video.
    static std::string GetAdInfo(std::string_view key);
    static bool GetAdOpen(std::string_view key, int no);
    static void SetAdOpen(std::string_view key, int no, char type);

    static engine::Color GetDrawColor();
    static void SetDrawColor(engine::Color c);
    static int GetDrawSize();
    static void SetDrawSize(int size);

    static void DeleteAll();

private:
    static engine::Prefs& Store();
};

}  // namespace game
