#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plain file access on real paths: the data folder, its numbered drawing folders, saved files.
// Failures never throw. Where a call takes `error`, a failure's reason goes there; without it, the reason
// is written to the log as one line.
class Files {
public:
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // The folder and its missing parents. True if it is there afterwards.
    static bool CreateDirectories(const std::string& path);
    // Full paths of the regular files directly in `dir` (no sub-folders, no links), sorted by name.
    // Empty if `dir` is missing.
    static std::vector<std::string> ListFiles(const std::string& dir);
    static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, std::string* error = nullptr);
    // Who may read a written file: only this user (records, drawings), or anyone a plain new file lets
    // (umask applies: a screenshot to look at and share).
    enum class Access { Private, Shared };
    // Replaces the file as one step: the bytes go to a temporary file beside it, flushed to the disk, then
    // renamed over it, so a crash leaves either the old file or the new one, never half of one.
    static bool WriteAll(const std::string& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr, Access access = Access::Private);
    static bool WriteAll(const std::string& path, std::string_view text, std::string* error = nullptr);
    // Removes the temporary files of writes that never finished (a process killed between writing and
    // renaming) in `dir` and the folders directly in it, if older than `minAgeSeconds` (younger ones may
    // be a write still going on). The files they were to replace are whole either way. Returns how many.
    static int RemoveUnfinishedWrites(const std::string& dir, int minAgeSeconds = 60);
    // Removes a file (never a folder). True if no file is at `path` afterwards.
    static bool Delete(const std::string& path);

    // "<dataDir>/<folder>" and, with a file name, "<dataDir>/<folder>/<fileName>". The folder is a number
    // of 0 or more and the file name a plain name, so the result always stays inside the data folder;
    // anything else (or no data folder) gives an empty string and a log line.
    static std::string DataPath(std::string_view dataDir, int folder, std::string_view fileName = {});
    // A single path part: not empty, not "." or "..", no "/", "\" or NUL.
    static bool IsPlainName(std::string_view name);
};

}  // namespace engine
