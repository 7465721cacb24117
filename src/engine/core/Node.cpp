/*
 * Keeps the node tree: parents own their children, and a child points back at its parent without
 * owning it. Only local transforms are stored, and world values are worked out by walking up on
 * each call. The scene's root is a real parent for ownership and activity, but Parent() hides it
 * and the transforms leave it out. Activity changes are passed down to components, whose handlers
 * may change the tree, so those walks use copies.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

NodeRef::NodeRef(Node* n) {
    if (n) {
        weak_ = n->weak_from_this();
        // A node that no shared_ptr owns cannot be tracked, so the reference stays null rather
        // than risk dangling.
        raw_ = weak_.expired() ? nullptr : n;
    }
}

Node::Node(std::string n) : name(std::move(n)) {}

Node::~Node() = default;

bool Node::ActiveInHierarchy() const {
    // Follows parent_ rather than Parent(), so the scene root's own flag counts too.
    for (const Node* n = this; n; n = n->parent_)
        if (!n->activeSelf_) return false;
    return true;
}

void Node::Touch() {
    // Only this node's version rises, although its descendants move in the world with it.
    ++transformVersion_;
    if (scene_) scene_->TransformsChanged();
}

void Node::TreeChanged() const {
    if (scene_) scene_->TreeChanged();
}

// Changes the flag without waking or stopping any component; whoever calls it has to see to that.
void Node::SetActiveSilently(bool a) {
    activeSelf_ = a;
    TreeChanged();
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive ancestor the flag is stored but nothing changes in effect, so the
    // components are not told.
    const bool parentActive = !parent_ || parent_->ActiveInHierarchy();
    // Must be set before the components are told, because Activate checks ActiveInHierarchy.
    activeSelf_ = active;
    TreeChanged();
    if (parentActive && scene_ && scene_->IsLive()) ActivateComponents(active);
}

void Node::ActivateComponents(bool active, bool root) {
    // Below the node that changed, only the parts whose own flag is on change state.
    if (!root && !activeSelf_) return;
    // Copy: handlers may add components or children while we walk.
    auto comps = components_;
    for (auto& c : comps) {
        if (c->IsRemoved()) continue;
        if (active)
            c->Activate();
        else
            c->Deactivate(true);
        // A handler may have switched us off again; stop spreading the old news.
        if (active && !ActiveInHierarchy()) return;
    }
    auto kids = children_;
    for (auto& ch : kids) {
        // A handler may have moved this child elsewhere; SetParent has then dealt with its
        // activity.
        if (ch->parent_ != this) continue;
        ch->ActivateComponents(active, false);
    }
}

Node* Node::Parent() const {
    return (parent_ && parent_->isSceneRoot_) ? nullptr : parent_;
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// Takes the first live match at each level and does not go back: if two children are named "a" and
// only the second holds "b", "a/b" finds nothing. An empty path gives null, not this node.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& ch : cur->children_)
            if (ch->name == part && !ch->destroyed_) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(cur == this ? nullptr : cur);
}

// Does not unlink the child from an earlier parent or update its scene; SetParent does both around
// this call. An index out of range, such as the -1 for "last", appends.
void Node::AttachChild(std::shared_ptr<Node> child, int index) {
    TreeChanged();
    child->parent_ = this;
    if (index < 0 || index >= ChildCount())
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
}

std::shared_ptr<Node> Node::DetachFromParent() {
    if (!parent_) return shared_from_this();
    TreeChanged();
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](const auto& p) { return p.get() == this; });
    std::shared_ptr<Node> self;
    if (it != sib.end()) {
        // Taken before the erase, which may drop the last other owner and would then destroy this
        // node in the middle of its own method.
        self = *it;
        sib.erase(it);
    }
    parent_ = nullptr;
    return self;
}

// Cuts only the parent links. The children keep their scene pointer and get no activity change,
// and the caller now owns them.
std::vector<std::shared_ptr<Node>> Node::DetachChildren() {
    std::vector<std::shared_ptr<Node>> kids = std::move(children_);
    children_.clear();
    for (auto& ch : kids) ch->parent_ = nullptr;
    return kids;
}

void Node::SetSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& ch : children_) ch->SetSceneRecursive(s);
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (isSceneRoot_) return;
    Node* target = parent;
    if (!target && scene_) target = scene_->Root();
    // A tree outside any scene has no top level to move to.
    if (!target || target == parent_ || target == this || target->IsChildOf(this)) return;

    // The world values have to be read while the old parent is still attached.
    const Vec3 wp = Position();
    const float wr = Rotation();
    const Vec2 ws = LossyScale();
    const bool wasActive = ActiveInHierarchy();

    std::shared_ptr<Node> self = DetachFromParent();
    target->AttachChild(self);
    if (target->scene_ != scene_) SetSceneRecursive(target->scene_);

    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vec2 ps = parent_ ? parent_->LossyScale() : Vec2{1, 1};
        // Divides the new parent's scale out: world scale 2 under a parent of scale 4 needs a
        // local 0.5. With a parent scale of 0 no local value would do, so the world scale is
        // stored as it is.
        localScale_ = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y};
        Touch();
    }
    const bool nowActive = ActiveInHierarchy();
    // Handlers run only if the move changed the effective activity; going from one active parent
    // to another is silent.
    if (wasActive != nowActive && scene_ && scene_->IsLive()) ActivateComponents(nowActive);
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    Node* p = parent_;
    auto self = DetachFromParent();
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C,
    // and moving it to 2 puts it last.
    p->AttachChild(std::move(self), index);
}

// A node is not its own child. SetParent relies on this walk to refuse a move that would close a
// loop.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

std::string Node::Path() const {
    std::string p = name;
    for (const Node* n = Parent(); n; n = n->Parent()) p = n->name + "/" + p;
    return p;
}

void Node::SetLocalPosition(Vec3 p) {
    localPos_ = p;
    Touch();
}

void Node::SetLocalRotation(float deg) {
    localRot_ = deg;
    Touch();
}

void Node::SetLocalScale(Vec2 s) {
    localScale_ = s;
    Touch();
}

Affine Node::LocalToWorld() const {
    Affine m = LocalMatrix();
    // Each ancestor goes on the left, nearest first, so the node's own transform is applied before
    // its parents'.
    for (const Node* n = parent_; n && !n->isSceneRoot_; n = n->parent_) m = n->LocalMatrix() * m;
    return m;
}

Vec3 Node::Position() const {
    Vec2 xy =
        parent_ && !parent_->isSceneRoot_ ? parent_->LocalToWorld().Apply(localPos_.xy()) : localPos_.xy();
    float z = localPos_.z;
    // Depth is a plain sum that no scale or rotation touches: z 2 under a parent at z 1 is 3.
    for (const Node* n = Parent(); n; n = n->Parent()) z += n->localPos_.z;
    return {xy, z};
}

void Node::SetPosition(Vec3 p) {
    Node* par = Parent();
    if (!par) {
        localPos_ = p;
    } else {
        // If the parent's matrix cannot be inverted, Inverse gives the identity and the world x
        // and y are stored as local ones.
        Vec2 local = par->LocalToWorld().Inverse().Apply(p.xy());
        localPos_ = {local, p.z - par->Position().z};
    }
    Touch();
}

float Node::Rotation() const {
    float r = localRot_;
    for (const Node* n = Parent(); n; n = n->Parent()) r += n->localRot_;
    return Wrap360(r);
}

void Node::SetRotation(float deg) {
    float parentRot = 0;
    for (const Node* n = Parent(); n; n = n->Parent()) parentRot += n->localRot_;
    // Stored unwrapped: 10 degrees under a parent at 300 is kept as -290, and Rotation() adds up
    // to 10 again.
    localRot_ = deg - parentRot;
    Touch();
}

// Multiplies the scales axis by axis and ignores rotation, so it is not exact for a turned node
// under an unevenly scaled parent.
Vec2 Node::LossyScale() const {
    Vec2 s = localScale_;
    for (const Node* n = Parent(); n; n = n->Parent()) s = {s.x * n->localScale_.x, s.y * n->localScale_.y};
    return s;
}

void Node::Translate(Vec2 delta, Space space) {
    if (space == Space::World) {
        Vec3 p = Position();
        SetPosition(Vec3{p.x + delta.x, p.y + delta.y, p.z});
        return;
    }
    // Along our own axes: the rotation turns the step; scale does not stretch it.
    const float r = Rotation() * kDeg2Rad;
    // A step of (1, 0) on a node turned by 90 degrees becomes (0, 1) in the world.
    const Vec2 world{delta.x * std::cos(r) - delta.y * std::sin(r),
                     delta.x * std::sin(r) + delta.y * std::cos(r)};
    Translate(world, Space::World);
}

Component* Node::AddComponent(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    // Attached before activation, so that Awake can already reach the node. On an inactive node
    // Awake waits until the node is first activated.
    raw->Attach(this);
    components_.push_back(std::move(c));
    TreeChanged();
    if (scene_ && scene_->IsLive() && ActiveInHierarchy()) raw->Activate();
    return raw;
}

void Node::Destroy() {
    if (destroyed_) return;
    // Only marks and queues: the node stays in the tree for now, but Find already passes over it.
    destroyed_ = true;
    TreeChanged();
    if (scene_) scene_->QueueDestroy(this);
}

// Just drops the node's ownership; no handler runs from here.
void Node::EraseComponent(const Component* c) {
    std::erase_if(components_, [c](const auto& p) { return p.get() == c; });
    TreeChanged();
}

void Node::DestroyImmediateComponents() {
    // Children first, so that a parent's destroy handler still sees itself whole.
    auto kids = children_;
    for (auto& ch : kids) ch->DestroyImmediateComponents();
    // The copy keeps each component alive while its handlers run, even if one of them erases it
    // from the node.
    auto comps = components_;
    for (auto& c : comps) c->DestroyNow();
}

}  // namespace engine
