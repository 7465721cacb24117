#include "engine/io/Prefs.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/Log.h"
#include "engine/io/DateTime.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using json = nlohmann::json;

constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kStrings = "strings";

// The double with the shortest text that still reads back as `f`, so the file says 0.7, not
// 0.699999988079071. At the edge of the range the shortest text is above the largest float (3.4028235e+38),
// so there the exact value is written.
double ShortestDouble(float f) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    if (ec == std::errc() && std::from_chars(buf, end, d).ec == std::errc() &&
        std::abs(d) <= std::numeric_limits<float>::max() && static_cast<float>(d) == f)
        return d;
    return f;
}

// A record's value as its section holds it, clamped to the type's range: a number only just past the edge
// (as earlier versions wrote the largest float) costs the record its last digits, not the whole file.
// Nothing when the value is of another kind.
std::optional<Prefs::Value> ReadValue(std::string_view section, const json& v, std::string_view key) {
    auto clamped = [&](double d, double lo, double hi, auto shown) {
        const double c = std::clamp(d, lo, hi);
        if (c != d)
            Log::Line("prefs: \"", key, "\" is ", v.dump(), ", outside its range; read as ", shown(c));
        return c;
    };
    if (section == kInts) {
        if (!v.is_number()) return std::nullopt;
        // Whole numbers of any size; a fraction is no int the game wrote.
        const double d = v.is_number_float()      ? v.get<double>()
                         : v.is_number_unsigned() ? static_cast<double>(v.get<uint64_t>())
                                                  : static_cast<double>(v.get<int64_t>());
        if (!std::isfinite(d) || d != std::floor(d)) return std::nullopt;
        constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        return static_cast<int>(clamped(d, lo, hi, [](double c) { return static_cast<int>(c); }));
    }
    if (section == kFloats) {
        if (!v.is_number() || !std::isfinite(v.get<double>())) return std::nullopt;
        constexpr double hi = std::numeric_limits<float>::max();
        return static_cast<float>(
            clamped(v.get<double>(), -hi, hi, [](double c) { return static_cast<float>(c); }));
    }
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

// Reads the file's records: {"ints": {k: int}, "floats": {k: number}, "strings": {k: text}}, each key in one
// section only. Returns the first fault, or nothing.
std::optional<std::string> ReadRecords(const json& j, std::map<std::string, Prefs::Value, std::less<>>& out) {
    if (!j.is_object()) return "the top is not an object";
    for (const auto& [section, entries] : j.items()) {
        if (section != kInts && section != kFloats && section != kStrings)
            return "unknown section \"" + section + "\"";
        if (!entries.is_object()) return "section \"" + section + "\" is not an object";
        for (const auto& [key, v] : entries.items()) {
            auto value = ReadValue(section, v, key);
            if (!value) return "\"" + key + "\" in \"" + section + "\" has a value of the wrong kind";
            if (!out.emplace(key, std::move(*value)).second) return "\"" + key + "\" is in two sections";
        }
    }
    return std::nullopt;
}

}  // namespace

Prefs::Prefs(std::string dataDir) : dataDir_(std::move(dataDir)) {
    if (dataDir_.empty()) return;
    path_ = (std::filesystem::path(dataDir_) / kFileName).string();
    persistent_ = true;
    Load();
}

void Prefs::Load() {
    std::string why;
    Files::ReadFault fault{};
    auto text = Files::ReadText(path_, kMaxFileBytes, &why, &fault);
    if (!text) {
        if (fault == Files::ReadFault::Missing) return;  // a first run
        // Not read, so not known to be damaged: it may well hold the player's progress. Written over it
        // would be, by the first change; so nothing is saved until the player can put it right.
        if (fault == Files::ReadFault::Unreadable) {
            persistent_ = false;
            Log::Line("prefs: ", why,
                      "; starting on defaults and saving nothing this run, so the file stays as it is");
            return;
        }
        // A folder, a pipe or a file far larger than any records are not ours to read: kept aside.
        return SetDamaged(why);
    }
    json j;
    try {
        j = json::parse(*text);
    } catch (const json::exception& e) {
        // Not only syntax: a number too large for any type is an out-of-range error of the parser.
        return SetDamaged(std::string("bad JSON: ") + e.what());
    }
    std::map<std::string, Value, std::less<>> values;
    if (auto bad = ReadRecords(j, values)) return SetDamaged(*bad);
    values_ = std::move(values);
}

void Prefs::SetDamaged(const std::string& reason) {
    // The file may still hold the player's progress: keep it for a human to look at, never delete it.
    const std::string base = path_ + ".damaged-" + DateTime::Now().Stamp();
    std::string aside = base;
    for (int n = 2; Files::Exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(path_.c_str(), aside.c_str()) == 0) {
        Log::Line("prefs: ", path_, " is damaged (", reason, "); moved it to ", aside,
                  " and starting on defaults");
        return;
    }
    const std::string err = std::strerror(errno);
    persistent_ = false;
    Log::Line("prefs: ", path_, " is damaged (", reason, ") and can't be moved aside (", err,
              "); starting on defaults and keeping changes in memory only, so it is not written over");
}

int Prefs::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : def;
}

float Prefs::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(def);
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Line("prefs: refused a non-finite value for \"", key, "\"");
        return;
    }
    Put(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool Prefs::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Prefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    Save();
}

void Prefs::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    Save();
}

void Prefs::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        // A slider drag sets the same value every frame: only a real change goes to the disk.
        if (it->second == value) return;
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
    Save();
}

void Prefs::Save() {
    if (!persistent_) return;
    json ints = json::object(), floats = json::object(), strings = json::object();
    for (const auto& [key, v] : values_) {
        if (const int* i = std::get_if<int>(&v))
            ints[key] = *i;
        else if (const float* f = std::get_if<float>(&v))
            floats[key] = ShortestDouble(*f);
        else
            strings[key] = std::get<std::string>(v);
    }
    const json j = {{kInts, ints}, {kFloats, floats}, {kStrings, strings}};
    const std::string text = j.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    std::error_code ec;
    std::filesystem::create_directories(dataDir_, ec);  // a failure shows up as the write's reason
    std::string why;
    if (Files::WriteAll(path_, text, &why)) {
        if (saveFailing_) Log::Line("prefs: saving to ", path_, " works again");
        saveFailing_ = false;
        return;
    }
    // Said once: the same fault would repeat on every slider step.
    if (!saveFailing_) Log::Line("prefs: ", why, "; changes stay in memory for this run");
    saveFailing_ = true;
}

}  // namespace engine
