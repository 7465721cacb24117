// The built-in art, checked the way the game loads it: through SDL_image, whose SVG loader
// (nanosvg) silently drops what it does not understand.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kArt = std::string(SHOUTY_ASSETS) + "/art";

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

Surface LoadRgba(const std::string& file) {
    Surface raw(IMG_Load(file.c_str()));
    if (!raw) return nullptr;
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

struct Rgba {
    int r, g, b, a;
};

Rgba Pixel(SDL_Surface* s, int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// How different two pixels look: the sum of the channel differences, premultiplied so that fully
// clear pixels agree whatever their colour.
int Distance(Rgba p, Rgba q) {
    auto pm = [](int c, int a) { return c * a / 255; };
    return std::abs(pm(p.r, p.a) - pm(q.r, q.a)) + std::abs(pm(p.g, p.a) - pm(q.g, q.a)) +
           std::abs(pm(p.b, p.a) - pm(q.b, q.a)) + std::abs(p.a - q.a);
}

std::vector<std::string> ArtFiles(const std::string& ext) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(kArt, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ext) files.push_back(it->path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct SvgSize {
    std::optional<double> width, height;
    std::optional<std::string> viewBox;
};

SvgSize RootSize(const std::string& text) {
    SvgSize s;
    std::smatch root;
    if (!std::regex_search(text, root, std::regex(R"(<svg\b[^>]*>)"))) return s;
    const std::string tag = root.str();
    std::smatch m;
    if (std::regex_search(tag, m, std::regex(R"(\swidth="([0-9.]+)(px)?")"))) s.width = std::stod(m[1]);
    if (std::regex_search(tag, m, std::regex(R"(\sheight="([0-9.]+)(px)?")"))) s.height = std::stod(m[1]);
    if (std::regex_search(tag, m, std::regex(R"re(\sviewBox="([^"]*)")re"))) s.viewBox = m[1];
    return s;
}

// Opaque bounds of a picture: {minX, minY, maxX, maxY}, or all -1 when it has no opaque pixel.
std::array<int, 4> OpaqueBounds(SDL_Surface* s) {
    std::array<int, 4> b{-1, -1, -1, -1};
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            if (Pixel(s, x, y).a >= 128) {
                if (b[0] < 0 || x < b[0]) b[0] = x;
                if (b[1] < 0) b[1] = y;
                b[2] = std::max(b[2], x);
                b[3] = y;
            }
    return b;
}

TEST(Art, EverySvgLoadsAtItsDeclaredSizeWithPixels) {
    const auto files = ArtFiles(".svg");
    ASSERT_FALSE(files.empty()) << "no SVG under " << kArt;
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        const std::string text = ReadText(file);
        const SvgSize size = RootSize(text);
        ASSERT_TRUE(size.width && size.height) << "the root <svg> needs width and height in pixels";
        ASSERT_TRUE(size.viewBox) << "the root <svg> needs a viewBox";
        // One user unit is one screen pixel, so strokes and shapes keep the sizes they were drawn at.
        std::istringstream vb(*size.viewBox);
        double vx = -1, vy = -1, vw = -1, vh = -1;
        vb >> vx >> vy >> vw >> vh;
        EXPECT_TRUE(vx == 0 && vy == 0 && vw == *size.width && vh == *size.height)
            << "viewBox \"" << *size.viewBox << "\" should be \"0 0 " << *size.width << " " << *size.height
            << "\"";

        Surface pic = LoadRgba(file);
        ASSERT_TRUE(pic) << IMG_GetError();
        EXPECT_EQ(pic->w, static_cast<int>(*size.width));
        EXPECT_EQ(pic->h, static_cast<int>(*size.height));
        EXPECT_GE(OpaqueBounds(pic.get())[0], 0) << "renders fully transparent";
    }
}

TEST(Art, SvgsUseOnlyWhatTheLoaderDraws) {
    // Each of these is dropped without a word by the loader, so the picture silently changes.
    const std::vector<std::pair<std::string, std::string>> banned = {
        {"<text", "text"},
        {"<filter", "filters"},
        {"filter=", "filters"},
        {"<mask", "masks"},
        {"mask=", "masks"},
        {"<clipPath", "clip paths"},
        {"clip-path", "clip paths"},
        {"<style", "style sheets"},
        {"<use", "<use> references"},
        {"<image", "embedded images"},
        {"userSpaceOnUse", "gradients in user space"},
    };
    for (const auto& file : ArtFiles(".svg")) {
        SCOPED_TRACE(file);
        const std::string text = ReadText(file);
        for (const auto& [needle, what] : banned)
            EXPECT_EQ(text.find(needle), std::string::npos) << "uses " << what << " (" << needle << ")";
    }
}

TEST(Art, BitmapsLoadWithPixels) {
    for (const auto& file : ArtFiles(".png")) {
        SCOPED_TRACE(file);
        Surface pic = LoadRgba(file);
        ASSERT_TRUE(pic) << IMG_GetError();
        EXPECT_GE(OpaqueBounds(pic.get())[0], 0) << "fully transparent";
    }
}

TEST(Art, BuiltInFacesFillTheSquareADrawnFaceFills) {
    // A drawn face is a 128x128 picture that takes a built-in face's place; the built-in ones
    // must fill the same square, or switching head sets makes the hero grow or shrink.
    for (const char* face : {"init", "walk0", "walk1", "alarm", "jump", "win", "die"}) {
        SCOPED_TRACE(face);
        Surface pic = LoadRgba(kArt + "/head/" + face + ".svg");
        ASSERT_TRUE(pic) << IMG_GetError();
        EXPECT_EQ(pic->w, 128);
        EXPECT_EQ(pic->h, 128);
        const auto b = OpaqueBounds(pic.get());
        EXPECT_GE(b[2] - b[0] + 1, 100) << "the head is too narrow";
        EXPECT_GE(b[3] - b[1] + 1, 100) << "the head is too short";
    }
}

// Rows where two columns differ visibly (more than antialiasing of one edge).
int ColumnSteps(SDL_Surface* s, int x0, int x1) {
    int n = 0;
    for (int y = 0; y < s->h; ++y) n += Distance(Pixel(s, x0, y), Pixel(s, x1, y)) > 60;
    return n;
}

TEST(Art, RepeatingPiecesShowNoSeam) {
    // Laid side by side, the last column meets the first. Where the drawing runs on across that
    // seam, the step there is like the steps just before and after it; a shape cut off at one
    // edge, or a line that meets the other edge at another height, makes it much sharper.
    for (const char* name : {"props/ground", "props/dirt", "props/thorns", "ui/bg"}) {
        SCOPED_TRACE(name);
        Surface pic = LoadRgba(kArt + "/" + name + ".svg");
        ASSERT_TRUE(pic) << IMG_GetError();
        const int w = pic->w;
        const int near = std::max(ColumnSteps(pic.get(), w - 2, w - 1), ColumnSteps(pic.get(), 0, 1));
        EXPECT_LE(ColumnSteps(pic.get(), w - 1, 0), near + 2);
    }
}

TEST(Art, GrassBlockSitsOnDirtWithoutAStep) {
    // Levels stack plain dirt under the grass blocks, and dirt under dirt.
    Surface ground = LoadRgba(kArt + "/props/ground.svg");
    Surface dirt = LoadRgba(kArt + "/props/dirt.svg");
    ASSERT_TRUE(ground && dirt) << IMG_GetError();
    ASSERT_EQ(ground->w, dirt->w);
    int groundSteps = 0, dirtSteps = 0;
    for (int x = 0; x < dirt->w; ++x) {
        groundSteps += Distance(Pixel(ground.get(), x, ground->h - 1), Pixel(dirt.get(), x, 0)) > 12;
        dirtSteps += Distance(Pixel(dirt.get(), x, dirt->h - 1), Pixel(dirt.get(), x, 0)) > 12;
    }
    EXPECT_EQ(groundSteps, 0);
    EXPECT_EQ(dirtSteps, 0);
}

}  // namespace
