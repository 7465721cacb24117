#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The persisted key-value store: ints, floats and strings, one type per key. Every change is written
// through to "prefs.json" in the data folder at once, as one atomic step, so the file always holds either
// the old records or the new ones.
//
// A file that was read and found damaged (or is no file at all) is moved aside, never deleted, and the
// store starts empty; one that can't be read (no permission, a failing disk) is left as it is and nothing is
// saved for the run; a folder that can't be written keeps the values in memory for the run. Either way the
// game goes on, and the log says why in one line. Each value read is clamped to its type's range. With no
// data folder the store lives in memory only.
class Prefs {
public:
    static constexpr std::string_view kFileName = "prefs.json";
    // Far more than every key the game has; a larger file is none of ours.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;
    using Value = std::variant<int, float, std::string>;

    explicit Prefs(std::string dataDir = {});
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    // The value under `key`, or `def` when there is none or it holds another type.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;

    // Stores the value, replacing whatever the key held, of any type. A non-finite float is refused.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // The file the store is kept in; empty when it lives in memory only.
    const std::string& FilePath() const { return path_; }
    // False when changes can't reach the disk: no data folder, a file that could not be read, or a damaged
    // file that could not be moved aside (either is left alone rather than written over).
    bool Persistent() const { return persistent_; }

private:
    void Load();
    void SetDamaged(const std::string& reason);
    void Put(std::string_view key, Value value);
    void Save();

    std::string dataDir_;
    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool persistent_ = false;
    bool saveFailing_ = false;
};

}  // namespace engine
