/*
 * Turns JSON values from scene data into ints, floats and colours, and answers lookups over the
 * registered component types. The readers return false with a readable reason in `err`, and build
 * on each other: ParseColor goes through ReadFloats, which goes through ReadFloat, so an outer
 * message wraps the inner one. The TypeInfo methods walk from a type up its `base` links, so the
 * derived type is consulted before what it inherits. Registry's lookups return pointers to entries
 * the registry owns, or null when nothing matches.
 */
#include "engine/core/Registry.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Scene.h"

namespace engine {

std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "true/false";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

// Judges the value, not its spelling: 2.0 is accepted as 2, while 2.5 is refused. `out` is written
// only on success.
bool ReadInt(const Json& j, int& out, std::string& err) {
    if (!j.is_number()) return err = "expected a whole number, got " + JsonKind(j), false;
    // Every JSON number is a double, an int64 or a uint64: compared as a double, the edges are exact.
    const double d = j.is_number_unsigned()  ? static_cast<double>(j.get<uint64_t>())
                     : j.is_number_integer() ? static_cast<double>(j.get<int64_t>())
                                             : j.get<double>();
    if (d != std::floor(d)) return err = "expected a whole number, got " + j.dump(), false;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (d < lo || d > hi)
        return err = j.dump() + " is out of range (a whole number from " + std::to_string(INT_MIN) + " to " +
                     std::to_string(INT_MAX) + ")",
               false;
    // The cast is defined only because the range test above has passed.
    out = static_cast<int>(d);
    return true;
}

bool ReadFloat(const Json& j, float& out, std::string& err) {
    if (!j.is_number()) return err = "expected a number, got " + JsonKind(j), false;
    const double d = j.get<double>();
    // Written as a negated `<=` so that NaN, which fails every comparison, is refused along with
    // infinities.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        return err = j.dump() + " is out of range (a number of at most 3.4e38 either way)", false;
    out = static_cast<float>(d);
    return true;
}

// `out` needs room for `maxCount` floats. Entries past the list's end keep the caller's values,
// which is how optional trailing numbers get their defaults. When an item fails, the ones before
// it have already been written.
bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, std::string& err) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        err = "expected a list of " + std::to_string(minCount) +
              (maxCount > minCount ? " to " + std::to_string(maxCount) : std::string()) + " numbers, got " +
              (j.is_array() ? std::to_string(j.size()) + " items" : JsonKind(j));
        return false;
    }
    for (size_t i = 0; i < j.size(); ++i)
        if (!ReadFloat(j[i], out[i], err)) return err = "item " + std::to_string(i) + ": " + err, false;
    return true;
}

bool ParseHtmlColor(std::string_view text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    // Alpha starts at 255, so a six-digit colour comes out opaque.
    unsigned v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size() / 2; ++i) {
        unsigned b = 0;
        for (size_t k = 0; k < 2; ++k) {
            char c = text[i * 2 + k];
            unsigned d;
            if (c >= '0' && c <= '9')
                d = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                d = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                d = static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
            // The high digit comes first: "80" gives 8, then 8 * 16 + 0 = 128, which ends up as
            // about 0.502.
            b = b * 16 + d;
        }
        v[i] = b;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

bool ParseColor(const Json& j, Color& out, std::string& err) {
    if (j.is_string()) {
        if (ParseHtmlColor(j.get<std::string>(), out)) return true;
        return err = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + j.get<std::string>() + "\"",
               false;
    }
    // A three-number list leaves the last entry at 1, fully opaque.
    float v[4] = {1, 1, 1, 1};
    if (!ReadFloats(j, v, 3, 4, err)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// A field hides one of the same name further up the chain. The pointer refers into a `fields`
// vector, so adding fields to that type may invalidate it.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

// Follows registered `base` links, not C++ inheritance: a type added without its Base is not
// recognised as one.
bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

std::vector<std::string> TypeInfo::AllNeeds() const {
    std::vector<std::string> out;
    for (const TypeInfo* t = this; t; t = t->base) out.insert(out.end(), t->needs.begin(), t->needs.end());
    return out;
}

// `c` must really be of this type, since checks set through TypeBuilder downcast it unchecked.
std::string TypeInfo::Check(const Component& c) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->check)
            if (std::string fault = t->check(c); !fault.empty()) return fault;
    return {};
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

// Matches the exact type only. Registry::Add finds the base through this, so a base has to be
// registered before its derived types or their link stays null.
const TypeInfo* Registry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// Names come out sorted, as the map keeps them.
std::vector<std::string> Registry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, info] : byName_) out.push_back(name);
    return out;
}

}  // namespace engine
