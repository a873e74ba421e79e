/*
 * Collects nodes whose layout is out of date, lays them out in one pass, and answers what size a
 * node would like. `MarkDirty` climbs from a changed node to the outermost group affected and
 * queues it; the queue's `Tick` leads to `RebuildDirty`, which runs `LayOut` down the subtree of
 * each root that still exists. They share `isRebuilding`: while it is set, changes made by the
 * pass itself queue nothing.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Ref.h"
#include "engine/core/Shared.h"
#include "engine/core/System.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SizeFitter.h"

#include <algorithm>
#include <vector>

namespace ostrabay {
namespace {

template <class T>
T* Enabled(const Node& node) {
    T* component = node.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

bool IsLaidOut(const Node& node) {
    return Enabled<LayoutGroup>(node) || Enabled<SizeFitter>(node);
}

// Lays out the dirty roots late in every frame, after the game has changed what it will.
class LayoutQueue : public System {
public:
    LayoutQueue() : System(Phase::Layout) {}

    void Add(Node& root) {
        if (std::ranges::find(_roots, root.objectId(), &Ref<Node>::id) == _roots.end())
            _roots.emplace_back(&root);
    }

    void Tick() override { Layout::RebuildDirty(); }

    std::vector<Ref<Node>> Take() { return std::exchange(_roots, {}); }

    bool isRebuilding = false;

private:
    std::vector<Ref<Node>> _roots;
};

void LayOut(Node& node) {
    if (!node.activeInHierarchy() || !node.GetComponent<RectTransform>())
        return;
    // The fitter runs before the group, because the group arranges its children inside the size
    // the fitter leaves. The children follow last, once this node has set their sizes.
    if (SizeFitter* fitter = Enabled<SizeFitter>(node))
        fitter->Fit();
    if (LayoutGroup* group = Enabled<LayoutGroup>(node))
        group->Arrange();
    for (Node* child : node.ChildrenCopy())
        LayOut(*child);
}

} // namespace

namespace Layout {

void MarkDirty(Node& node) {
    LayoutQueue& queue = Shared<LayoutQueue>();
    if (queue.isRebuilding || node.isBeingDestroyed())
        return;
    // A group is laid out again when a child changes, and its own parent group when its size may have changed.
    Node* root = IsLaidOut(node) ? &node : nullptr;
    // The climb ends at the first parent without an enabled group. For a text in a row, in a
    // column, in a plain panel, the column is queued.
    for (Node* parent = node.parent(); parent && Enabled<LayoutGroup>(*parent); parent = parent->parent())
        root = parent;
    if (root)
        queue.Add(*root);
}

void Rebuild(Node& root) {
    LayoutQueue& queue = Shared<LayoutQueue>();
    // Keeping the old value lets a nested `Rebuild` leave the flag set for the outer one.
    const bool wasRebuilding = std::exchange(queue.isRebuilding, true);
    try {
        LayOut(root);
    } catch (...) {
        queue.isRebuilding = wasRebuilding;
        throw;
    }
    queue.isRebuilding = wasRebuilding;
}

void RebuildDirty() {
    for (const Ref<Node>& root : Shared<LayoutQueue>().Take())
        if (Node* node = root.get())
            Rebuild(*node);
}

Vec2 PreferredSize(const Node& node, std::optional<float> width) {
    // Here -1 marks an axis as undecided. An element of 120 by -1 on a text asks the text for its
    // height at width 120, and the result is 120 by that height.
    Vec2 size{-1, -1};
    if (const LayoutElement* element = Enabled<LayoutElement>(node))
        size = element->preferredSize();
    if (size.x >= 0 && size.y >= 0)
        return size;
    Vec2 fallback{0, 0};
    if (const auto* group = Enabled<LayoutGroup>(node))
        fallback = group->PreferredSize(width);
    else if (const auto* provider = node.GetComponent<LayoutProvider>())
        fallback = provider->PreferredSize(size.x >= 0 ? std::optional<float>(size.x) : width);
    else if (const auto* rect = node.GetComponent<RectTransform>())
        fallback = rect->size();
    return {size.x >= 0 ? size.x : fallback.x, size.y >= 0 ? size.y : fallback.y};
}

Vec2 FlexibleSize(const Node& node) {
    const LayoutElement* element = Enabled<LayoutElement>(node);
    return element ? element->flexible() : Vec2(0, 0);
}

bool Ignores(const Node& node) {
    const LayoutElement* element = Enabled<LayoutElement>(node);
    return element && element->ignoreLayout();
}

} // namespace Layout
} // namespace ostrabay
