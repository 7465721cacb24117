/*
 * Finds, reads and shares the art behind sprites. A path from field data goes through Sprite::Load
 * to the engine's SpriteLibrary, which keeps one SpriteSource per path; sprites, each with its own
 * pivot and scale, point to that shared source. Making a source from a file doesn't read it: the
 * bytes come in when Bytes or PixelSize first needs them. Art that can't be found or read gives a
 * source marked broken, not an error, so loading goes on.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/io/Files.h"
#include "engine/io/Png.h"
#include "engine/io/Resources.h"
#include "engine/render/ImageInfo.h"

namespace engine {
std::shared_ptr<SpriteSource> SpriteSource::FromFile(std::string name, std::string file) {
    // The test is on the exact lower-case ending; any other name is taken as a PNG.
    const bool svg = file.size() >= 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
    return std::shared_ptr<SpriteSource>(
        new SpriteSource(svg ? Kind::Svg : Kind::Png, std::move(name), std::move(file)));
}

std::shared_ptr<SpriteSource> SpriteSource::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    auto s = std::shared_ptr<SpriteSource>(new SpriteSource(Kind::Pixels, "(pixels)", ""));
    // Worked out in size_t so that large sizes don't overflow an int: 2 by 3 needs 24 bytes. A
    // width or height of 0 or less gives 0, which is refused below.
    const size_t need =
        width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) * 4 : 0;
    s->read_ = true;
    if (need == 0 || rgba.size() != need) {
        s->MarkBroken("the pixels are not " + std::to_string(width) + "x" + std::to_string(height) + " RGBA");
        return s;
    }
    s->bytes_ = std::move(rgba);
    s->size_ = Vec2{static_cast<float>(width), static_cast<float>(height)};
    return s;
}

std::shared_ptr<SpriteSource> SpriteSource::Missing(std::string name) {
    auto s = std::shared_ptr<SpriteSource>(new SpriteSource(Kind::Missing, std::move(name), ""));
    s->read_ = true;
    // Set directly and not through MarkBroken, so nothing is logged here: SpriteLibrary::Get has
    // already given the reason.
    s->broken_ = true;
    return s;
}

void SpriteSource::MarkBroken(std::string_view why) const {
    if (broken_) return;
    broken_ = true;
    Log::Line("sprite ", name_, ": ", why, "; it is not drawn");
}

const std::vector<uint8_t>* SpriteSource::Bytes() const {
    if (kind_ == Kind::Pixels) return &bytes_;
    if (!read_) {
        // Set before the attempt, so a file that fails is not read again on the next call.
        read_ = true;
        std::string why;
        if (auto bytes = Files::ReadAll(file_, Png::kMaxFileBytes, &why)) bytes_ = std::move(*bytes);
        if (bytes_.empty()) MarkBroken(why.empty() ? file_ + " is empty" : why);
    }
    return bytes_.empty() ? nullptr : &bytes_;
}

Vec2 SpriteSource::PixelSize() const {
    if (size_) return *size_;
    if (kind_ == Kind::Missing || broken_) return {};
    const auto* b = Bytes();
    if (!b) return {};
    if (kind_ == Kind::Svg)
        size_ = SvgSize(std::string_view(reinterpret_cast<const char*>(b->data()), b->size()));
    else
        size_ = PngSize(*b);
    if (!size_) {
        MarkBroken(std::string(kind_ == Kind::Svg ? "no size in the SVG " : "not a PNG: ") + file_);
        // The zero size is kept, so later calls return at the first line and don't parse again.
        size_ = Vec2{};
    }
    return *size_;
}

const std::string& Sprite::Path() const {
    static const std::string none;
    if (!source_ || source_->GetKind() == SpriteSource::Kind::Pixels) return none;
    return source_->Name();
}

Sprite Sprite::Load(std::string_view path) {
    Sprite s;
    if (path.empty()) return s;
    if (SpriteLibrary* lib = SpriteLibrary::Current())
        s.source_ = lib->Get(path);
    else
        s.source_ = SpriteSource::Missing(std::string(path));
    return s;
}

Sprite Sprite::FromPixels(int width, int height, std::vector<uint8_t> rgba, float pixelsPerUnit, Vec2 pivot) {
    Sprite s;
    s.source_ = SpriteSource::FromPixels(width, height, std::move(rgba));
    s.pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : kPixelsPerUnit;
    s.pivot_ = pivot;
    return s;
}

Sprite Sprite::WithPivot(Vec2 pivot) const {
    Sprite s = *this;
    s.pivot_ = pivot;
    return s;
}

Sprite Sprite::WithPixelsPerUnit(float ppu) const {
    Sprite s = *this;
    if (ppu > 0) s.pixelsPerUnit_ = ppu;
    return s;
}

std::shared_ptr<SpriteSource> SpriteLibrary::Get(std::string_view path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    std::shared_ptr<SpriteSource> src;
    if (!Resources::IsSafePath(path)) {
        Log::Line("sprite ", path, ": not a plain resource path; it is not drawn");
        src = SpriteSource::Missing(std::string(path));
    } else if (auto file = res_.FindFile("art", path, {".svg", ".png"})) {
        src = SpriteSource::FromFile(std::string(path), *file);
    } else {
        Log::Line("sprite ", path, ": no art/", path, ".svg or .png; it is not drawn");
        src = SpriteSource::Missing(std::string(path));
    }
    // Failures are kept too: a bad path is logged once, and art added later is not found by this
    // library.
    byPath_.emplace(std::string(path), src);
    return src;
}

SpriteLibrary* SpriteLibrary::Current() {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    if (auto* lib = e->Service<SpriteLibrary>()) return lib;
    // Made on first use and owned by the engine; with no engine there is no library, and Load
    // gives a missing source.
    return &e->AddService(std::make_unique<SpriteLibrary>(e->Res()));
}

// Takes null, a path string or an object. out is written only on success, and art that doesn't
// exist still counts as success: the sprite then has a missing source.
bool FieldCodec<Sprite>::Read(const Json& j, Sprite& out, FieldContext& ctx, std::string& err) {
    (void)ctx;
    if (j.is_null()) return out = {}, true;
    std::string path;
    Vec2 pivot{0.5f, 0.5f};
    float ppu = Sprite::kPixelsPerUnit;
    if (j.is_string()) {
        path = j.get<std::string>();
    } else if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            if (k == "path") {
                if (!it->is_string()) return err = "path: expected a string", false;
                path = it->get<std::string>();
            } else if (k == "pivot") {
                float v[2];
                if (!ReadFloats(*it, v, 2, 2, err)) return err = "pivot: " + err, false;
                pivot = {v[0], v[1]};
            } else if (k == "pixelsPerUnit") {
                if (!it->is_number() || !ReadFloat(*it, ppu, err) || !(ppu > 0))
                    return err = "pixelsPerUnit: expected a number above 0", false;
            } else {
                return err = "unknown key \"" + k + "\" (path, pivot, pixelsPerUnit)", false;
            }
        }
    } else {
        return err = "expected a sprite path, got " + JsonKind(j), false;
    }
    // An object with a pivot but no path ends here as an empty sprite, its other keys dropped.
    if (path.empty()) return out = {}, true;
    // Checked here so that bad data fails the read with a message; SpriteLibrary::Get would only
    // log it.
    if (!Resources::IsSafePath(path)) return err = "bad sprite path \"" + path + "\"", false;
    out = Sprite::Load(path).WithPivot(pivot).WithPixelsPerUnit(ppu);
    return true;
}

}  // namespace engine
