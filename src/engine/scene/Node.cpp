/*
 * Keeps the tree's bookkeeping: who owns whom, which nodes are in effect active, and where they
 * stand in the world. A change to a child list is finished before the hooks hear of it, since a
 * hook may read or change the tree again. World transforms are worked out on demand: a change
 * marks the subtree stale, and the next reading recomputes a node after its parent. Destruction is
 * handed to Scene, which later deletes nodes through the same ownership lists.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

namespace ostrabay {

namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    // (6, 5, 4) divided by (2, 0, 4) gives (3, 0, 1), so a flattened axis brings no infinities
    // into a transform.
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

// Each item leaves the list before its destructor runs, so that the destructor may look at the list.
template <class T>
void DestroyLastFirst(std::vector<std::unique_ptr<T>>& items) {
    while (!items.empty()) {
        const std::unique_ptr<T> last = std::move(items.back());
        items.pop_back();
    }
}

} // namespace

Node& Node::Create(std::string name, Node* parent, bool active) {
    parent = parent ? parent : &Scene::active();
    Node& node = *parent->_children.emplace_back(new Node(std::move(name)));
    node._parent = parent;
    node._layer = parent->_layer;
    node._activeSelf = active;
    // Set directly: a new node has no components yet, so none of its own hooks are due.
    node._activeInHierarchy = active && parent->_activeInHierarchy;
    parent->NotifyChildrenChanged();
    return node;
}

Node::~Node() {
    Expire();
    for (const auto& component : _components)
        component->Expire();
    // Children go before the node's own components, whose destructors therefore find no children
    // left.
    DestroyLastFirst(_children);
    DestroyLastFirst(_components);
}

void Node::Destroy() {
    if (!std::exchange(_isDoomed, true))
        Scene::Get().DestroyLater(*this);
}

void Node::DestroyChildren() {
    for (const auto& each : _children)
        each->Destroy();
}

bool Node::isBeingDestroyed() const {
    return _isDoomed || (_parent && _parent->isBeingDestroyed());
}

std::string Node::path() const {
    return _parent ? _parent->path() + "/" + _name : _name;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    // The parent's components hear of the switch before the flags are refreshed: in
    // OnChildrenChanged this node's activeSelf is new, but its activeInHierarchy is still the old
    // one.
    if (_parent)
        _parent->NotifyChildrenChanged();
    RefreshActive();
}

// Hooks may switch nodes on and off again, so each component works out for itself what is due when its turn comes.
void Node::RefreshActive() {
    std::vector<Component*> parentsFirst, childrenFirst;
    UpdateActiveFlags(parentsFirst, childrenFirst);
    for (Component* component : childrenFirst)
        component->Create();
    for (Component* component : parentsFirst)
        component->SyncRunning();
}

// Gathers the components for RefreshActive to act on. For a node A with a child B, `parentsFirst`
// receives A's and then B's, while `childrenFirst` receives B's and then A's, without those
// already created.
void Node::UpdateActiveFlags(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst) {
    const bool active = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    // A node whose effective flag stays the same ends the descent, because its children depend on
    // that flag alone. A switched-off child under a parent being switched on is such a case.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components) {
        parentsFirst.push_back(component.get());
        if (!active)
            component->StopAllRoutines();
    }
    for (const auto& each : _children)
        each->UpdateActiveFlags(parentsFirst, childrenFirst);
    for (const auto& component : _components)
        if (!component->_isCreated)
            childrenFirst.push_back(component.get());
}

void Node::SetParent(Node* parent) {
    MoveUnder(parent, false);
}

void Node::SetParentKeepingWorld(Node* parent) {
    MoveUnder(parent, true);
}

void Node::MoveUnder(Node* parent, bool keepWorld) {
    parent = parent ? parent : &Scene::active();
    if (parent == _parent)
        return;
    // A scene has no parent to leave, and a node put below itself would form a ring cut off from
    // the tree.
    if (!_parent || parent->IsChildOf(*this))
        throw std::logic_error(path() + " cannot be moved under " + parent->path());

    // A copy, because `world()` returns a reference to the cache that the move makes stale.
    const WorldTransform before = world();
    Node* const former = _parent;
    parent->_children.push_back(Detach());
    _parent = parent;
    // Needed even if the local values stay as they are, since the setters mark nothing stale
    // unless a value changes.
    MarkWorldStale();
    if (keepWorld) {
        SetPosition(Vec3(before.matrix[3]));
        SetRotation(before.rotation);
        // A world scale of 6 under a parent scale of 2 becomes a local scale of 3.
        SetLocalScale(DivideOrZero(before.scale, parent->worldScale()));
    }

    former->NotifyChildrenChanged();
    parent->NotifyChildrenChanged();
    for (Component* component : GetComponentsInChildren<Component>(true))
        Guarded(typeid(*component), "OnParentChanged", [&] { component->OnParentChanged(); });
    // Comes last, so the hooks above still see the activeInHierarchy of the old place.
    RefreshActive();
}

// Needs a parent, and leaves `_parent` pointing at it: the caller must put the node into a list
// again or let it die.
std::unique_ptr<Node> Node::Detach() {
    const auto place = _parent->_children.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

void Node::NotifyChildrenChanged() {
    // Counts by index, as a hook may add components and make the list reallocate.
    for (size_t i = 0; i < _components.size(); ++i) {
        Component& component = *_components[i];
        Guarded(typeid(component), "OnChildrenChanged", [&] { component.OnChildrenChanged(); });
    }
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

std::vector<Node*> Node::ChildrenCopy() const {
    std::vector<Node*> copy;
    for (const auto& each : _children)
        copy.push_back(each.get());
    return copy;
}

// "a/b" looks for the child a and then for b inside it. The first child called a decides the
// result: a later namesake is not tried.
Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& each : _children)
        if (each->_name == path.substr(0, slash))
            return slash == path.npos ? each.get() : each->Find(path.substr(slash + 1));
    return nullptr;
}

// Goes depth first, so a match deep under the first child wins over a second child that bears the
// name itself.
Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& each : _children)
        if (Node* found = each->_name == name ? each.get() : each->FindDescendant(name))
            return found;
    return nullptr;
}

int Node::siblingIndex() const {
    if (!_parent)
        return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    index = std::clamp(index, 0, _parent->childCount() - 1);
    if (index == siblingIndex())
        return;
    // The index counts places after the removal: moving a to 2 in [a, b, c] leaves [b, c] and then
    // gives [b, c, a].
    std::unique_ptr<Node> self = Detach();
    _parent->_children.insert(_parent->_children.begin() + index, std::move(self));
    _parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Component& Node::AttachComponent(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The component is listed and knows its node before its hooks run, so that they can use both.
    attached._node = this;
    attached.Create();
    attached.SyncRunning();
    return attached;
}

void Node::ThrowMissingComponent(const std::type_info& type) const {
    throw NullRefError(path() + " has no " + TypeName(type));
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position)
        MarkWorldStale();
}

void Node::SetLocalRotation(Quat rotation) {
    if (std::exchange(_localRotation, rotation) != rotation)
        MarkWorldStale();
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale)
        MarkWorldStale();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::normalize(glm::conjugate(_parent->rotation()) * rotation) : rotation);
}

void Node::SetForward(Vec3 direction) {
    if (Math::Normalized(direction) != Vec3(0))
        SetRotation(Math::LookRotation(direction));
}

// Undoes the ancestors' transforms from the root down, then this node's offset, turn and scale.
// Under an untransformed parent, a node at (10, 0, 0) with scale 2 and no turn maps (14, 0, 0) to
// (2, 0, 0).
Vec3 Node::InverseTransformPoint(Vec3 point) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    return DivideOrZero(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Node::RefreshWorld() const {
    Mat4 local = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis)
        local[axis] *= _localScale[axis];
    local[3] = Vec4(_localPosition, 1);

    static const WorldTransform Identity;
    // Asking the parent refreshes it first where it is stale, so a fresh node has no stale
    // ancestor.
    const WorldTransform& above = _parent ? _parent->world() : Identity;
    _world = {above.matrix * local, above.rotation * _localRotation, above.scale * _localScale, _world.version + 1};
    _isWorldStale = false;
}

void Node::MarkWorldStale() {
    ++s_changeCount;
    // The walk may stop here because everything below a stale node is stale already; the count
    // above has grown all the same.
    if (std::exchange(_isWorldStale, true))
        return;
    for (const auto& each : _children)
        each->MarkWorldStale();
}

} // namespace ostrabay
