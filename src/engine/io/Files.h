#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A fault a reader meets: into *error when the caller takes it, else into the log. Always false.
bool Fail(std::string* error, std::string text);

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
    // Why a read gave nothing.
    enum class ReadFault { None, Missing, NotAFile, TooLarge, Unreadable };
    // The whole of a regular file of at most `maxBytes`. Anything else (a folder, a pipe, a device) is
    // refused before it is opened, so a read never blocks or runs without end.
    static std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxBytes,
                                                       std::string* error = nullptr,
                                                       ReadFault* fault = nullptr);
    // The same as text.
    static std::optional<std::string> ReadText(const std::string& path, size_t maxBytes,
                                               std::string* error = nullptr, ReadFault* fault = nullptr);
    // Who may read a written file: only this user (records, drawings), or anyone a plain new file lets
    // (umask applies: a screenshot to look at and share).
    enum class Access { Private, Shared };
    // Replaces the file as one step: the bytes go to a temporary file beside it, flushed to the disk, then
    // renamed over it, so a crash leaves either the old file or the new one, never half of one.
    static bool WriteAll(const std::string& path, std::span<const uint8_t> bytes,
                         std::string* error = nullptr, Access access = Access::Private);
    static bool WriteAll(const std::string& path, std::string_view text, std::string* error = nullptr);
    // What WriteAll puts between the file's name and six random characters to name its temporary file:
    // a mark no other program's files carry, so that clearing them touches nothing else.
    static constexpr std::string_view kTemporaryMark = ".shouty-tmp-";
    // The data folder's folder of screenshots taken in the game.
    static constexpr std::string_view kScreenshotFolder = "screenshots";
    // Removes the temporary files of writes that never finished (a process killed between writing and
    // renaming) where the game writes: the data folder `dir`, its numbered drawing folders and its
    // screenshots, if older than `minAgeSeconds` (younger ones may be a write still going on). The files
    // they were to replace are whole either way. Returns how many.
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
