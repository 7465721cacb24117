/*
 * Reads, writes, lists and deletes files, reporting failures through return values and a message
 * that goes to the caller's string or the log. Both readers share one routine with a size limit. A
 * write goes to a temporary file beside the target, which is synced and then renamed over it, so
 * the path shows either the old content or the new, whole. A run cut short can leave such a
 * temporary behind, and RemoveUnfinishedWrites later finds it by name and age.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace engine {

// Returns false in every case, so that callers can report and return in one statement. Without an
// `error` string the text goes to the log.
bool Fail(std::string* error, std::string text) {
    if (error)
        *error = std::move(text);
    else
        Log::Write(text);
    return false;
}
namespace {

std::string Reason(int err) {
    return std::strerror(err);
}

// Closes the descriptor when it goes out of scope.
class Fd {
public:
    // Takes over the descriptor; a negative one, from a failed open, is held but never closed.
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice.
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting the result (a write error may only show up here).
    int Close() {
        int rc = ::close(fd_);
        // Forgotten even if closing failed: the number may be reused at once, and the destructor
        // must not close someone else's file.
        fd_ = -1;
        return rc;
    }

private:
    int fd_;
};

// One write may take only part of the data: if 60 of 100 bytes go out, the next turn offers the
// remaining 40. A call interrupted by a signal is repeated.
bool WriteFully(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// An empty `dir`, as a bare file name gives, means the current folder.
void SyncFolder(const std::string& dir) {
    // Makes the rename itself durable. Some file systems refuse fsync on a folder; the data is already
    // on disk then, so that is no failure.
    Fd d(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.get() >= 0) (void)::fsync(d.get());
}

}  // namespace

bool Files::Exists(const std::string& path) {
    // With an error code the library reports instead of throwing; a path that can't be examined
    // counts as absent.
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec);
}

bool Files::IsDirectory(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const std::string& path) {
    if (path.empty()) return Fail(nullptr, "can't create a folder with no name");
    std::error_code ec;
    fs::create_directories(path, ec);
    std::error_code statEc;
    // Judged by what stands there now, so a folder that was there before, or that another process
    // made meanwhile, is a success whatever `ec` says.
    if (fs::is_directory(path, statEc)) return true;
    return Fail(nullptr,
                "can't create the folder " + path + ": " + (ec ? ec.message() : "a file is in the way"));
}

// A missing folder gives an empty list without a log line. If listing breaks off midway, the files
// found so far are still returned.
std::vector<std::string> Files::ListFiles(const std::string& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // The status of the entry itself, so symbolic links are left out even when they point to
        // files.
        if (it->symlink_status(typeEc).type() == fs::file_type::regular) out.push_back(it->path().string());
    }
    if (ec) Log::Line("can't list all of the folder ", dir, ": ", ec.message());
    // Directories come in no fixed order; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

namespace {

// "512 bytes", "64 KB", "1.5 MB", "100 GB".
std::string SizeText(uint64_t bytes) {
    // Small sizes that are not whole kilobytes are given exactly: 1536 is "1536 bytes", while 2048
    // is "2 KB".
    if (bytes < 1024 || (bytes < 10 * 1024 && bytes % 1024 != 0)) return std::to_string(bytes) + " bytes";
    constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
    double v = static_cast<double>(bytes) / 1024;
    size_t unit = 0;
    while (unit + 1 < std::size(kUnits) && v >= 1024) {
        v /= 1024;
        ++unit;
    }
    char buf[32];
    // One decimal only below 10 and only for a fraction: 1572864 bytes become 1536 KB, then "1.5
    // MB".
    std::snprintf(buf, sizeof buf, v < 10 && v != std::floor(v) ? "%.1f %s" : "%.0f %s", v, kUnits[unit]);
    return buf;
}

// Reads a whole regular file into a vector or a string. Every failure goes through `fail`, which
// sets the fault kind, reports the reason and gives the empty result.
template <class Bytes>
std::optional<Bytes> ReadCapped(const std::string& path, size_t maxBytes, std::string* error,
                                Files::ReadFault* fault) {
    auto fail = [&](Files::ReadFault f, const std::string& why) -> std::optional<Bytes> {
        if (fault) *fault = f;
        Fail(error, "can't read " + path + ": " + why);
        return std::nullopt;
    };
    if (fault) *fault = Files::ReadFault::None;
    // Looked at before it is opened: opening a pipe waits for a writer, and a device may never end.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return fail(
            errno == ENOENT || errno == ENOTDIR ? Files::ReadFault::Missing : Files::ReadFault::Unreadable,
            Reason(errno));
    if (!S_ISREG(st.st_mode)) return fail(Files::ReadFault::NotAFile, "not a regular file");
    auto tooLarge = [&](uint64_t size) {
        return fail(Files::ReadFault::TooLarge,
                    SizeText(size) + ", more than the " + SizeText(maxBytes) + " such a file can have");
    };
    // A file of exactly `maxBytes` passes.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return tooLarge(static_cast<uint64_t>(st.st_size));
    // Without blocking, so that a pipe put there after the check above can't hang the open. The
    // second check asks the open descriptor, which can no longer be swapped.
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.get() < 0) return fail(Files::ReadFault::Unreadable, Reason(errno));
    // Something else may have been put there since the look.
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
        return fail(Files::ReadFault::NotAFile, "not a regular file");
    Bytes bytes;
    // The size is the one fstat just gave and may have outgrown the limit since the first check,
    // hence the minimum.
    bytes.reserve(std::min(static_cast<size_t>(st.st_size), maxBytes));
    char buf[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(Files::ReadFault::Unreadable, Reason(errno));
        }
        // End of file. An empty file thus gives an empty value, not a missing one.
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() + static_cast<size_t>(n) > maxBytes)
            return tooLarge(bytes.size() + static_cast<size_t>(n));
        bytes.insert(bytes.end(), buf, buf + n);
    }
    return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> Files::ReadAll(const std::string& path, size_t maxBytes,
                                                   std::string* error, ReadFault* fault) {
    return ReadCapped<std::vector<uint8_t>>(path, maxBytes, error, fault);
}

std::optional<std::string> Files::ReadText(const std::string& path, size_t maxBytes, std::string* error,
                                           ReadFault* fault) {
    return ReadCapped<std::string>(path, maxBytes, error, fault);
}

// The steps must keep their order: fill the temporary, sync it, close it, rename it, sync the
// folder. Until the rename the old file is untouched, and any failure up to there removes the
// temporary.
bool Files::WriteAll(const std::string& path, std::span<const uint8_t> bytes, std::string* error,
                     Access access) {
    if (path.empty()) return Fail(error, "can't write a file with no name");
    const std::string dir = fs::path(path).parent_path().string();
    // In the same folder as the target, because a rename can't cross file systems. mkostemp writes
    // the chosen characters into this buffer, which then holds the real name.
    std::string tmpl = path + std::string(kTemporaryMark) + "XXXXXX";
    Fd fd(::mkostemp(tmpl.data(), O_CLOEXEC));
    if (fd.get() < 0) return Fail(error, "can't write " + path + ": " + Reason(errno));
    const std::string& tmp = tmpl;
    // The error number is passed in because unlink may change errno before the message is made.
    auto abandon = [&](int err) {
        ::unlink(tmp.c_str());
        return Fail(error, "can't write " + path + ": " + Reason(err));
    };
    // The mask can be read only by setting it, so it is set and put straight back. A mask of 022
    // turns 0666 into 0644.
    if (access == Access::Shared) {
        // mkostemp makes the file for this user alone.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        if (::fchmod(fd.get(), 0666 & ~mask) != 0) return abandon(errno);
    }
    if (!WriteFully(fd.get(), bytes.data(), bytes.size())) return abandon(errno);
    // Before the rename, or a power cut could leave the final name on content that never reached
    // the disk.
    if (::fsync(fd.get()) != 0) return abandon(errno);
    if (fd.Close() != 0) return abandon(errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0) return abandon(errno);
    SyncFolder(dir);
    return true;
}

bool Files::WriteAll(const std::string& path, std::string_view text, std::string* error) {
    return WriteAll(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

namespace {
// "<name>.shouty-tmp-XXXXXX", as WriteAll names its temporary files (mkostemp's six characters).
bool IsWriteTemporary(const std::string& name) {
    constexpr std::string_view kMark = Files::kTemporaryMark;
    // At least one character must come before the mark.
    if (name.size() <= kMark.size() + 6) return false;
    // Counted from the end, so a target name that contains the mark itself is still judged by its
    // last part.
    const size_t at = name.size() - 6 - kMark.size();
    if (name.compare(at, kMark.size(), kMark) != 0) return false;
    return std::all_of(name.end() - 6, name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

bool IsFolderNumber(const std::string& name) {
    // Nine digits at most, so the number always fits an int, the type DataPath takes: 999999999 is
    // the largest.
    return !name.empty() && name.size() <= 9 &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}
}  // namespace

// Searches `dir` and the chosen folders directly below it, no deeper, and returns how many files
// it removed.
int Files::RemoveUnfinishedWrites(const std::string& dir, int minAgeSeconds) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return 0;
    // Only where the game writes: a shared data folder may hold anything else in its other folders.
    std::vector<std::string> folders{dir};
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        const std::string name = it->path().filename().string();
        // Links to folders are not followed, since the entry's own type is asked for.
        if (it->symlink_status(typeEc).type() == fs::file_type::directory &&
            (IsFolderNumber(name) || name == kScreenshotFolder))
            folders.push_back(it->path().string());
    }
    const auto now = std::chrono::system_clock::now();
    int removed = 0;
    for (const std::string& folder : folders)
        for (const std::string& f : ListFiles(folder)) {
            if (!IsWriteTemporary(fs::path(f).filename().string())) continue;
            struct stat st {};
            // The file may have gone since the listing.
            if (::lstat(f.c_str(), &st) != 0) continue;
            const auto modified = std::chrono::system_clock::from_time_t(st.st_mtime);
            // A young temporary may belong to a write still under way. With a minimum of 60, one
            // changed 59 seconds ago stays; one dated in the future stays as well.
            if (now - modified < std::chrono::seconds(minAgeSeconds)) continue;
            if (::unlink(f.c_str()) == 0) ++removed;
        }
    if (removed > 0) Log::Line("removed ", removed, " unfinished write(s) an earlier run left in ", dir);
    return removed;
}

// The goal is that nothing is left at the path, so an absent file or an empty path is a success. A
// symbolic link is removed itself, not its target.
bool Files::Delete(const std::string& path) {
    if (path.empty()) return true;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return true;
        return Fail(nullptr, "can't delete " + path + ": " + Reason(errno));
    }
    if (S_ISDIR(st.st_mode)) return Fail(nullptr, "can't delete " + path + ": it is a folder");
    // Someone else may have deleted it since the check, which is just as good.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        return Fail(nullptr, "can't delete " + path + ": " + Reason(errno));
    return true;
}

bool Files::IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The length is given because the set contains a zero character, at which a plain literal
    // would end.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

// Folder 3 and "a.txt" under "data" give "data/3/a.txt"; an empty file name gives the folder
// itself. A refused argument is logged and gives an empty path, which WriteAll and
// CreateDirectories turn down.
std::string Files::DataPath(std::string_view dataDir, int folder, std::string_view fileName) {
    if (dataDir.empty()) {
        Log::Line("no data folder for folder ", folder, " file ", fileName);
        return {};
    }
    if (folder < 0) {
        Log::Line("refused data folder number ", folder);
        return {};
    }
    if (!fileName.empty() && !IsPlainName(fileName)) {
        Log::Line("refused data file name \"", fileName, "\": not a plain name");
        return {};
    }
    std::string out(dataDir);
    // A data folder already ending in a slash gets no second one.
    if (out.back() != '/') out += '/';
    out += std::to_string(folder);
    if (!fileName.empty()) {
        out += '/';
        out += fileName;
    }
    return out;
}

}  // namespace engine
