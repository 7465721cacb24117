/*
 * Holds one tree of nodes and drives the behaviours in it through each frame. Trees come in
 * through Adopt, which attaches them and wakes them once the scene is live. RegisterLive puts a
 * behaviour in the live list and in the start queue; RunStarts empties that queue, and the update
 * passes call only behaviours that have started. Destruction is queued and carried out in
 * EndOfFrame, while Unregister only blanks a slot in the live list, which Compact closes when no
 * pass is running.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Registry.h"

namespace engine {

// Each leading ".." climbs one parent before the rest is looked up: "../../a" climbs twice and
// then finds "a" below the grandparent. A path of dots alone gives the node reached.
Node* ResolveNodePath(Scene& scene, Node* from, std::string_view path) {
    if (path.starts_with("./")) return from ? from->Find(path.substr(2)) : nullptr;
    if (path == ".") return from;
    Node* base = from;
    bool relative = false;
    while (path.starts_with("..")) {
        relative = true;
        base = base ? base->Parent() : nullptr;
        path.remove_prefix(2);
        if (path.starts_with("/")) path.remove_prefix(1);
        // Climbing past the top, or from a null node, ends here rather than falling through to the
        // search of the whole scene.
        if (!base) return nullptr;
    }
    if (relative) return path.empty() ? base : base->Find(path);
    return scene.Find(path);
}

Scene::Scene(Engine* engine, std::string name) : engine_(engine), name_(std::move(name)) {
    root_ = std::make_shared<Node>("");
    root_->MarkSceneRoot();
    root_->SetSceneRecursive(this);
}

Scene::~Scene() {
    // Destroy handlers run first, while the systems they may use still exist. The order list goes
    // before the map because it holds plain pointers to what the map owns.
    Shutdown();
    systemOrder_.clear();
    systems_.clear();
}

// "Canvas/str" splits into "Canvas" and "str". A "Canvas" without a "str" below it does not end
// the search: the walk goes on through its children and the nodes after it.
Node* Scene::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    const size_t slash = nameOrPath.find('/');
    const std::string_view first = nameOrPath.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    // Depth-first in tree order: the first node whose name matches and under which the rest of the path is.
    std::vector<const Node*> stack;
    // Pushed last to first, so that the first child is popped first and the walk keeps tree order.
    for (auto it = root_->Children().rbegin(); it != root_->Children().rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (!n->IsDestroyed() && n->name == first) {
            if (rest.empty()) return const_cast<Node*>(n);
            if (Node* hit = n->Find(rest)) return hit;
        }
        const auto& ch = n->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    }
    return nullptr;
}

std::vector<Node*> Scene::FindAllWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<Node*> out;
    std::vector<Node*> stack;
    for (auto it = root_->Children().rbegin(); it != root_->Children().rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Skipping before the children are pushed leaves out the whole subtree, so testing the
        // node's own flag is enough to honour inactive ancestors.
        if (!includeInactive && !n->ActiveSelf()) continue;
        if (n->tag == tag && !n->IsDestroyed()) out.push_back(n);
        const auto& ch = n->Children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

Node* Scene::FindWithTag(std::string_view tag) const {
    auto all = FindAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

Node* Scene::CreateNode(std::string name, Node* parent) {
    return Adopt(std::make_shared<Node>(std::move(name)), parent);
}

Node* Scene::Adopt(std::shared_ptr<Node> tree, Node* parent, int index, bool wake) {
    Node* p = parent ? parent : root_.get();
    // Taken before the move empties `tree`. Attaching comes before waking because Wake asks
    // whether the tree is active in its hierarchy, which depends on the parent.
    Node* raw = tree.get();
    p->AttachChild(std::move(tree), index);
    raw->SetSceneRecursive(this);
    if (wake) Wake(raw);
    return raw;
}

void Scene::Wake(Node* tree) {
    // Before the scene is live this does nothing; Activate wakes such trees later.
    if (live_ && tree->ActiveInHierarchy()) tree->ActivateComponents(true);
}

namespace {
// Builds a detached copy, leaving out removed components and destroyed children. A component that
// can't be cloned is logged and sets `ok` to false, but the rest is still copied.
std::shared_ptr<Node> CloneTree(const Node& src, const Registry& reg, bool& ok) {
    auto n = std::make_shared<Node>(src.name);
    n->tag = src.tag;
    n->layer = src.layer;
    n->SetActiveSilently(src.ActiveSelf());
    n->SetLocalPosition(src.LocalPosition());
    n->SetLocalRotation(src.LocalRotation());
    n->SetLocalScale(src.LocalScale());
    for (const auto& c : src.Components()) {
        if (c->IsRemoved()) continue;
        // A component that carries no type record is looked up by its dynamic type; the copy is
        // then given the record directly.
        const TypeInfo* t = c->Type() ? c->Type() : reg.Find(std::type_index(typeid(*c)));
        if (!t || !t->clone) {
            Log::Line("err: can't copy component ", t ? t->name : std::string(typeid(*c).name()), " on ",
                      src.Path());
            ok = false;
            continue;
        }
        auto copy = t->clone(*c);
        copy->SetType(t);
        n->AddComponent(std::move(copy));
    }
    for (const auto& ch : src.Children())
        if (!ch->IsDestroyed()) n->AttachChild(CloneTree(*ch, reg, ok));
    return n;
}
}  // namespace

Node* Scene::Instantiate(const Node& source, Node* parent) {
    bool ok = true;
    auto tree = CloneTree(source, engine_->Types(), ok);
    // The copy is complete before it is attached, so even a copy placed under its own source is
    // not met by the cloning walk.
    Node* p = parent ? parent : (source.RawParent() ? source.RawParent() : root_.get());
    return Adopt(std::move(tree), p);
}

void Scene::Activate() {
    if (live_) return;
    // Set before anything wakes, so that nodes adopted by a waking handler are woken too.
    live_ = true;
    // A copy of the list, since handlers may add or remove top-level nodes; the parent check below
    // passes over those that have left the root meanwhile.
    auto tops = root_->Children();
    for (auto& n : tops)
        if (n->RawParent() == root_.get() && n->ActiveSelf()) n->ActivateComponents(true);
}

void Scene::RegisterLive(Behaviour* b) {
    if (b->liveIndex >= 0) return;
    // The index lets UnregisterLive find the slot without a search; -1 means not listed.
    b->liveIndex = static_cast<int>(live_list_.size());
    live_list_.push_back(b);
    if (!b->Started()) pendingStart_.push_back(b);
}

void Scene::UnregisterLive(Behaviour* b) {
    if (b->liveIndex < 0) return;
    // Blanked, not erased, so that the other indices and a running pass stay correct.
    live_list_[static_cast<size_t>(b->liveIndex)] = nullptr;
    b->liveIndex = -1;
    needsCompact_ = true;
    std::replace(pendingStart_.begin(), pendingStart_.end(), b, static_cast<Behaviour*>(nullptr));
}

void Scene::Compact() {
    // Passes walk the list by index, so closing gaps must wait for them. Afterwards [a, null, c]
    // is [a, c], and c's index goes from 2 to 1.
    if (!needsCompact_ || iterating_) return;
    std::erase(live_list_, nullptr);
    for (size_t i = 0; i < live_list_.size(); ++i) live_list_[i]->liveIndex = static_cast<int>(i);
    needsCompact_ = false;
}

void Scene::RunStarts() {
    // Starts may wake further behaviours; they start in the same pass.
    while (!pendingStart_.empty()) {
        // Taken out of the member first, because a Start that wakes others appends to the queue.
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (Behaviour* b : batch) {
            if (!b || b->Started() || !b->IsLive()) continue;
            // Marked before the call, so that a behaviour registered again from within its own
            // Start is not queued twice.
            b->MarkStarted();
            b->Start();
        }
    }
}

template <class Fn>
void Scene::ForEachLive(Fn&& fn) {
    // A count, not a flag: passes may nest, and only the outermost may compact.
    ++iterating_;
    const size_t n = live_list_.size();  // behaviours woken meanwhile wait for their start
    for (size_t i = 0; i < n; ++i) {
        // Read afresh each turn, as a handler may blank a slot or make the vector reallocate.
        Behaviour* b = live_list_[i];
        if (b && b->Started()) fn(*b);
    }
    --iterating_;
    Compact();
}

void Scene::FixedUpdate(float dt) {
    ForEachLive([](Behaviour& b) { b.FixedUpdate(); });
    // By index: a system's handlers may bring a new system to life.
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FixedStep(*this, dt);
}

void Scene::Update() {
    ForEachLive([](Behaviour& b) { b.Update(); });
}

void Scene::LateUpdate() {
    ForEachLive([](Behaviour& b) { b.LateUpdate(); });
}

void Scene::LateFrame() {
    for (size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->LateFrame(*this);
}

void Scene::BroadcastFocus(bool focused) {
    ForEachLive([focused](Behaviour& b) { b.OnAppFocus(focused); });
}

void Scene::QueueDestroy(Node* n) {
    destroyQueue_.push_back(NodeRef(n));
}

void Scene::QueueComponentRemoval(Component* c) {
    removeQueue_.push_back(c->weak_from_this());
}

void Scene::EndOfFrame() {
    // Destroy handlers may destroy more; keep going until the queues are empty.
    while (!destroyQueue_.empty() || !removeQueue_.empty()) {
        auto removals = std::move(removeQueue_);
        removeQueue_.clear();
        for (auto& w : removals) {
            auto c = w.lock();
            // The lock keeps the component alive through both calls below; one already freed or
            // without a node is passed over.
            if (!c || !c->node()) continue;
            c->DestroyNow();
            c->node()->EraseComponent(c.get());
        }
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : queue) {
            Node* n = ref.Get();
            // A node queued twice has lost its parent by the second time, and is skipped.
            if (!n || !n->RawParent()) continue;
            n->DestroyImmediateComponents();
            auto keep = n->DetachFromParent();  // freed as `keep` goes, unless a handler holds it
        }
    }
    Compact();
}

void Scene::Shutdown() {
    // SceneManager calls this and the destructor calls it again; only the first call does the
    // work.
    if (shuttingDown_) return;
    shuttingDown_ = true;
    // Nothing starts any more; and each behaviour that goes would otherwise be looked for in the list.
    pendingStart_.clear();
    auto tops = root_->Children();
    for (auto& n : tops) n->DestroyImmediateComponents();
    root_->DetachChildren();
    // Whatever the handlers queued just now is dropped, since the whole tree is gone.
    destroyQueue_.clear();
    removeQueue_.clear();
    live_list_.clear();
    pendingStart_.clear();
    live_ = false;
}

}  // namespace engine
