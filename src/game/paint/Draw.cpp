/*
 * Paints pointer strokes into a texture that a raw image shows. Update reads the pointer and hands
 * its position to StartWrite and Writing; GetUV turns screen points into fractions of the canvas,
 * and Stroke blends a segment into the pixels. Brush colour, brush size and the lock are statics
 * of DrawControl, so the canvases share them.
 */
#include "game/paint/Draw.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Input.h"
#include "engine/base/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/paint/DrawControl.h"

namespace game {

using engine::Color;
using engine::Vec2;

namespace {

// Projects p onto the line and clamps t to 0..1, so beyond an end the distance is measured to that
// end, which gives the round caps. When a equals b, len2 is 0, t stays 0 and the segment acts as a
// dot.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    float t = 0;
    if (len2 > 0) t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / len2, 0.0f, 1.0f);
    return Vec2::Distance(p, a + ab * t);
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// `col` at `alpha` over the pixel (straight alpha).
void BlendOver(uint8_t* px, Color col, float alpha) {
    // Colours aren't premultiplied, so each is weighted by its alpha and divided by the resulting
    // alpha. Black at 0.5 over opaque white: outA is 1 and each channel comes to 0.5, stored as
    // 128.
    const float da = px[3] / 255.0f;
    const float outA = alpha + da * (1 - alpha);
    if (outA <= 0) return;
    const float src[3] = {col.r, col.g, col.b};
    for (int i = 0; i < 3; ++i) px[i] = Byte((src[i] * alpha + px[i] / 255.0f * da * (1 - alpha)) / outA);
    px[3] = Byte(outA);
}

}  // namespace

void Draw::Awake() {
    Init();
}

void Draw::Init() {
    rawImage = node()->GetComponent<engine::RawImage>();
    if (!rawImage) engine::Log::Line("err: no raw image for the canvas ", node()->Path());
    if (!img_tex) img_tex = engine::RenderTexture::Create(img_size, img_size);
    if (engine::RawImage* ri = rawImage.Get()) ri->texture = img_tex;
    // Init wipes the picture even when the texture already exists, so a drawing has to be loaded
    // after Awake has run, not before.
    Clear();
}

const std::shared_ptr<engine::RenderTexture>& Draw::Texture() {
    if (!img_tex) Init();
    return img_tex;
}

void Draw::Clear() {
    if (img_tex) img_tex->Clear({0, 0, 0, 0});
}

bool Draw::Load(const engine::RgbaImage& img) {
    auto& tex = Texture();
    if (img.width != tex->Width() || img.height != tex->Height() || img.rgba.size() != tex->Pixels().size())
        return false;
    std::copy(img.rgba.begin(), img.rgba.end(), tex->Pixels().begin());
    tex->MarkDirty();
    return true;
}

engine::RgbaImage Draw::Snapshot() {
    auto& tex = Texture();
    engine::RgbaImage img;
    img.width = tex->Width();
    img.height = tex->Height();
    img.rgba = tex->ReadPixels();
    return img;
}

void Draw::Release() {
    // The raw image drops its texture only if it still shows this one; another set there since is
    // left alone.
    if (engine::RawImage* ri = rawImage.Get(); ri && ri->texture == img_tex) ri->texture.reset();
    img_tex.reset();
}

void Draw::OnDestroy() {
    Release();
}

float Draw::BrushWidth(int size) {
    return std::max(1.0f, static_cast<float>(size) / 20.0f);
}

void Draw::Stroke(engine::RenderTexture& tex, Vec2 from, Vec2 to, float width, Color col) {
    // With width 5, r is 2.5: pixels up to 2 from the line are fully covered and the cover fades
    // to 0 at 3. The box is padded by r + 1 to hold that edge and clipped to the canvas, so a
    // segment may begin or end outside it.
    const float r = std::max(width, 1.0f) * 0.5f;
    const int w = tex.Width(), h = tex.Height();
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(from.x, to.x) - r - 1)));
    const int x1 = std::min(w - 1, static_cast<int>(std::ceil(std::max(from.x, to.x) + r + 1)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(from.y, to.y) - r - 1)));
    const int y1 = std::min(h - 1, static_cast<int>(std::ceil(std::max(from.y, to.y) + r + 1)));
    auto pixels = tex.Pixels();
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float d = DistanceToSegment({x + 0.5f, y + 0.5f}, from, to);
            // One pixel of soft edge; each pixel is blended once per segment.
            const float cover = std::clamp(r + 0.5f - d, 0.0f, 1.0f);
            if (cover <= 0) continue;
            BlendOver(&pixels[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4],
                      col, col.a * cover);
        }
    }
    tex.MarkDirty();
}

Vec2 Draw::GetUV(Vec2 p) const {
    auto* rt = node()->GetComponent<engine::RectTransform>();
    // (-1, -1) counts as off the canvas, so Writing paints nothing.
    if (!rt) return {-1, -1};
    const Vec2 size = rt->Size();
    if (size.x <= 0 || size.y <= 0) return {-1, -1};
    const Vec2 local = rt->ScreenToLocal(p);
    return {local.x / size.x + rt->pivot.x, local.y / size.y + rt->pivot.y};
}

void Draw::StartWrite(Vec2 pos) {
    m_mousePos = pos;
    // Both points are equal, so the Writing call right after a press paints a dot.
    m_preMousePos = pos;
}

void Draw::Writing(Vec2 pos) {
    m_mousePos = pos;
    const Vec2 uv = GetUV(pos), lastUv = GetUV(m_preMousePos);
    // Off the canvas: the stroke waits at its last point on it and goes on from there when it comes back.
    if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return;
    auto& tex = Texture();
    const Vec2 side{static_cast<float>(tex->Width()), static_cast<float>(tex->Height())};
    // Canvas fractions rise upwards while pixel rows run down, hence 1 - y: 0.75 on a 128 px
    // canvas is row 32.
    const Vec2 a{lastUv.x * side.x, (1 - lastUv.y) * side.y}, b{uv.x * side.x, (1 - uv.y) * side.y};
    Stroke(*tex, a, b, BrushWidth(DrawControl::brush_size), DrawControl::brush_col);
    m_preMousePos = pos;
}

void Draw::Update() {
    if (DrawControl::lockScreen) {
        stroking = false;
        return;
    }
    const engine::Input* in = engine::Input::Of(engine());
    if (!in) return;
    const Vec2 pos = in->PointerPosition();
    if (in->PointerDown()) {
        StartWrite(pos);
        stroking = true;
        Writing(pos);
    } else if (in->PointerHeld() && stroking && pos != m_mousePos) {
        Writing(pos);
    }
    if (!in->PointerHeld()) stroking = false;
}

}  // namespace game
