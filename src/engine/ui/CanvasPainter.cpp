/*
 * Flattens the enabled canvases into one list of items, bottom first, which Paint draws in order.
 * Collect starts with one pending layer for each canvas and takes the lowest each time;
 * Walk::Visit goes depth first through that layer, appends its graphics and queues subtrees that
 * have their own sorting order. Clip, alpha, grey and blocking are passed by value, so a change
 * reaches a node's children but not its siblings.
 */
#include "engine/ui/CanvasPainter.h"

#include "engine/core/Shared.h"
#include "engine/draw/DrawListRenderer.h"
#include "engine/draw/FrameComposer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingOverride.h"

#include <algorithm>

namespace ostrabay {
namespace {

template <class T>
const T* Enabled(const Node& node) {
    const T* component = node.GetComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

} // namespace

bool CanvasItem::Covers(Vec2 pixel) const {
    if (state.clip && !state.clip->Contains(pixel))
        return false;
    // A transform with a zero determinant, as from a scale of 0, has no inverse, so its graphic
    // counts as not hit.
    return state.transform.determinant() != 0 && graphic->Contains(state.transform.Inverse().Apply(pixel));
}

// A tree to paint at one order: a canvas, or a subtree lifted out of one.
struct CanvasPainter::Layer {
    int order = 0;
    // Breaks ties between equal orders: the layer queued first is painted first.
    int sequence = 0;
    const Node* root = nullptr;
    Affine2 screenFromWorld;
    float alpha = 1;
    bool grey = false;
    bool blocksRaycasts = true;
};

struct CanvasPainter::Walk {
    std::vector<CanvasItem>& items;
    std::vector<Layer>& pending;
    int& sequence;

    void Visit(const Node& node, const Layer& layer, std::optional<Rect> clip, float alpha, bool grey, bool blocks,
               bool isRoot) {
        if (!node.activeInHierarchy())
            return;
        // A lifted node comes back as the root of its own layer. Without the isRoot test it would
        // be queued again on that visit, and Collect would never end.
        if (const auto* lifted = Enabled<SortingOverride>(node); lifted && !isRoot) {
            // Alpha, grey and blocking from above go along, but the clip does not, so masks above
            // leave the subtree whole. The node's own group is read when it is visited as a root,
            // so its alpha counts once.
            pending.push_back({lifted->order(), ++sequence, &node, layer.screenFromWorld, alpha, grey, blocks});
            return;
        }
        if (const auto* group = Enabled<CanvasGroup>(node)) {
            alpha *= group->alpha();
            blocks = blocks && group->blocksRaycasts();
        }
        if (const auto* button = Enabled<Button>(node); button && !button->interactable())
            grey = true;

        // A node without a RectTransform adds no items and no clip, but its children are still
        // visited.
        const auto* rect = node.GetComponent<RectTransform>();
        const Affine2 screen = rect ? layer.screenFromWorld * rect->worldAffine() : Affine2{};
        if (rect)
            for (const auto& component : node.components())
                if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->enabled())
                    items.push_back({graphic, {screen, clip, Color::White.WithAlpha(alpha), grey}, blocks});

        // This comes after the node's own graphics were added, so a mask cuts its children and not
        // itself. Nested masks narrow the clip to what they share.
        if (rect && Enabled<RectMask>(node)) {
            const Rect bounds = screen.Bounds(rect->rect());
            clip = clip ? clip->Intersection(bounds) : bounds;
        }
        for (const auto& child : node.children())
            Visit(*child, layer, clip, alpha, grey, blocks, false);
    }
};

CanvasPainter::CanvasPainter() {
    Shared<FrameComposer>().onDrawCanvas.Add(this, [this](const GlFramebuffer& frame) {
        _list.Clear();
        Paint(_list);
        Shared<DrawListRenderer>().Draw(_list, frame);
    });
}

void CanvasPainter::Add(Canvas& canvas) {
    if (std::ranges::find(_canvases, canvas.objectId(), &Ref<Canvas>::id) == _canvases.end())
        _canvases.emplace_back(&canvas);
}

void CanvasPainter::Remove(Canvas& canvas) {
    std::erase_if(_canvases, [&](const Ref<Canvas>& each) { return each.id() == canvas.objectId(); });
}

std::vector<Canvas*> CanvasPainter::canvases() const {
    std::vector<std::pair<Canvas*, size_t>> live;
    for (const Ref<Canvas>& each : _canvases)
        if (Canvas* canvas = each.get())
            live.emplace_back(canvas, live.size());
    // The sort is not stable, so the position in _canvases is the second key and keeps equal
    // orders in the order of enabling.
    std::ranges::sort(live, {}, [](const auto& entry) { return std::pair(entry.first->sortingOrder(), entry.second); });
    std::vector<Canvas*> sorted;
    for (const auto& entry : live)
        sorted.push_back(entry.first);
    return sorted;
}

std::vector<CanvasItem> CanvasPainter::Collect() const {
    std::vector<CanvasItem> items;
    std::vector<Layer> pending;
    int sequence = 0;
    for (const Canvas* canvas : canvases())
        pending.push_back({canvas->sortingOrder(), ++sequence, &canvas->node(), canvas->screenFromWorld()});
    Walk walk{items, pending, sequence};
    while (!pending.empty()) {
        // The lowest layer is looked up anew each time, because a visit can add more: a subtree of
        // order 5 inside canvas 0 is painted before canvas 10. One with an order below its own
        // canvas still comes after it, since it is found only while that canvas is walked.
        const auto next = std::ranges::min_element(pending, [](const Layer& a, const Layer& b) {
            return std::tie(a.order, a.sequence) < std::tie(b.order, b.sequence);
        });
        // Copied, because the erase removes the entry and Visit may grow the vector, which would
        // leave a reference dangling.
        const Layer layer = *next;
        pending.erase(next);
        walk.Visit(*layer.root, layer, std::nullopt, layer.alpha, layer.grey, layer.blocksRaycasts, true);
    }
    return items;
}

void CanvasPainter::Paint(DrawList& list) const {
    for (const CanvasItem& item : Collect())
        item.graphic->Draw(list, item.state);
}

} // namespace ostrabay
