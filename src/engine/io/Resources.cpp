/*
 * Finds asset files, looking in the overlay before the root, and keeps what is made from them in
 * three caches: parsed JSON by file path, derived JSON and shared objects by the caller's key. A
 * path from ScenePath or PrefabPath is what Json takes to read, check and parse a file. Failures
 * are not cached, so a later call tries again. The JSON pointers handed out belong to the caches
 * and end when their cache is cleared.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <filesystem>

#include "engine/io/Files.h"

namespace engine {
namespace {

// The deepest nesting of lists and objects in JSON text, strings skipped. Bad JSON counts as far as it
// goes; the parser finds its fault.
int NestingDepth(std::string_view text) {
    // Brackets inside strings don't count: {"a":[1,"]"]} reaches 2, not less or more for the
    // quoted one.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote doesn't end the
            // string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Resources::Resources(std::string root) : root_(std::move(root)) {}

std::shared_ptr<const void> Resources::Shared(const std::string& key) const {
    auto it = shared_.find(key);
    return it == shared_.end() ? nullptr : it->second;
}

// Replaces what the key held; holders of the earlier object keep it alive through their own
// pointers.
void Resources::Share(const std::string& key, std::shared_ptr<const void> made) const {
    shared_[key] = std::move(made);
}

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        // An empty part comes from a doubled slash, as in "a//b".
        if (part.empty() || part == "." || part == "..") return false;
        for (char c : part) {
            const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            c == '_' || c == '-' || c == '.';
            if (!ok) return false;
        }
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

// The overlay wins only where it has the file. Otherwise the root path is returned unchecked, so a
// missing file shows up when it is read.
std::string Resources::Pick(const std::string& relative) const {
    if (!overlay_.empty()) {
        std::error_code ec;
        std::string f = overlay_ + "/" + relative;
        if (std::filesystem::is_regular_file(f, ec)) return f;
    }
    return root_ + "/" + relative;
}

std::string Resources::ScenePath(std::string_view name) const {
    return Pick("scenes/" + std::string(name) + ".json");
}

std::string Resources::PrefabPath(std::string_view path) const {
    return Pick("prefabs/" + std::string(path) + ".json");
}

std::optional<std::string> Resources::FindFile(std::string_view dir, std::string_view path,
                                               std::initializer_list<std::string_view> extensions) const {
    if (!IsSafePath(path)) return std::nullopt;
    std::error_code ec;
    // The overlay is tried with every extension before the root is: its .png wins over the root's
    // .svg even when .svg is listed first.
    for (const std::string* base : {&overlay_, &root_}) {
        if (base->empty()) continue;
        for (auto ext : extensions) {
            std::string f = *base + "/" + std::string(dir) + "/" + std::string(path) + std::string(ext);
            if (std::filesystem::is_regular_file(f, ec)) return f;
        }
    }
    return std::nullopt;
}

const nlohmann::json* Resources::Json(const std::string& file, std::string& err) {
    // The key is the full path, so an overlay file and the root file it hides have separate
    // entries.
    if (auto it = json_.find(file); it != json_.end()) return it->second.get();
    Files::ReadFault fault{};
    auto text = Files::ReadText(file, kMaxJsonBytes, &err, &fault);
    if (!text) {
        if (fault == Files::ReadFault::Missing) err = "missing file " + file;
        return nullptr;
    }
    // Copying, comparing and writing JSON go down it by recursion: data nested without end would
    // overflow the stack long after the parser took it.
    if (NestingDepth(*text) > kMaxJsonDepth) {
        err = file + ": data nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return nullptr;
    }
    nlohmann::json j;
    try {
        j = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {
        // e.what() carries the line and column of the fault; a number too large for any type is an
        // out-of-range error rather than a parse error, and must not escape either.
        err = file + ": bad JSON: " + e.what();
        return nullptr;
    }
    // The map holds a pointer to the value, so the address returned stays good as other files are
    // added.
    auto owned = std::make_unique<nlohmann::json>(std::move(j));
    const nlohmann::json* raw = owned.get();
    json_.emplace(file, std::move(owned));
    return raw;
}

const nlohmann::json* Resources::Derived(const std::string& key,
                                         const std::function<bool(nlohmann::json&, std::string&)>& make,
                                         std::string& err) {
    if (auto it = derived_.find(key); it != derived_.end()) return it->second.get();
    auto made = std::make_unique<nlohmann::json>();
    // Nothing is stored until make succeeds, so a half-built value is dropped here and never
    // served from the cache.
    if (!make(*made, err)) return nullptr;
    // If make itself stored this key, emplace keeps that entry and its pointer is returned.
    return derived_.emplace(key, std::move(made)).first->second.get();
}

}  // namespace engine
