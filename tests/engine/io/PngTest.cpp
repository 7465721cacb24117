/*
 * Tests PNG encoding and decoding, in memory and through files. A generated picture is encoded and
 * decoded, or saved and loaded, and must come back equal in every byte. Damaged variants are made
 * by cutting an encoded sample or changing a byte in it, and each must be refused with a reason.
 * Loading and encoding are given no place to put a reason here, so for them the log is checked.
 */
#include "engine/io/Png.h"

#include "IoFixture.h"
#include "engine/io/Files.h"
#include "support/EngineFixture.h"

using engine::Png;
using engine::RgbaImage;
using testing_support::LogCapture;
using testing_support::TempDir;

namespace {

// Every pixel different, with see-through pixels that still carry colour: an encoder that premultiplies
// or drops alpha would lose them.
RgbaImage Sample(int w, int h) {
    RgbaImage img(w, h);
    // The cast keeps the value below 256: the bytes begin 11, 48, 85, 122, and at i = 7 the sum
    // 270 is stored as 14.
    for (size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = static_cast<uint8_t>(i * 37 + 11);
    // Every fourth byte is alpha. Pixel 0 becomes fully transparent but keeps its colour 11, 48,
    // 85, and pixel 1 gets alpha 1; a 1x1 picture has only 4 bytes and so no pixel 1.
    img.rgba[3] = 0;
    if (img.rgba.size() > 7) img.rgba[7] = 1;
    return img;
}

TEST(Png, EncodeDecodeIsExact) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{128, 128}}) {
        const RgbaImage img = Sample(w, h);
        const auto bytes = Png::Encode(img);
        ASSERT_FALSE(bytes.empty());
        auto back = Png::Decode(bytes);
        ASSERT_TRUE(back) << w << "x" << h;
        EXPECT_EQ(*back, img) << w << "x" << h;
    }
}

TEST(Png, SaveAndLoadThroughAFile) {
    TempDir dir;
    const std::string f = dir.path() + "/init.png";
    const RgbaImage img = Sample(128, 128);
    ASSERT_TRUE(Png::Save(f, img));
    ASSERT_TRUE(Png::Save(f, img));  // replacing a drawing
    EXPECT_EQ(Png::Load(f), img);
    EXPECT_EQ(io_test::Names(dir.path()), std::vector<std::string>{"init.png"});
}

TEST(Png, AFileWithoutAlphaComesOutAsOpaqueRgba) {
    auto img = Png::Load(io_test::Fixture("IoRgb3x2.png"));
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 3);
    EXPECT_EQ(img->height, 2);
    // Red, green and blue in the first row, white, black and grey in the second, each with an
    // alpha of 255 added.
    const std::vector<uint8_t> expected{255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,
                                        255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 255};
    EXPECT_EQ(img->rgba, expected);
}

// Works on its own copy, so the good sample stays whole for the cases after it.
std::vector<uint8_t> Cut(std::vector<uint8_t> b, size_t n) {
    b.resize(n);
    return b;
}

TEST(Png, BadDataIsRefusedWithAReason) {
    const auto good = Png::Encode(Sample(16, 16));
    // Keeps the fixed offsets used below, up to 41, inside the data.
    ASSERT_GT(good.size(), 60u);
    // The signature takes 8 bytes and the IHDR chunk 25, which makes 33; the length and type of
    // IDAT bring it to 41. The bit depth is at 24, after the signature, the length and type of
    // IHDR and two sides of 4 bytes each.
    auto badZlib = good;
    badZlib[41] ^= 0xff;  // the first byte of the compressed stream, after IHDR and the IDAT header
    auto badDepth = good;
    badDepth[24] = 3;  // a bit depth PNG does not have
    const auto oversize = io_test::ReadBytes(io_test::Fixture("IoOversize.png"));
    ASSERT_FALSE(oversize.empty());
    // A valid 1x1 BMP: the decoder could read it, but a drawing is only ever a PNG.
    const std::vector<uint8_t> bmp{'B', 'M', 58, 0, 0, 0, 0, 0, 0,  0, 54, 0, 0, 0, 40, 0, 0,   0, 1, 0,
                                   0,   0,   1,  0, 0, 0, 1, 0, 24, 0, 0,  0, 0, 0, 4,  0, 0,   0, 0, 0,
                                   0,   0,   0,  0, 0, 0, 0, 0, 0,  0, 0,  0, 0, 0, 0,  0, 255, 0, 0, 0};

    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases{
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"signature only", Cut(good, 8)},
        {"cut in the header", Cut(good, 20)},
        {"cut in the data", Cut(good, good.size() / 2)},
        {"bad zlib stream", badZlib},
        {"bad bit depth", badDepth},
        {"larger than allowed", oversize},
        {"another format", bmp},
    };
    for (const auto& [what, bytes] : cases) {
        std::string why;
        EXPECT_FALSE(Png::Decode(bytes, &why)) << what;
        EXPECT_FALSE(why.empty()) << what;
    }
    std::string why;
    Png::Decode(oversize, &why);
    EXPECT_NE(why.find("5000x5000"), std::string::npos) << why;
}

TEST(Png, LoadSaysWhyInTheLog) {
    TempDir dir;
    io_test::WriteBytes(dir.path() + "/broken.png", "not a picture");
    LogCapture log;
    EXPECT_FALSE(Png::Load(dir.path() + "/broken.png"));
    EXPECT_FALSE(Png::Load(dir.path() + "/missing.png"));
    // One line for each failed load, in the order of the calls, and each names its file.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("broken.png"), std::string::npos);
    EXPECT_NE(log.lines[1].find("missing.png"), std::string::npos);
}

TEST(Png, EncodeRefusesAPictureThatDoesNotAddUp) {
    RgbaImage shortBuffer(4, 4);
    // Leaves 63 bytes where 4 x 4 pixels of 4 bytes need 64.
    shortBuffer.rgba.pop_back();
    RgbaImage tooWide;
    tooWide.width = Png::kMaxSide + 1;
    tooWide.height = 1;
    // The buffer fits the sides, so the width alone is the ground for refusing this one.
    tooWide.rgba.resize(static_cast<size_t>(tooWide.width) * 4);
    LogCapture log;
    for (const RgbaImage& img : {shortBuffer, tooWide, RgbaImage()}) EXPECT_TRUE(Png::Encode(img).empty());
    EXPECT_EQ(log.lines.size(), 3u);

    TempDir dir;
    EXPECT_FALSE(Png::Save(dir.path() + "/x.png", RgbaImage()));
    // A picture that can't be encoded must not leave an empty file under the drawing's name.
    EXPECT_FALSE(engine::Files::Exists(dir.path() + "/x.png"));
}

}  // namespace
