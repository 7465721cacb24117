#include "engine/io/Prefs.h"

#include <sys/stat.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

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
// 0.699999988079071.
double ShortestDouble(float f) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    if (ec == std::errc() && std::from_chars(buf, end, d).ec == std::errc() && static_cast<float>(d) == f)
        return d;
    return f;
}

// Checks the file's shape: {"ints": {k: int}, "floats": {k: number}, "strings": {k: text}}, each key in one
// section only. Returns the first fault, or nothing.
std::optional<std::string> ShapeFault(const json& j) {
    if (!j.is_object()) return "the top is not an object";
    std::set<std::string> seen;
    for (const auto& [section, entries] : j.items()) {
        if (section != kInts && section != kFloats && section != kStrings)
            return "unknown section \"" + section + "\"";
        if (!entries.is_object()) return "section \"" + section + "\" is not an object";
        for (const auto& [key, v] : entries.items()) {
            bool ok = false;
            if (section == kInts) {
                if (v.is_number_unsigned()) {
                    ok = v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
                } else if (v.is_number_integer()) {
                    const int64_t n = v.get<int64_t>();
                    ok = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
                }
            } else if (section == kFloats) {
                ok = v.is_number() && std::isfinite(v.get<double>()) &&
                     std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
            } else {
                ok = v.is_string();
            }
            if (!ok) return "\"" + key + "\" in \"" + section + "\" has a value of the wrong kind";
            if (!seen.insert(key).second) return "\"" + key + "\" is in two sections";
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
    struct stat st {};
    if (::lstat(path_.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR)) return;  // a first run

    std::string why;
    auto bytes = Files::ReadAll(path_, &why);
    if (!bytes) return SetDamaged(why);
    json j;
    try {
        j = json::parse(bytes->begin(), bytes->end());
    } catch (const json::exception& e) {
        // Not only syntax: a number too large for any type is an out-of-range error of the parser.
        return SetDamaged(std::string("bad JSON: ") + e.what());
    }
    if (auto fault = ShapeFault(j)) return SetDamaged(*fault);

    for (const auto& [section, entries] : j.items()) {
        for (const auto& [key, v] : entries.items()) {
            if (section == kInts)
                values_[key] = v.get<int>();
            else if (section == kFloats)
                values_[key] = static_cast<float>(v.get<double>());
            else
                values_[key] = v.get<std::string>();
        }
    }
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
