#pragma once

#include <utility>

namespace engine {

// What a tween does when a loop ends: start over, run back, or start over from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

// How a Z rotation reaches its end angle.
enum class RotateMode {
    Shortest,  // the short way round, never more than half a turn
    Literal,   // from the current angle to the given number, whole turns included (0 to -3150)
    Add,       // turn by the given number of degrees
};

enum class PathType { Linear, CatmullRom };

inline constexpr std::pair<const char*, LoopType> kLoopTypeNames[] = {
    {"Restart", LoopType::Restart}, {"Yoyo", LoopType::Yoyo}, {"Incremental", LoopType::Incremental}};
inline constexpr std::pair<const char*, RotateMode> kRotateModeNames[] = {
    {"Shortest", RotateMode::Shortest}, {"Literal", RotateMode::Literal}, {"Add", RotateMode::Add}};
inline constexpr std::pair<const char*, PathType> kPathTypeNames[] = {{"Linear", PathType::Linear},
                                                                      {"CatmullRom", PathType::CatmullRom}};

template <class E>
struct EnumNames;
template <>
struct EnumNames<LoopType> {
    static constexpr auto& values = kLoopTypeNames;
};
template <>
struct EnumNames<RotateMode> {
    static constexpr auto& values = kRotateModeNames;
};
template <>
struct EnumNames<PathType> {
    static constexpr auto& values = kPathTypeNames;
};

}  // namespace engine
