#pragma once

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/NodePath.h"
#include "engine/core/Scene.h"

namespace engine {

class Scene;
class Resources;

using Json = nlohmann::json;

// What a field reader may need beyond the value: the node being built, and a way to resolve references
// once the whole tree exists.
struct FieldContext {
    Node* node = nullptr;
    Resources* resources = nullptr;
    // References are resolved after the tree is built; each returns an error text or "".
    std::vector<std::function<std::string(Scene&)>>* fixups = nullptr;
};

// Reads one field type from scene data. Modules specialise it for their own types (sprites, clips).
template <class T, class Enable = void>
struct FieldCodec;

// Names of an enum's values, for enum fields given by name in scene data. Specialise with a `values`
// array of {name, value} pairs.
template <class E>
struct EnumNames;

template <class E, class = void>
struct HasEnumNames : std::false_type {};
template <class E>
struct HasEnumNames<E, std::void_t<decltype(EnumNames<E>::values)>> : std::true_type {};

std::string JsonKind(const Json& j);

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& out, FieldContext&, std::string& err) {
        if (!j.is_boolean()) return err = "expected true or false, got " + JsonKind(j), false;
        out = j.get<bool>();
        return true;
    }
};

// A number that fits the type, whole for an int. Anything past its range is refused with the range: the
// conversion itself would be undefined, and an infinite float stops the physics.
bool ReadInt(const Json& j, int& out, std::string& err);
bool ReadFloat(const Json& j, float& out, std::string& err);

template <>
struct FieldCodec<int> {
    static bool Read(const Json& j, int& out, FieldContext&, std::string& err) {
        return ReadInt(j, out, err);
    }
};

template <>
struct FieldCodec<float> {
    static bool Read(const Json& j, float& out, FieldContext&, std::string& err) {
        return ReadFloat(j, out, err);
    }
};

template <>
struct FieldCodec<double> {
    static bool Read(const Json& j, double& out, FieldContext&, std::string& err) {
        if (!j.is_number()) return err = "expected a number, got " + JsonKind(j), false;
        out = j.get<double>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& out, FieldContext&, std::string& err) {
        if (!j.is_string()) return err = "expected a string, got " + JsonKind(j), false;
        out = j.get<std::string>();
        return true;
    }
};

bool ReadFloats(const Json& j, float* out, size_t minCount, size_t maxCount, std::string& err);

template <>
struct FieldCodec<Vec2> {
    static bool Read(const Json& j, Vec2& out, FieldContext&, std::string& err) {
        float v[2] = {0, 0};
        if (!ReadFloats(j, v, 2, 2, err)) return false;
        out = {v[0], v[1]};
        return true;
    }
};

template <>
struct FieldCodec<Vec3> {
    static bool Read(const Json& j, Vec3& out, FieldContext&, std::string& err) {
        float v[3] = {0, 0, 0};
        if (!ReadFloats(j, v, 2, 3, err)) return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
};

// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool ParseColor(const Json& j, Color& out, std::string& err);
bool ParseHtmlColor(std::string_view text, Color& out);

template <>
struct FieldCodec<Color> {
    static bool Read(const Json& j, Color& out, FieldContext&, std::string& err) {
        return ParseColor(j, out, err);
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const Json& j, E& out, FieldContext&, std::string& err) {
        if (j.is_number()) {
            int v = 0;
            if (!ReadInt(j, v, err)) return false;
            out = static_cast<E>(v);
            return true;
        }
        if constexpr (HasEnumNames<E>::value) {
            if (j.is_string()) {
                const auto s = j.get<std::string>();
                // Names match whatever their case: modules name their values in different styles.
                auto same = [&s](std::string_view name) {
                    return s.size() == name.size() &&
                           std::equal(s.begin(), s.end(), name.begin(), [](char a, char b) {
                               return std::tolower(static_cast<unsigned char>(a)) ==
                                      std::tolower(static_cast<unsigned char>(b));
                           });
                };
                for (const auto& [name, value] : EnumNames<E>::values)
                    if (same(name)) return out = value, true;
                std::string known;
                for (const auto& [name, value] : EnumNames<E>::values)
                    known += std::string(known.empty() ? "" : ", ") + name;
                return err = "unknown value \"" + s + "\" (one of " + known + ")", false;
            }
        }
        return err = "expected an enum value, got " + JsonKind(j), false;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static bool Read(const Json& j, std::vector<T>& out, FieldContext& ctx, std::string& err) {
        if (!j.is_array()) return err = "expected a list, got " + JsonKind(j), false;
        std::vector<T> v(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            if (!FieldCodec<T>::Read(j[i], v[i], ctx, err))
                return err = "item " + std::to_string(i) + ": " + err, false;
        }
        out = std::move(v);
        return true;
    }
};

template <>
struct FieldCodec<NodeRef> {
    static bool Read(const Json& j, NodeRef& out, FieldContext& ctx, std::string& err) {
        if (j.is_null()) return out = {}, true;
        if (!j.is_string()) return err = "expected a node path, got " + JsonKind(j), false;
        std::string path = j.get<std::string>();
        if (path.empty()) return out = {}, true;
        NodeRef from(ctx.node);
        NodeRef* target = &out;
        ctx.fixups->push_back([path, from, target](Scene& scene) -> std::string {
            Node* n = ResolveNodePath(scene, from.Get(), path);
            if (!n) return "no node \"" + path + "\"";
            *target = NodeRef(n);
            return {};
        });
        return true;
    }
};

template <class T>
struct FieldCodec<Ref<T>> {
    static bool Read(const Json& j, Ref<T>& out, FieldContext& ctx, std::string& err) {
        if (j.is_null()) return out = {}, true;
        if (!j.is_string()) return err = "expected a node path, got " + JsonKind(j), false;
        std::string path = j.get<std::string>();
        if (path.empty()) return out = {}, true;
        NodeRef from(ctx.node);
        Ref<T>* target = &out;
        ctx.fixups->push_back([path, from, target](Scene& scene) -> std::string {
            Node* n = ResolveNodePath(scene, from.Get(), path);
            if (!n) return "no node \"" + path + "\"";
            T* c = n->GetComponent<T>();
            if (!c) return "node \"" + path + "\" has no such component";
            *target = Ref<T>(c);
            return {};
        });
        return true;
    }
};

struct FieldInfo {
    std::string name;
    std::function<bool(Component&, const Json&, FieldContext&, std::string&)> set;
};

struct TypeInfo {
    std::string name;
    std::type_index type = std::type_index(typeid(void));
    const TypeInfo* base = nullptr;
    std::function<std::shared_ptr<Component>()> create;
    std::function<std::shared_ptr<Component>(const Component&)> clone;  // empty when not copyable
    std::vector<FieldInfo> fields;
    // Node paths the type's code looks up, checked over every scene by the tests ("./head" below the
    // component's node, "Canvas/moveBg" in the scene). Inherited along the base chain.
    std::vector<std::string> needs;
    // Refuses field values the type can't work with, once a component's fields are all read: "field: why",
    // or "" when they are fine. The scene then fails to load, as for any other fault in its data.
    std::function<std::string(const Component&)> check;

    // Own fields first, then the base chain's.
    const FieldInfo* FindField(std::string_view field) const;
    bool IsA(const TypeInfo* other) const;
    std::vector<std::string> AllNeeds() const;
    // The first fault the type's check or its base chain's finds; "" when there is none.
    std::string Check(const Component& c) const;
};

template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class C>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base of it");
        info_.fields.push_back(
            {std::move(name), [member](Component& c, const Json& j, FieldContext& ctx, std::string& err) {
                 return FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx, err);
             }});
        return *this;
    }
    // A field whose value must pass `check` (the reason it is refused, or ""): scene data with any other
    // value is refused as it loads, with the message naming the field.
    template <class M, class C, class Check>
    TypeBuilder& Field(std::string name, M C::*member, Check check) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base of it");
        static_assert(std::is_invocable_r_v<std::string, Check, const M&>);
        auto set = [member, check](Component& c, const Json& j, FieldContext& ctx, std::string& err) {
            // A refused value does no harm where it lands: the whole scene is refused with it.
            M& field = static_cast<T&>(c).*member;
            if (!FieldCodec<M>::Read(j, field, ctx, err)) return false;
            err = check(std::as_const(field));
            return err.empty();
        };
        info_.fields.push_back({std::move(name), std::move(set)});
        return *this;
    }
    // A node path the type's code relies on; see TypeInfo::needs.
    TypeBuilder& Needs(std::string path) {
        info_.needs.push_back(std::move(path));
        return *this;
    }
    // Field values no scene may give; see TypeInfo::check. `fn` takes the component and returns the fault.
    template <class F>
    TypeBuilder& Check(F fn) {
        info_.check = [fn](const Component& c) { return std::string(fn(static_cast<const T&>(c))); };
        return *this;
    }

private:
    TypeInfo& info_;
};

// A check for Field: the value must be `least` or more.
template <class M>
auto AtLeast(M least) {
    return [least](const M& v) -> std::string {
        if (v >= least) return {};
        return "must be " + Json(least).dump() + " or more, got " + Json(v).dump();
    };
}

// The one list of every component type scene data may name, with the fields it may set.
class Registry {
public:
    template <class T, class Base = void>
    TypeBuilder<T> Add(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        auto info = std::make_unique<TypeInfo>();
        info->name = name;
        info->type = std::type_index(typeid(T));
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            info->base = Find(std::type_index(typeid(Base)));
        }
        if constexpr (std::is_default_constructible_v<T>) info->create = [] { return std::make_shared<T>(); };
        if constexpr (std::is_copy_constructible_v<T>)
            info->clone = [](const Component& c) { return std::make_shared<T>(static_cast<const T&>(c)); };
        if constexpr (requires { T::kNeeds; }) {
            // The type's own list; one it inherits is its base's, checked along the base chain.
            bool own = true;
            if constexpr (!std::is_void_v<Base>)
                if constexpr (requires { Base::kNeeds; })
                    own = static_cast<const void*>(&T::kNeeds) != static_cast<const void*>(&Base::kNeeds);
            if (own)
                for (const NodePath& p : T::kNeeds) info->needs.emplace_back(p.path);
        }
        TypeInfo& ref = *info;
        byType_[ref.type] = &ref;
        byName_[name] = std::move(info);
        return TypeBuilder<T>(ref);
    }
    // Same as Add; reads better in the game's list of behaviours.
    template <class T, class Base = void>
    TypeBuilder<T> Behaviour(std::string name) {
        static_assert(std::is_base_of_v<engine::Behaviour, T>);
        return Add<T, Base>(std::move(name));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine
