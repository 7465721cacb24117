#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {

class Node;
class Scene;
class Registry;
class Resources;

// Builds node trees from scene and prefab data.
//
// A node: {"name", "tag", "layer", "active", "position": [x, y(, z)], "rotation": deg,
//          "scale": s | [sx, sy], "components": [{"type": T, "enabled": b, field: value...}],
//          "children": [...]}
// A prefab instance: {"prefab": "objs/ad_icon", ...what differs}: plain keys replace the prefab's,
// components merge with the prefab's component of the same type or a base of it, children are appended
// (built like any node, prefab instances among them), and "overrides": {"path/below": {...}} changes nodes
// inside the prefab the same way; only a prefab instance has overrides.
//
// Any fault (bad JSON, unknown key, type or field, a value of the wrong kind or out of its range, missing
// prefab or node reference, prefabs nested more than 16 deep) is one message naming the file, the node
// path and the field; nothing is half-built into a live scene.
class SceneLoader {
public:
    SceneLoader(Registry& registry, Resources& resources);

    // Builds scene `name` into the (not yet live) scene. Returns "" or the message.
    std::string LoadScene(Scene& scene, const std::string& name);

    // Builds the prefab at a resource path ("objs/ad_icon") under parent (top-level if null) in a live
    // scene, and wakes it. Null, with the message in `err`, on failure.
    Node* Instantiate(Scene& scene, const std::string& prefab, Node* parent, std::string& err);

    // Builds a tree from inline data (tests, tools). Same rules as a scene's node.
    Node* InstantiateJson(Scene& scene, const nlohmann::json& node, Node* parent, std::string& err);

private:
    struct Ctx;
    // `prefabDepth` counts the prefabs the node is inside.
    bool Expand(const nlohmann::json& in, nlohmann::json& out, const std::string& path, int prefabDepth,
                std::string& err);
    bool Merge(nlohmann::json& base, const nlohmann::json& over, const std::string& path, int prefabDepth,
               std::string& err);
    bool MergeComponents(nlohmann::json& base, const nlohmann::json& over, const std::string& path,
                         std::string& err);
    std::shared_ptr<Node> Build(const nlohmann::json& j, Node* parent, const std::string& path, Ctx& ctx);
    bool ReadComponent(Node& node, const nlohmann::json& c, const std::string& path, Ctx& ctx);
    Node* Place(Scene& scene, std::shared_ptr<Node> tree, Node* parent, Ctx& ctx, std::string& err);

    Registry& registry_;
    Resources& resources_;
    std::string file_;
};

// A prefab instance under parent in a live scene, woken; null with the reason in the log.
Node* InstantiatePrefab(Scene& scene, const std::string& prefab, Node* parent);

}  // namespace engine
