#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

class Resources;

// Where a sprite's picture comes from: an art file (SVG or PNG) or RGBA pixels in memory. Shared by every
// sprite naming it. It reads its file only when asked (size, bytes); textures live in the renderer.
class SpriteSource {
public:
    enum class Kind { Missing, Svg, Png, Pixels };

    static std::shared_ptr<SpriteSource> FromFile(std::string name, std::string file);
    static std::shared_ptr<SpriteSource> FromPixels(int width, int height, std::vector<uint8_t> rgba);
    static std::shared_ptr<SpriteSource> Missing(std::string name);

    Kind GetKind() const { return kind_; }
    const std::string& Name() const { return name_; }
    const std::string& File() const { return file_; }
    // Intrinsic size in pixels, from the file's header on first ask; (0, 0) when it can't be read.
    Vec2 PixelSize() const;
    // The file's bytes, read once; null when unreadable. Pixels: empty.
    const std::vector<uint8_t>* Bytes() const;
    // RGBA rows, top to bottom (Kind::Pixels).
    const std::vector<uint8_t>& Pixels() const { return bytes_; }

    // A source that can't be drawn says why once in the log and is skipped from then on.
    bool Broken() const { return broken_; }
    void MarkBroken(std::string_view why) const;

private:
    SpriteSource(Kind k, std::string name, std::string file)
        : kind_(k), name_(std::move(name)), file_(std::move(file)) {}

    Kind kind_;
    std::string name_, file_;
    mutable std::vector<uint8_t> bytes_;
    mutable std::optional<Vec2> size_;
    mutable bool read_ = false;
    mutable bool broken_ = false;
};

// A sprite: a picture, its pivot (0..1 from the lower left, centre by default) and its pixels per world
// unit (100). A cheap value; copies share the source.
class Sprite {
public:
    static constexpr float kPixelsPerUnit = 100;

    Sprite() = default;
    // The art at a resource path ("head/init": art/head/init.svg, else .png). Nothing is read yet; a
    // missing file is logged once per path and the sprite draws nothing.
    static Sprite Load(std::string_view path);
    // A picture made in memory: RGBA rows top to bottom (the players' drawings, decoded PNGs).
    static Sprite FromPixels(int width, int height, std::vector<uint8_t> rgba,
                             float pixelsPerUnit = kPixelsPerUnit, Vec2 pivot = {0.5f, 0.5f});

    // Names a picture (it may still turn out unreadable when drawn).
    explicit operator bool() const { return source_ && source_->GetKind() != SpriteSource::Kind::Missing; }
    // The resource path it was loaded from ("" for in-memory pictures and no sprite).
    const std::string& Path() const;
    Vec2 PixelSize() const { return source_ ? source_->PixelSize() : Vec2{}; }
    Vec2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // The natural size in world units.
    Vec2 WorldSize() const { return PixelSize() / pixelsPerUnit_; }
    const std::shared_ptr<const SpriteSource>& Source() const { return source_; }

    Sprite WithPivot(Vec2 pivot) const;
    Sprite WithPixelsPerUnit(float ppu) const;

    bool operator==(const Sprite& o) const {
        return source_ == o.source_ && pivot_ == o.pivot_ && pixelsPerUnit_ == o.pixelsPerUnit_;
    }

private:
    std::shared_ptr<const SpriteSource> source_;
    Vec2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = kPixelsPerUnit;
};

// The engine's sprite sources by resource path, so that a path is looked up (and a missing one logged)
// once per run.
class SpriteLibrary : public EngineService {
public:
    explicit SpriteLibrary(Resources& res) : res_(res) {}
    std::shared_ptr<SpriteSource> Get(std::string_view path);
    // The current engine's library, made on first use (the app makes it up front: adding a service from
    // inside a service's frame hook, such as a click handler, is not safe); null without an engine.
    static SpriteLibrary* Current();

private:
    Resources& res_;
    std::map<std::string, std::shared_ptr<SpriteSource>, std::less<>> byPath_;
};

// Scene data names a sprite by resource path: "head/init", or
// {"path": "head/init", "pivot": [0.5, 0], "pixelsPerUnit": 100}; null or "" is no sprite.
template <>
struct FieldCodec<Sprite> {
    static bool Read(const Json& j, Sprite& out, FieldContext& ctx, std::string& err);
};

}  // namespace engine
