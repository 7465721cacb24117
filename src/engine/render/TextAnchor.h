#pragma once

#include <utility>

#include "engine/core/Registry.h"
#include "engine/render/FontCache.h"

namespace engine {

// Where a text sits: for world texts the point of the block at the node, for UI texts its place in the rect.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0 left, 0.5 centre, 1 right.
inline float AnchorX(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0 upper, 0.5 middle, 1 lower.
inline float AnchorY(TextAnchor a) {
    return static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}
inline HAlign AnchorAlign(TextAnchor a) {
    return static_cast<HAlign>(static_cast<int>(a) % 3);
}

template <>
struct EnumNames<TextAnchor> {
    static constexpr std::pair<const char*, TextAnchor> values[] = {
        {"upperLeft", TextAnchor::UpperLeft},       {"upperCenter", TextAnchor::UpperCenter},
        {"upperRight", TextAnchor::UpperRight},     {"middleLeft", TextAnchor::MiddleLeft},
        {"middleCenter", TextAnchor::MiddleCenter}, {"middleRight", TextAnchor::MiddleRight},
        {"lowerLeft", TextAnchor::LowerLeft},       {"lowerCenter", TextAnchor::LowerCenter},
        {"lowerRight", TextAnchor::LowerRight}};
};

template <>
struct EnumNames<HAlign> {
    static constexpr std::pair<const char*, HAlign> values[] = {
        {"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}};
};

// A rectangle as [x, y, w, h].
template <>
struct FieldCodec<Rect> {
    static bool Read(const Json& j, Rect& out, FieldContext&, std::string& err) {
        float v[4] = {0, 0, 0, 0};
        if (!ReadFloats(j, v, 4, 4, err)) return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
};

}  // namespace engine
