/*
 * Keeps a scroll offset in _motion and nodes for only those rows that the view crosses. Input, new
 * rows and the late update lead to Arrange, which looks the rows up in _sizes, takes back the
 * nodes that left, reuses or clones nodes for the newcomers, and places all of them against the
 * offset. _shown holds the rows in index order; _spare holds switched-off nodes, one stack for
 * each pattern. OnBuilt has to come before the first rows, since it gives _spare its stacks.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace ostrabay {

REGISTER_COMPONENT(RecyclingList);

void RecyclingList::OnBuilt() {
    for (const Ref<Node>& pattern : _patterns)
        pattern->SetActive(false);
    _spare.resize(_patterns.size());
    // The bar's value is a share of the room left to scroll: 0.5 with a content of 1000 and a view
    // of 200 gives the offset 400.
    if (Scrollbar* bar = _scrollbar.get())
        bar->onValueChanged.Add(
            this, [this](float value) { SetOffset(value * std::max(0.0, contentLength() - viewLength())); });
}

void RecyclingList::OnDisable() {
    _motion.JumpTo(_motion.offset());
}

void RecyclingList::SetRows(int count, const std::function<float(int)>& sizeOf, std::function<int(int)> kindOf) {
    // Each size is stored with the gap that follows it, so the sum of the sizes before a row is
    // its start. contentLength, ScrollTo and Arrange take the gap off again.
    _sizes.Reset(count, [&](int index) { return sizeOf(index) + _gap; });
    _kindOf = std::move(kindOf);
    // Indices may now stand for other data, so no node is kept and each row in view is bound anew.
    for (Shown& shown : _shown)
        Recycle(shown);
    _shown.clear();
    _motion.SetRange(0, std::max(0.0, contentLength() - viewLength()));
    Arrange();
}

void RecyclingList::SetRowSize(int index, float size) {
    if (index < 0 || index >= rowCount())
        return;
    _sizes.Set(index, size + _gap);
    // Makes Arrange take back and bind all rows in view again, not just this one.
    _isStale = true;
    Arrange();
}

void RecyclingList::RefreshRows() {
    for (Shown& shown : _shown)
        if (Node* row = shown.node.get())
            onBind(*row, shown.index);
}

void RecyclingList::SetOffset(double offset) {
    _motion.SetRange(0, std::max(0.0, contentLength() - viewLength()));
    _motion.JumpTo(offset);
    Arrange();
}

double RecyclingList::contentLength() const {
    // The last row has no gap after it: rows of 50 and 70 with a gap of 10 are stored as 60 and
    // 80, and 140 less 10 gives 130.
    const double rows = rowCount() > 0 ? _sizes.total() - _gap : 0;
    return _paddingStart + rows + _paddingEnd;
}

double RecyclingList::RowStart(int index) const {
    return _paddingStart + _sizes.Before(index);
}

void RecyclingList::ScrollTo(int index, float align) {
    if (rowCount() == 0)
        return;
    index = std::clamp(index, 0, rowCount() - 1);
    const double rowSize = _sizes.height(index) - _gap;
    // For a row at 500 that is 50 long in a view of 200, `align` 0 gives the offset 500 and 1
    // gives 350, where the row ends with the view.
    SetOffset(RowStart(index) - align * (viewLength() - rowSize));
}

Node* RecyclingList::NodeOf(int index) const {
    const auto found = std::ranges::find(_shown, index, &Shown::index);
    return found == _shown.end() ? nullptr : found->node.get();
}

std::pair<int, int> RecyclingList::shownRange() const {
    if (_shown.empty())
        return {0, -1};
    // A last index below the first makes a loop over the range run no times.
    return {_shown.front().index, _shown.back().index};
}

double RecyclingList::viewLength() const {
    return node().RequireComponent<RectTransform>().size()[along()];
}

float RecyclingList::PixelsPerUnit() const {
    const Canvas* canvas = Canvas::Of(node());
    return canvas ? canvas->scaleFactor() * node().worldScale()[along()] / canvas->unitScale() : 1;
}

Node& RecyclingList::Take(int kind) {
    std::vector<Ref<Node>>& spare = _spare[kind];
    // References that no longer yield a node are dropped on the way to one that does.
    while (!spare.empty()) {
        Ref<Node> row = spare.back();
        spare.pop_back();
        if (Node* node = row.get()) {
            node->SetActive(true);
            return *node;
        }
    }
    // Cloned inactive and switched on only after its rectangle is set, so it never goes live with
    // the pattern's anchors.
    Node& row = Clone(*_patterns[kind], &node(), StartAs::Inactive);
    // A row hangs from the view's top left corner and spans the view across, but for the lane.
    RectTransform& rect = row.RequireComponent<RectTransform>();
    const int across = 1 - along();
    // A list that runs down gets the anchors (0, 1) and (1, 1), the view's top edge; a strip gets
    // (0, 0) and (0, 1), its left edge.
    Vec2 anchorMin{0, 1}, anchorMax{0, 1}, position = rect.anchoredPosition(), size = rect.sizeDelta();
    anchorMin[across] = 0;
    anchorMax[across] = 1;
    position[across] = 0;
    size[across] = -_lane;
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    row.SetActive(true);
    return row;
}

void RecyclingList::Recycle(Shown& shown) {
    if (Node* row = shown.node.get()) {
        row->SetActive(false);
        _spare[shown.kind].push_back(shown.node);
    }
}

void RecyclingList::KeepShownInOrder() {
    const auto isInOrder =
        std::ranges::is_sorted(_shown, {}, [](const Shown& shown) { return shown.node->siblingIndex(); });
    if (isInOrder)
        return;
    // The shown rows take the places among the children that they hold now, first row first; the other children keep
    // theirs. All go to the end in row order, and each then goes back to its place, so none shifts another past it.
    std::vector<int> places;
    for (const Shown& shown : _shown)
        places.push_back(shown.node->siblingIndex());
    // Rows that hold the places 5, 2 and 3 end up at 2, 3 and 5.
    std::ranges::sort(places);
    for (const Shown& shown : _shown)
        shown.node->SetAsLastSibling();
    for (size_t i = 0; i < _shown.size(); ++i)
        _shown[i].node->SetSiblingIndex(places[i]);
}

void RecyclingList::Arrange() {
    if (_patterns.empty())
        return;
    // OnLateUpdate compares against this to notice that the view has changed its length.
    _arrangedViewLength = viewLength();
    const double start = _motion.offset();
    const double end = start + viewLength();
    int first = 0, last = -1;
    // With no rows, or with only padding in view, the last index stays below the first: all shown
    // nodes are taken back and none are made.
    if (rowCount() > 0 && end > _paddingStart && start < contentLength() - _paddingEnd) {
        // _sizes knows nothing of the padding, so it comes off before the lookup, held at 0 while
        // the view starts inside it.
        first = _sizes.RowAt(std::max(0.0, start - _paddingStart));
        last = _sizes.RowAt(std::max(0.0, end - _paddingStart));
    }

    // Rows that have left the view give their nodes back first, so that the new ones can reuse them.
    std::vector<Shown> kept;
    for (Shown& shown : _shown)
        if (shown.index >= first && shown.index <= last && !_isStale && shown.node)
            kept.push_back(shown);
        else
            Recycle(shown);
    _isStale = false;

    std::vector<Shown> shownNow;
    for (int index = first; index <= last; ++index) {
        const auto found = std::ranges::find(kept, index, &Shown::index);
        // A kind out of range takes the nearest pattern: of three, 7 becomes 2 and -1 becomes 0.
        const int kind = _kindOf ? std::clamp(_kindOf(index), 0, static_cast<int>(_patterns.size()) - 1) : 0;
        Shown shown = found != kept.end() ? *found : Shown{index, kind, Ref<Node>(&Take(kind))};
        // Down the list y falls from the top; across it x grows from the left.
        RectTransform& rect = shown.node->RequireComponent<RectTransform>();
        Vec2 position = rect.anchoredPosition(), size = rect.sizeDelta();
        // Subtracted as doubles and narrowed only afterwards: around 20,000,000 a float moves in
        // steps of 2, while the distance from the view's start stays small.
        const double from = RowStart(index) - start;
        position[along()] = static_cast<float>(_axis == Axis::Vertical ? -from : from);
        size[along()] = _sizes.height(index) - _gap;
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        // A row that was kept is moved and sized but not bound again; a new one is bound once its
        // place and size are set.
        if (found == kept.end())
            onBind(*shown.node, index);
        shownNow.push_back(shown);
    }
    _shown = std::move(shownNow);
    KeepShownInOrder();

    if (Scrollbar* bar = _scrollbar.get()) {
        // With a content of 1000, a view of 200 and an offset of 400, the bar gets the size 0.2
        // and the value 0.5. When everything fits, the value is 0.
        const double room = contentLength() - viewLength();
        bar->SetSize(contentLength() > 0 ? static_cast<float>(std::min(1.0, viewLength() / contentLength())) : 1);
        bar->SetValue(room > 0 ? static_cast<float>(start / room) : 0);
    }
}

void RecyclingList::OnBeginDrag(const PointerEvent&) {
    _motion.BeginDrag();
    _lastDragTime = Time::preciseUnscaledTime();
}

void RecyclingList::OnDrag(const PointerEvent& event) {
    const double now = Time::preciseUnscaledTime();
    // A finger moving up a list, or to the left along a strip, moves it on.
    const float delta = _axis == Axis::Vertical ? event.delta.y : -event.delta.x;
    // Moves that arrive 2 ms apart in a frame of 16 ms count as 16 ms, so a tiny interval does not
    // pass for great speed.
    _motion.Drag(delta / PixelsPerUnit(), std::max(now - _lastDragTime, double{Time::unscaledDeltaTime()}));
    _lastDragTime = now;
    Arrange();
}

void RecyclingList::OnEndDrag(const PointerEvent&) {
    _motion.EndDrag();
}

void RecyclingList::OnScroll(const PointerEvent& event) {
    _motion.Nudge(-event.wheel * ScrollView::WheelStep);
    Arrange();
}

void RecyclingList::OnLateUpdate() {
    _motion.SetRange(0, std::max(0.0, contentLength() - viewLength()));
    // Step stands first in the condition so that it runs on every call, whatever the other two
    // say; a list at rest is not arranged again.
    if (_motion.Step(Time::unscaledDeltaTime()) || _isStale || viewLength() != _arrangedViewLength)
        Arrange();
}

} // namespace ostrabay
