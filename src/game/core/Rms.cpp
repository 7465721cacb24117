/*
 * Reads and writes the saved progress and settings through the engine's preference store. No copy
 * is held here, so every getter asks the store again. Unlocks are kept as one string per category
 * with one character per item, where '0' means open; GetAdInfo supplies the string, and GetAdOpen
 * and SetAdOpen index into it.
 */
#include "game/core/Rms.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"
#include "engine/io/Prefs.h"
#include "game/screens/Chapter.h"

namespace game {

using engine::Log;

engine::Prefs& Rms::Store() {
    // Needs a current engine, so no record can be used before one exists.
    return engine::Engine::Current()->GetPrefs();
}

void Rms::Record(std::string_view key, int val) {
    Store().SetInt(key, val);
}

int Rms::GetRecord(std::string_view key, int default_val) {
    return Store().GetInt(key, default_val);
}

bool Rms::GetSetRecond(std::string_view key) {
    // -1 stands for "not set". The first call for a key stores 1 and returns true, and later ones
    // return false until the records are wiped.
    if (Store().GetInt(key, -1) != -1) return false;
    Store().SetInt(key, 1);
    return true;
}

int Rms::GetOpenLevelNob() {
    return Store().GetInt(LEVELNO_KEY, 1);
}

void Rms::OpenNextLevel() {
    const int a = GetOpenLevelNob();
    // With level 3 as the highest open, finishing 3 opens 4, replaying 2 changes nothing, and 5 is
    // only logged.
    const int c = Chapter::currentOpenNo;
    if (a < c) {
        Log::Line("err:max=", a, ",", c);
    } else if (a == c) {
        Store().SetInt(LEVELNO_KEY, a + 1);
        Log::Write("open next level");
    }
}

void Rms::RecordSensitivity(float vol) {
    Store().SetFloat(SOUND_SENSITIVITY_KEY, vol);
}

float Rms::getSoundSensitivity() {
    // The slider's range: a value from elsewhere (a hand-edited file) would scale the meter without bound.
    return std::clamp(Store().GetFloat(SOUND_SENSITIVITY_KEY, 0.5f), 0.0f, 1.0f);
}

std::string Rms::GetAdInfo(std::string_view key) {
    // At first just one item is open: the second size, and the first item for other keys.
    const char* def = key == DRAW_SIZE_INFO_KEY ? "101111111111" : "011111111111";
    return Store().GetString(key, def);
}

bool Rms::GetAdOpen(std::string_view key, int no) {
    const std::string s = GetAdInfo(key);
    // An index outside the string counts as locked.
    return no >= 0 && static_cast<size_t>(no) < s.size() && s[static_cast<size_t>(no)] == '0';
}

void Rms::SetAdOpen(std::string_view key, int no, char type) {
    std::string s = GetAdInfo(key);
    // An index past the string would be a caller's fault; refuse it rather than grow a bad record.
    if (no < 0 || static_cast<size_t>(no) >= s.size()) {
        Log::Line("err: unlock item ", no, " of ", key);
        return;
    }
    s[static_cast<size_t>(no)] = type;
    Store().SetString(key, s);
}

engine::Color Rms::GetDrawColor() {
    engine::Color c;
    // The store holds the digits without '#', which is put back for the parser. Unreadable text
    // gives a fully transparent colour, while a missing entry gives opaque black.
    const std::string text = "#" + Store().GetString(DRAW_COLOR_KEY, "000000ff");
    if (!engine::ParseHtmlColor(text, c)) {
        Log::Line("col err=", text);
        return {0, 0, 0, 0};
    }
    return c;
}

void Rms::SetDrawColor(engine::Color c) {
    auto byte = [](float v) {
        // 0.5 becomes 127.5, rounds to 128 and is written as 80. The clamp keeps each channel to
        // two digits, so the eight digits and the terminator fill buf exactly.
        return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    Store().SetString(DRAW_COLOR_KEY, buf);
}

int Rms::GetDrawSize() {
    return Store().GetInt(DRAW_SIZE_KEY, 100);
}

void Rms::SetDrawSize(int size) {
    Store().SetInt(DRAW_SIZE_KEY, size);
}

void Rms::DeleteAll() {
    Store().DeleteAll();
}

}  // namespace game
