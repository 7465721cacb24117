/*
 * Converts between PNG bytes and RGBA pixels through the stb libraries. Decoding checks the
 * signature, the length and the size claimed by the header before any pixel is unpacked. Load and
 * Save join these conversions to the file access of Files, and a fault reaches their caller as no
 * image or false.
 */
#include "engine/io/Png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// The decoder may have no reason to give, and a std::string must not be built from null.
std::string StbReason() {
    const char* r = stbi_failure_reason();
    return r ? r : "unknown fault";
}

// The encoder's output callback: ctx is the vector Encode passes, and each call adds to its end.
void Append(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(ctx);
    auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size);
}

}  // namespace

std::optional<RgbaImage> Png::Decode(std::span<const uint8_t> bytes, std::string* error, int maxSide) {
    // Only PNG: the decoder knows many formats, and nothing of ours is stored in the others.
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0) {
        Fail(error, "not a PNG");
        return std::nullopt;
    }
    // The decoder takes the length as an int, so the cast below must not cut it.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        Fail(error, "PNG data too large");
        return std::nullopt;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int len = static_cast<int>(bytes.size());
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(data, len, &w, &h, &channels)) {
        Fail(error, "bad PNG header: " + StbReason());
        return std::nullopt;
    }
    // A caller can lower the limit but not raise it: 9000 becomes 4096, while 512 stays.
    maxSide = std::min(maxSide, kMaxSide);
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        Fail(error, "PNG of " + std::to_string(w) + "x" + std::to_string(h) + " is larger than " +
                        std::to_string(maxSide) + "x" + std::to_string(maxSide));
        return std::nullopt;
    }
    // The flip is a process-wide switch of the decoder; our pictures always come top row first.
    stbi_set_flip_vertically_on_load(0);
    stbi_uc* pixels = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
    if (!pixels) {
        Fail(error, "bad PNG data: " + StbReason());
        return std::nullopt;
    }
    RgbaImage img;
    img.width = w;
    img.height = h;
    // The cast comes first so that the whole product is worked out in size_t.
    img.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return img;
}

std::vector<uint8_t> Png::Encode(const RgbaImage& img) {
    std::vector<uint8_t> out;
    // The encoder reads height rows of width * 4 bytes without knowing the vector's size: a 2x3
    // picture must hold exactly 24.
    if (img.width <= 0 || img.height <= 0 || img.width > kMaxSide || img.height > kMaxSide ||
        img.rgba.size() != static_cast<size_t>(img.width) * img.height * 4) {
        Log::Line("can't encode a PNG of ", img.width, "x", img.height, " from ", img.rgba.size(), " bytes");
        return out;
    }
    if (!stbi_write_png_to_func(Append, &out, img.width, img.height, 4, img.rgba.data(), img.width * 4)) {
        Log::Line("can't encode a PNG of ", img.width, "x", img.height);
        // Save takes an empty result as failure, so no partial output may remain.
        out.clear();
    }
    return out;
}

std::optional<RgbaImage> Png::Load(const std::string& path, size_t maxBytes, int maxSide) {
    auto bytes = Files::ReadAll(path, maxBytes);
    if (!bytes) return std::nullopt;
    // Taking the reason here keeps Decode from logging it, so the one line written can name the
    // file.
    std::string why;
    auto img = Decode(*bytes, &why, maxSide);
    if (!img) Log::Line("can't load ", path, ": ", why);
    return img;
}

bool Png::Save(const std::string& path, const RgbaImage& img) {
    std::vector<uint8_t> bytes = Encode(img);
    if (bytes.empty()) return false;
    return Files::WriteAll(path, std::span<const uint8_t>(bytes));
}

}  // namespace engine
