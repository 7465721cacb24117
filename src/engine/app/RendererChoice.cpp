/*
 * Keeps, in a small JSON file, the finding that this machine draws OpenGL in software, together
 * with a text that fingerprints the machine. Remember writes or deletes that file, and
 * KnownSoftware trusts it only while a freshly built Fingerprint equals the stored one. Both must
 * run in the same SDL video state, since the driver name is part of the text. Failures to read or
 * write cost only the remembered answer.
 */
#include "engine/app/RendererChoice.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// An unset variable and an empty one both give "", so the fingerprint doesn't tell them apart.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The graphics devices a driver could open: Mesa's render nodes and NVIDIA's own.
std::string Devices() {
    std::vector<std::string> names;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    for (std::filesystem::directory_iterator it("/dev", ec), end; !ec && it != end; it.increment(ec))
        if (const std::string n = it->path().filename().string(); n.rfind("nvidia", 0) == 0)
            names.push_back(n);
    // Directory order is unspecified, so without the sort an unchanged machine could give a
    // different fingerprint. Entries card0, renderD128 and nvidia0 become "card0 nvidia0
    // renderD128 ".
    std::sort(names.begin(), names.end());
    std::string out;
    for (const auto& n : names) out += n + " ";
    return out;
}

// The kernel draws a new id at each boot, so an answer lasts until the next restart at most.
std::string BootId() {
    const auto bytes = Files::ReadAll("/proc/sys/kernel/random/boot_id", 64);
    return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

}  // namespace

bool RendererChoice::IsMesaSoftware(std::string_view gl) {
    // Searched for anywhere in the string, since drivers add details after the name, as in
    // "llvmpipe (LLVM ...)". Case matters.
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (gl.find(name) != std::string_view::npos) return true;
    return false;
}

std::string RendererChoice::Fingerprint() {
    SDL_version v{};
    SDL_GetVersion(&v);
    const char* video = SDL_GetCurrentVideoDriver();
    std::string f = "sdl " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." +
                    std::to_string(v.patch) + "; video " + (video ? video : "") + "; devices " + Devices() +
                    "; boot " + BootId();
    for (const char* name :
         {"DISPLAY", "WAYLAND_DISPLAY", "LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER",
          "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME", "SDL_VIDEO_X11_FORCE_EGL"})
        f += std::string("; ") + name + "=" + Env(name);
    f.erase(std::remove(f.begin(), f.end(), '\n'), f.end());
    return f;
}

bool RendererChoice::KnownSoftware(std::string* gl) const {
    if (file_.empty() || !Files::Exists(file_)) return false;
    const auto bytes = Files::ReadAll(file_, kMaxFileBytes);
    if (!bytes) return false;
    // With exceptions off, bad JSON gives a discarded value, which the is_object test below turns
    // down.
    const auto j = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    auto text = [&](const char* key) {
        const auto it = j.find(key);
        return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // A damaged or foreign file is no answer: the window asks OpenGL again and writes it anew.
    if (!j.is_object() || text("fingerprint") != Fingerprint() || !j.contains("software") ||
        j["software"] != true)
        return false;
    if (gl) *gl = text("gl");
    return true;
}

void RendererChoice::Remember(bool software, const std::string& gl) const {
    if (file_.empty()) return;
    if (!software) {
        // Only a software finding is stored, so the absence of the file stands for the other
        // answer.
        if (Files::Exists(file_)) Files::Delete(file_);
        return;
    }
    const nlohmann::json j = {{"fingerprint", Fingerprint()}, {"software", true}, {"gl", gl}};
    std::string err;
    Files::CreateDirectories(std::filesystem::path(file_).parent_path().string());
    if (!Files::WriteAll(file_, j.dump() + "\n", &err))
        Log::Line("can't keep the renderer found (", err, "); the next start looks again");
}

}  // namespace engine
