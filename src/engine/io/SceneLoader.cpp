/*
 * Builds node trees from JSON in two stages. Expand and Merge work on plain JSON only: they put a
 * prefab's data in place of each reference to it and lay the instance's differences on top. Build
 * and ReadComponent then turn the expanded data into nodes and components. Work that needs the
 * scene is queued meanwhile as fixups in a Ctx, and these run only once the tree hangs in the
 * scene: at the end of LoadScene for a whole scene, or in Place, before waking, for a single
 * instance. Failures stop at the first fault and go up as one message.
 */
#include "engine/io/SceneLoader.h"

#include <set>

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Node.h"
#include "engine/core/Registry.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"

namespace engine {

using nlohmann::json;

namespace {
// Prefabs inside prefabs, not nodes inside nodes: how deep data may nest is the resources' limit.
constexpr int kMaxPrefabDepth = 16;
// Merge and Build both refuse a key that is not in this set. "__from" has to be here because
// Expand writes it into the expanded data, which Build then checks.
const std::set<std::string, std::less<>> kNodeKeys = {
    "name",       "tag",      "layer",  "active",    "position", "rotation", "scale",
    "components", "children", "prefab", "overrides", "comment",  "__from"};

// An empty path adds no slash: "" and "a" give "a", then "a" and "b" give "a/b".
std::string Join(const std::string& path, const std::string& name) {
    return path.empty() ? name : path + "/" + name;
}

// Accepts any JSON value, since callers form the path for a message before the node's type is
// checked. An instance that leaves its name to the prefab shows as "?" until it is expanded.
std::string NameOf(const json& j) {
    if (j.is_object()) {
        auto it = j.find("name");
        if (it != j.end() && it->is_string()) return it->get<std::string>();
    }
    return "?";
}
}  // namespace

// State of one build, shared by all the nodes in it.
struct SceneLoader::Ctx {
    // Each returns an empty string on success or the reason it failed.
    std::vector<std::function<std::string(Scene&)>> fixups;
    // Runs parallel to fixups: entry i is the message prefix for fixup i, kept because the node
    // path and field are no longer at hand when the fixup runs.
    std::vector<std::string> fixupWhere;
    // Set where the fault is found; the callers above pass the null or false on without touching
    // it, so the message names the deepest node.
    std::string err;
};

SceneLoader::SceneLoader(Registry& registry, Resources& resources)
    : registry_(registry), resources_(resources) {}

// Lays an instance's component list over the prefab's. With a prefab list of A, B and an instance
// list of B, B, the first B merges into the prefab's, the second finds it taken and is appended,
// and the result is A, B, B.
bool SceneLoader::MergeComponents(json& base, const json& over, const std::string& path, std::string& err) {
    // The comma operator assigns the message first and then returns false; the same form is used
    // throughout the expansion code.
    if (!over.is_array()) return err = "node " + path + ": \"components\" must be a list", false;
    if (!base.contains("components")) base["components"] = json::array();
    json& mine = base["components"];
    // Each of the prefab's components takes at most one of the instance's; the rest are added, so an
    // instance may carry several components of one type.
    const size_t fromPrefab = mine.size();
    std::vector<bool> taken(fromPrefab, false);
    for (const auto& c : over) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
            return err = "node " + path + ": a component needs a \"type\"", false;
        const TypeInfo* t = registry_.Find(c["type"].get<std::string>());
        if (!t)
            return err = "node " + path + ": unknown component type \"" + c["type"].get<std::string>() + "\"",
                   false;
        bool merged = false;
        // The bound is the count from before the loop, so a component appended below is never
        // merged into by a later one. The first free match in list order wins, even if a later one
        // has the exact type.
        for (size_t i = 0; i < fromPrefab && !merged; ++i) {
            json& m = mine[i];
            const TypeInfo* mt = !taken[i] && m.is_object() && m.contains("type") && m["type"].is_string()
                                     ? registry_.Find(m["type"].get<std::string>())
                                     : nullptr;
            if (mt && t->IsA(mt)) {
                // Goes key by key, so fields the instance leaves out keep the prefab's values.
                // "type" is copied too: when the instance names a derived type, the component
                // becomes that type and keeps the fields set for the base.
                for (auto it = c.begin(); it != c.end(); ++it) m[it.key()] = it.value();
                taken[i] = merged = true;
            }
        }
        if (!merged) mine.push_back(c);
    }
    return true;
}

// Changes an already expanded node in place. It serves both the instance's own keys and, by
// recursion, each entry of "overrides". On failure base may be half changed, so callers must drop
// it.
bool SceneLoader::Merge(json& base, const json& over, const std::string& path, int prefabDepth,
                        std::string& err) {
    if (!over.is_object()) return err = "node " + path + ": expected an object, got " + JsonKind(over), false;
    // nlohmann::json iterates object keys in sorted order, so "children" comes before "overrides",
    // and an override path can also reach a child that this same object adds.
    for (auto it = over.begin(); it != over.end(); ++it) {
        const std::string& k = it.key();
        if (!kNodeKeys.contains(k)) return err = "node " + path + ": unknown key \"" + k + "\"", false;
        if (k == "__from") continue;
        // Expand removes this key from an instance before merging, so only an entry of "overrides"
        // can get here with it.
        if (k == "prefab")
            return err = "node " + path +
                         ": prefab: a node of a prefab can't become another prefab; add the " +
                         "instance as a child instead",
                   false;
        if (k == "components") {
            if (!MergeComponents(base, it.value(), path, err)) return false;
        } else if (k == "children") {
            if (!it.value().is_array()) return err = "node " + path + ": \"children\" must be a list", false;
            if (!base.contains("children")) base["children"] = json::array();
            // Added children are nodes like any other: prefab instances among them are built whole.
            for (const auto& ch : it.value()) {
                json e;
                if (!Expand(ch, e, Join(path, NameOf(ch)), prefabDepth, err)) return false;
                base["children"].push_back(std::move(e));
            }
        } else if (k == "overrides") {
            // Expand leaves this mark on the root of an expanded instance. An override entry may
            // thus hold "overrides" of its own if the node it names is itself a prefab instance.
            if (!base.contains("__from"))
                return err = "node " + path + ": overrides: the node is no prefab instance", false;
            if (!it.value().is_object())
                return err = "node " + path + ": \"overrides\" must be an object", false;
            for (auto o = it.value().begin(); o != it.value().end(); ++o) {
                // Walk the expanded prefab by child names.
                json* target = &base;
                std::string_view rest = o.key();
                // For "a/b" the first pass finds child "a" and leaves "b", the second finds "b"
                // and leaves nothing. An empty key skips the loop and changes the instance node
                // itself.
                while (!rest.empty()) {
                    size_t slash = rest.find('/');
                    std::string part(rest.substr(0, slash));
                    json* next = nullptr;
                    if (target->contains("children"))
                        for (auto& ch : (*target)["children"])
                            if (NameOf(ch) == part) {
                                // Among siblings of the same name the first is taken; the others
                                // can't be reached by an override.
                                next = &ch;
                                break;
                            }
                    if (!next)
                        return err = "node " + path + ": overrides: \"" + o.key() +
                                     "\" names no node of the prefab",
                               false;
                    target = next;
                    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
                }
                if (!Merge(*target, o.value(), Join(path, o.key()), prefabDepth, err)) return false;
            }
        } else {
            // The value is replaced whole, so a list such as "position" is not merged element by
            // element. Its kind is checked later, in Build.
            base[k] = it.value();
        }
    }
    return true;
}

// Writes a copy of `in` with the prefabs resolved at every level; the source data stays untouched.
// A plain node is copied and its children expanded. An instance starts from its prefab, expanded
// in turn, and gets its own keys merged on top.
bool SceneLoader::Expand(const json& in, json& out, const std::string& path, int prefabDepth,
                         std::string& err) {
    if (!in.is_object()) return err = "node " + path + ": expected an object, got " + JsonKind(in), false;
    auto p = in.find("prefab");
    if (p == in.end()) {
        if (in.contains("overrides"))
            return err = "node " + path +
                         ": overrides: only a prefab instance (a node with \"prefab\") has them",
                   false;
        out = json::object();
        // Keys are copied unchecked here; Build refuses the unknown ones.
        for (auto it = in.begin(); it != in.end(); ++it)
            if (it.key() != "children") out[it.key()] = it.value();
        if (auto ch = in.find("children"); ch != in.end()) {
            if (!ch->is_array()) return err = "node " + path + ": \"children\" must be a list", false;
            json& kids = out["children"] = json::array();
            for (const auto& c : *ch) {
                json e;
                if (!Expand(c, e, Join(path, NameOf(c)), prefabDepth, err)) return false;
                kids.push_back(std::move(e));
            }
        }
        return true;
    }
    if (!p->is_string() || !Resources::IsSafePath(p->get<std::string>()))
        return err = "node " + path + ": prefab: " + p->dump() + " is not a resource path", false;
    // This is also what ends a prefab that contains itself. A top-level instance is at depth 0, so
    // sixteen nested prefabs, depths 0 to 15, are expanded and the seventeenth is refused.
    if (prefabDepth >= kMaxPrefabDepth)
        return err = "node " + path + ": prefab: prefabs nest too deep (more than " +
                     std::to_string(kMaxPrefabDepth) + " inside each other; a prefab inside itself?)",
               false;
    const std::string name = p->get<std::string>();
    std::string jerr;
    const json* pj = resources_.Json(resources_.PrefabPath(name), jerr);
    if (!pj) return err = "node " + path + ": prefab \"" + name + "\": " + jerr, false;
    json base;
    // The path stays the same because the prefab's root becomes the instance node itself.
    if (!Expand(*pj, base, path, prefabDepth + 1, err)) return false;
    // If the prefab's root is an instance too, the inner call has already set the mark and that
    // name stays. Merge only asks whether the mark exists.
    if (!base.contains("__from")) base["__from"] = name;
    json local = in;
    local.erase("prefab");
    // Uses the depth of the instance, not of the prefab: children the instance adds stand outside
    // the prefab and don't count as nested in it.
    if (!Merge(base, local, path, prefabDepth, err)) return false;
    out = std::move(base);
    return true;
}

// The component is filled and checked before it is attached, so a faulty one never reaches the
// node.
bool SceneLoader::ReadComponent(Node& node, const json& c, const std::string& path, Ctx& ctx) {
    auto fail = [&](const std::string& m) {
        ctx.err = "node " + path + ": " + m;
        return false;
    };
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
        return fail("a component needs a \"type\"");
    const std::string type = c["type"].get<std::string>();
    const TypeInfo* t = registry_.Find(type);
    if (!t) return fail("unknown component type \"" + type + "\"");
    if (!t->create) return fail("component type \"" + type + "\" can't be made from scene data");
    auto comp = t->create();
    comp->SetType(t);
    // What a field setter can use: the node, the resources, and the queue for work that must wait
    // for the scene.
    FieldContext fc{&node, &resources_, &ctx.fixups};
    for (auto it = c.begin(); it != c.end(); ++it) {
        const std::string& k = it.key();
        if (k == "type" || k == "comment") continue;
        if (k == "enabled") {
            if (!it.value().is_boolean()) return fail(type + ".enabled: expected true or false");
            comp->SetEnabled(it.value().get<bool>());
            continue;
        }
        const FieldInfo* f = t->FindField(k);
        if (!f) return fail(type + "." + k + ": no such field");
        std::string ferr;
        const size_t before = ctx.fixups.size();
        if (!f->set(*comp, it.value(), fc, ferr)) return fail(type + "." + k + ": " + ferr);
        // A setter may queue no fixup, one or several. Each gets the prefix of the current field,
        // which keeps both lists the same length.
        while (ctx.fixupWhere.size() < ctx.fixups.size())
            ctx.fixupWhere.push_back("node " + path + ": " + type + "." + k + ": ");
        (void)before;
    }
    // Runs after all fields are set, so it can judge them together, but before any fixup has run.
    if (std::string fault = t->Check(*comp); !fault.empty()) return fail(type + "." + fault);
    node.AddComponent(std::move(comp));
    return true;
}

// Makes the node and everything below it from expanded data, or returns null with the message in
// ctx.err. The node must already be a JSON object, which Expand has ensured. parentPath is used
// for messages only.
std::shared_ptr<Node> SceneLoader::Build(const json& j, Node* parent, const std::string& parentPath,
                                         Ctx& ctx) {
    const std::string path = Join(parentPath, NameOf(j));
    auto fail = [&](const std::string& m) -> std::shared_ptr<Node> {
        ctx.err = "node " + path + ": " + m;
        return nullptr;
    };
    for (auto it = j.begin(); it != j.end(); ++it)
        if (!kNodeKeys.contains(it.key())) return fail("unknown key \"" + it.key() + "\"");

    auto node = std::make_shared<Node>();
    // Attached before its fields are read, so setters that get this node already find its
    // ancestors, up to the root of the tree being built.
    if (parent) parent->AttachChild(node);
    std::string err;
    if (auto it = j.find("name"); it != j.end()) {
        if (!it->is_string()) return fail("name: expected a string");
        node->name = it->get<std::string>();
    }
    if (auto it = j.find("tag"); it != j.end()) {
        if (!it->is_string()) return fail("tag: expected a string");
        node->tag = it->get<std::string>();
    }
    if (auto it = j.find("layer"); it != j.end()) {
        // Takes a layer name or a number from 0 to Layers::kMax - 1.
        if (it->is_string()) {
            int l = Layers::Index(it->get<std::string>());
            if (l < 0) return fail("layer: too many layers");
            node->layer = l;
        } else if (int l = -1; it->is_number() && ReadInt(*it, l, err) && l >= 0 && l < Layers::kMax) {
            node->layer = l;
        } else {
            return fail("layer: expected a layer name");
        }
    }
    if (auto it = j.find("active"); it != j.end()) {
        if (!it->is_boolean()) return fail("active: expected true or false");
        node->SetActiveSilently(it->get<bool>());
    }
    if (auto it = j.find("position"); it != j.end()) {
        // The zeros supply z when only x and y are given.
        float v[3] = {0, 0, 0};
        if (!ReadFloats(*it, v, 2, 3, err)) return fail("position: " + err);
        node->SetLocalPosition(Vec3{v[0], v[1], v[2]});
    }
    if (auto it = j.find("rotation"); it != j.end()) {
        float deg = 0;
        if (!it->is_number()) return fail("rotation: expected a number of degrees");
        if (!ReadFloat(*it, deg, err)) return fail("rotation: " + err);
        node->SetLocalRotation(deg);
    }
    if (auto it = j.find("scale"); it != j.end()) {
        // A single number scales both axes: 2 becomes 2, 2.
        if (it->is_number()) {
            float k = 1;
            if (!ReadFloat(*it, k, err)) return fail("scale: " + err);
            node->SetLocalScale({k, k});
        } else {
            float v[2] = {1, 1};
            if (!ReadFloats(*it, v, 2, 2, err)) return fail("scale: " + err);
            node->SetLocalScale({v[0], v[1]});
        }
    }
    if (auto it = j.find("components"); it != j.end()) {
        if (!it->is_array()) return fail("\"components\" must be a list");
        for (const auto& c : *it)
            if (!ReadComponent(*node, c, path, ctx)) return nullptr;
    }
    // Children come after the node's own components, so fixups are queued from the parent down, in
    // list order.
    if (auto it = j.find("children"); it != j.end()) {
        if (!it->is_array()) return fail("\"children\" must be a list");
        for (const auto& ch : *it)
            if (!Build(ch, node.get(), path, ctx)) return nullptr;
    }
    return node;
}

// Returns at the first fault and leaves the trees attached so far in `scene`, so after a message
// the scene must not be put to use.
std::string SceneLoader::LoadScene(Scene& scene, const std::string& name) {
    const std::string head = "scene " + name + ": ";
    if (!Resources::IsSafePath(name)) return head + "bad scene name";
    file_ = resources_.ScenePath(name);
    std::string err;
    const json* j = resources_.Json(file_, err);
    if (!j) return head + err;
    const std::string where = head + file_ + ": ";
    if (!j->is_object() || !j->contains("nodes") || !(*j)["nodes"].is_array())
        return where + "expected an object with a \"nodes\" list";
    for (auto it = j->begin(); it != j->end(); ++it)
        if (it.key() != "nodes" && it.key() != "comment") return where + "unknown key \"" + it.key() + "\"";

    // Prefabs merged in once a run: a level started again is built from the same expanded data.
    const json* nodes = resources_.Derived(
        "expanded:" + file_,
        [&](json& out, std::string& e) {
            // Only the merging happens here. Field values are judged by Build, which runs on the
            // result at each load.
            out = json::array();
            for (const auto& n : (*j)["nodes"]) {
                json expanded;
                if (!Expand(n, expanded, NameOf(n), 0, e)) return false;
                out.push_back(std::move(expanded));
            }
            return true;
        },
        err);
    if (!nodes) return where + err;
    // One queue serves all top-level nodes, so a fixup from the first tree can find nodes of the
    // last.
    Ctx ctx;
    for (const auto& expanded : *nodes) {
        auto tree = Build(expanded, nullptr, "", ctx);
        if (!tree) return where + ctx.err;
        scene.Root()->AttachChild(tree);
        // Build knows no scene, so the whole tree is given it here, before the fixups run.
        tree->SetSceneRecursive(&scene);
    }
    for (size_t i = 0; i < ctx.fixups.size(); ++i)
        if (std::string e = ctx.fixups[i](scene); !e.empty())
            return where + (i < ctx.fixupWhere.size() ? ctx.fixupWhere[i] : std::string()) + e;
    return {};
}

// Last part of instantiating into a live scene. The order matters: fixups need the tree inside the
// scene, and waking comes after them so that no component starts with its fixups undone.
Node* SceneLoader::Place(Scene& scene, std::shared_ptr<Node> tree, Node* parent, Ctx& ctx, std::string& err) {
    Node* raw = scene.Adopt(std::move(tree), parent, -1, false);
    for (size_t i = 0; i < ctx.fixups.size(); ++i)
        if (std::string e = ctx.fixups[i](scene); !e.empty()) {
            err = (i < ctx.fixupWhere.size() ? ctx.fixupWhere[i] : std::string()) + e;
            // The tree leaves the scene without having been woken. raw is not used after this, as
            // the node may be gone with it.
            raw->DetachFromParent();
            return nullptr;
        }
    scene.Wake(raw);
    return raw;
}

// The tree is built without its parent and joined to it only in Place, so a fault in the data
// never touches the live scene. Faults from Expand name the node from its own root, those from
// Build with the parent's path in front.
Node* SceneLoader::InstantiateJson(Scene& scene, const json& node, Node* parent, std::string& err) {
    json expanded;
    if (!Expand(node, expanded, NameOf(node), 0, err)) return nullptr;
    Ctx ctx;
    auto tree = Build(expanded, nullptr, parent ? parent->Path() : "", ctx);
    if (!tree) {
        err = ctx.err;
        return nullptr;
    }
    return Place(scene, std::move(tree), parent, ctx, err);
}

// Treats the content of the prefab file as an inline node, so its root starts at depth 0. Unlike
// in LoadScene, the expansion is done anew on each call.
Node* SceneLoader::Instantiate(Scene& scene, const std::string& prefab, Node* parent, std::string& err) {
    if (!Resources::IsSafePath(prefab)) {
        err = "prefab " + prefab + ": bad path";
        return nullptr;
    }
    const std::string file = resources_.PrefabPath(prefab);
    const json* j = resources_.Json(file, err);
    if (!j) {
        err = "prefab " + prefab + ": " + err;
        return nullptr;
    }
    Node* n = InstantiateJson(scene, *j, parent, err);
    if (!n) err = "prefab " + prefab + " (" + file + "): " + err;
    return n;
}

// The scene must belong to an engine, which supplies the registry and resources. The loader holds
// nothing needed later, so one per call is enough.
Node* InstantiatePrefab(Scene& scene, const std::string& prefab, Node* parent) {
    Engine* e = scene.GetEngine();
    std::string err;
    SceneLoader loader(e->Types(), e->Res());
    Node* n = loader.Instantiate(scene, prefab, parent, err);
    if (!n) Log::Write(err);
    return n;
}

}  // namespace engine
