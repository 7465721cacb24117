#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The packaged assets under one root: scenes/NAME.json, prefabs/PATH.json, art/PATH.svg|png,
// sound/NAME.wav. Resource paths come from scene data and code; one that tries to leave the root
// ("..", an absolute path) is refused.
class Resources {
public:
    // A scene or prefab file is a few kilobytes; these are far past any the game has.
    static constexpr size_t kMaxJsonBytes = size_t{16} << 20;
    static constexpr int kMaxJsonDepth = 100;

    explicit Resources(std::string root);

    const std::string& Root() const { return root_; }
    // A folder looked in before the root (tests put their fixture scenes over the shipped assets).
    void SetOverlay(std::string dir) {
        overlay_ = std::move(dir);
        derived_.clear();  // made from files the overlay may now hide
        shared_.clear();
    }
    // A resource path is plain: letters, digits and "_-." in parts separated by "/", no "..".
    static bool IsSafePath(std::string_view path);

    std::string ScenePath(std::string_view name) const;
    std::string PrefabPath(std::string_view path) const;
    // First existing file of root/dir/path + each extension, or nothing.
    std::optional<std::string> FindFile(std::string_view dir, std::string_view path,
                                        std::initializer_list<std::string_view> extensions) const;

    // Parsed JSON of a file, cached for the run. Null with `err` set when missing, broken, larger than
    // kMaxJsonBytes or nested deeper than kMaxJsonDepth.
    const nlohmann::json* Json(const std::string& file, std::string& err);
    // JSON worked out from files read here (a scene with its prefabs merged in), kept under `key` as long as
    // those files are: made once by `make`, which returns false with `err` set, and is asked again, when
    // it can't.
    const nlohmann::json* Derived(const std::string& key,
                                  const std::function<bool(nlohmann::json&, std::string&)>& make,
                                  std::string& err);
    // Something made from a file once and shared for the run (a sound decoded), kept under `key`; null
    // until Share has kept it.
    std::shared_ptr<const void> Shared(const std::string& key) const;
    void Share(const std::string& key, std::shared_ptr<const void> made) const;
    void ClearCache() {
        json_.clear();
        derived_.clear();
        shared_.clear();
    }

private:
    std::string Pick(const std::string& relative) const;

    std::string root_;
    std::string overlay_;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> json_;
    std::map<std::string, std::unique_ptr<nlohmann::json>, std::less<>> derived_;
    // A cache of what is read, not a change to what the resources are.
    mutable std::map<std::string, std::shared_ptr<const void>, std::less<>> shared_;
};

}  // namespace engine
