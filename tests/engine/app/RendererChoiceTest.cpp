// Where OpenGL is Mesa's software rasteriser the window draws with SDL's software renderer; the answer is
// kept for the machine as it is, and anything else in its file is no answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/app/RendererChoice.h"
#include "support/TempDir.h"

namespace {

using engine::RendererChoice;

TEST(RendererChoice, OnlyMesasSoftwareRasterisersAreSoftware) {
    struct Case {
        const char* gl;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        // A graphics card whose driver is built with LLVM is no software rasteriser.
        {"AMD Radeon RX 6700 XT (navi22, LLVM 15.0.7, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(RendererChoice::IsMesaSoftware(c.gl), c.software) << c.gl;
}

TEST(RendererChoice, IsKeptForTheMachineAsItIs) {
    testing_support::TempDir dir;
    const RendererChoice choice(dir.path() + "/renderer.json");
    EXPECT_FALSE(choice.KnownSoftware()) << "nothing found out yet";
    choice.Remember(true, "llvmpipe (LLVM 15.0.6, 256 bits)");
    std::string gl;
    EXPECT_TRUE(choice.KnownSoftware(&gl));
    EXPECT_EQ(gl, "llvmpipe (LLVM 15.0.6, 256 bits)");
    {
        // Another display (or driver setting) is another machine: asked again.
        const char* old = std::getenv("GALLIUM_DRIVER");
        const std::optional<std::string> kept = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("GALLIUM_DRIVER", "zink", 1);
        EXPECT_FALSE(choice.KnownSoftware());
        if (kept)
            setenv("GALLIUM_DRIVER", kept->c_str(), 1);
        else
            unsetenv("GALLIUM_DRIVER");
    }
    EXPECT_TRUE(choice.KnownSoftware());
    choice.Remember(false, "Mesa Intel(R) UHD Graphics 620");
    EXPECT_FALSE(choice.KnownSoftware()) << "a graphics card found: SDL's choice, nothing kept";
    EXPECT_FALSE(RendererChoice("").KnownSoftware()) << "no cache folder, nothing kept";
}

TEST(RendererChoice, AnythingElseInItsFileIsNoAnswer) {
    testing_support::TempDir dir;
    const std::string file = dir.path() + "/renderer.json";
    const std::string fp = RendererChoice::Fingerprint();
    const std::string contents[] = {
        "",
        "not json",
        "[true]",
        "{\"fingerprint\": 7, \"software\": true}",
        "{\"fingerprint\": \"" + fp + "\", \"software\": \"yes\"}",
        "{\"fingerprint\": \"another machine\", \"software\": true}",
        std::string(RendererChoice::kMaxFileBytes + 1, ' ') + "{\"fingerprint\": \"" + fp +
            "\", \"software\": true}",
    };
    for (const std::string& c : contents) {
        std::ofstream(file, std::ios::trunc) << c;
        EXPECT_FALSE(RendererChoice(file).KnownSoftware()) << c.substr(0, 80);
    }
}

}  // namespace
