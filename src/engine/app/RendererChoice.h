#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Whether a window draws with SDL's software renderer rather than the one SDL picks. Where the OpenGL
// renderer SDL picks is Mesa's software rasteriser (no graphics card, a virtual display), it draws the
// same picture far slower than SDL's own software renderer, on more than a core, and loads LLVM. Only a
// live OpenGL context can tell, which costs that very start-up, so the answer is kept in the cache folder
// for the machine as it is now (its display, graphics devices, driver settings and boot).
class RendererChoice {
public:
    static constexpr size_t kMaxFileBytes = 64 * 1024;

    // `file`: where the answer is kept; empty keeps nothing.
    explicit RendererChoice(std::string file) : file_(std::move(file)) {}

    // An OpenGL renderer string (GL_RENDERER) of Mesa's software rasterisers: llvmpipe, softpipe, swrast.
    static bool IsMesaSoftware(std::string_view glRenderer);
    // What the answer depends on, as text: kept with it, a change asks again.
    static std::string Fingerprint();

    // True when this machine, as it is now, was found to draw OpenGL in software; `gl` gets the renderer
    // that was found.
    bool KnownSoftware(std::string* gl = nullptr) const;
    // Keeps the answer for the machine as it is now (software, or nothing to remember).
    void Remember(bool software, const std::string& gl) const;

private:
    std::string file_;
};

}  // namespace engine
