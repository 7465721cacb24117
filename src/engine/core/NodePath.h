#pragma once

#include <string_view>

namespace engine {

// A node that code relies on, by its path: "./head" below the behaviour's node, "../x" from its parent,
// "Canvas/str" anywhere in the scene. A type lists the paths its code looks up in a static `kNeeds`
// array and looks them up through Behaviour::Need; the registry takes the list from the type, and the
// scene checker walks every scene for it, so what the code finds and what is checked are one list.
struct NodePath {
    std::string_view path;

    // The last part of the path: what a contact's or a button's name is compared with.
    constexpr std::string_view Name() const {
        const auto slash = path.rfind('/');
        return slash == std::string_view::npos ? path : path.substr(slash + 1);
    }
};

}  // namespace engine
