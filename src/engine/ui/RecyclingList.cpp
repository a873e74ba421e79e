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
    if (Scrollbar* bar = _scrollbar.get())
        bar->onValueChanged.Add(
            this, [this](float value) { SetOffset(value * std::max(0.0, contentHeight() - viewHeight())); });
}

void RecyclingList::OnDisable() {
    _motion.JumpTo(_motion.offset());
}

void RecyclingList::SetRows(int count, const std::function<float(int)>& heightOf, std::function<int(int)> kindOf) {
    _heights.Reset(count, [&](int index) { return heightOf(index) + _gap; });
    _kindOf = std::move(kindOf);
    for (Shown& shown : _shown)
        Recycle(shown);
    _shown.clear();
    _motion.SetRange(0, std::max(0.0, contentHeight() - viewHeight()));
    Arrange();
}

void RecyclingList::SetRowHeight(int index, float height) {
    if (index < 0 || index >= rowCount())
        return;
    _heights.Set(index, height + _gap);
    _isStale = true;
    Arrange();
}

void RecyclingList::RefreshRows() {
    for (Shown& shown : _shown)
        if (Node* row = shown.node.get())
            onBind(*row, shown.index);
}

void RecyclingList::SetOffset(double offset) {
    _motion.SetRange(0, std::max(0.0, contentHeight() - viewHeight()));
    _motion.JumpTo(offset);
    Arrange();
}

double RecyclingList::contentHeight() const {
    const double rows = rowCount() > 0 ? _heights.total() - _gap : 0;
    return _paddingTop + rows + _paddingBottom;
}

double RecyclingList::RowTop(int index) const {
    return _paddingTop + _heights.Before(index);
}

void RecyclingList::ScrollTo(int index, float align) {
    if (rowCount() == 0)
        return;
    index = std::clamp(index, 0, rowCount() - 1);
    const double rowHeight = _heights.height(index) - _gap;
    SetOffset(RowTop(index) - align * (viewHeight() - rowHeight));
}

Node* RecyclingList::NodeOf(int index) const {
    const auto found = std::ranges::find(_shown, index, &Shown::index);
    return found == _shown.end() ? nullptr : found->node.get();
}

std::pair<int, int> RecyclingList::shownRange() const {
    if (_shown.empty())
        return {0, -1};
    return {_shown.front().index, _shown.back().index};
}

double RecyclingList::viewHeight() const {
    return node().RequireComponent<RectTransform>().size().y;
}

float RecyclingList::PixelsPerUnit() const {
    const Canvas* canvas = Canvas::Of(node());
    return canvas ? canvas->scaleFactor() * node().worldScale().y / canvas->unitScale() : 1;
}

Node& RecyclingList::Take(int kind) {
    std::vector<Ref<Node>>& spare = _spare[kind];
    while (!spare.empty()) {
        Ref<Node> row = spare.back();
        spare.pop_back();
        if (Node* node = row.get()) {
            node->SetActive(true);
            return *node;
        }
    }
    Node& row = Clone(*_patterns[kind], &node(), StartAs::Inactive);
    RectTransform& rect = row.RequireComponent<RectTransform>();
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0, 1});
    rect.SetAnchoredPosition({0, rect.anchoredPosition().y});
    rect.SetSizeDelta({-_paddingRight, rect.sizeDelta().y});
    row.SetActive(true);
    return row;
}

void RecyclingList::Recycle(Shown& shown) {
    if (Node* row = shown.node.get()) {
        row->SetActive(false);
        _spare[shown.kind].push_back(shown.node);
    }
}

void RecyclingList::Arrange() {
    if (_patterns.empty())
        return;
    _arrangedViewHeight = viewHeight();
    const double top = _motion.offset();
    const double bottom = top + viewHeight();
    int first = 0, last = -1;
    if (rowCount() > 0 && bottom > _paddingTop && top < contentHeight() - _paddingBottom) {
        first = _heights.RowAt(std::max(0.0, top - _paddingTop));
        last = _heights.RowAt(std::max(0.0, bottom - _paddingTop));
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
        const int kind = _kindOf ? std::clamp(_kindOf(index), 0, static_cast<int>(_patterns.size()) - 1) : 0;
        Shown shown = found != kept.end() ? *found : Shown{index, kind, Ref<Node>(&Take(kind))};
        RectTransform& rect = shown.node->RequireComponent<RectTransform>();
        rect.SetAnchoredPosition({rect.anchoredPosition().x, static_cast<float>(top - RowTop(index))});
        rect.SetSizeDelta({rect.sizeDelta().x, _heights.height(index) - _gap});
        if (found == kept.end())
            onBind(*shown.node, index);
        shownNow.push_back(shown);
    }
    _shown = std::move(shownNow);

    if (Scrollbar* bar = _scrollbar.get()) {
        const double room = contentHeight() - viewHeight();
        bar->SetSize(contentHeight() > 0 ? static_cast<float>(std::min(1.0, viewHeight() / contentHeight())) : 1);
        bar->SetValue(room > 0 ? static_cast<float>(top / room) : 0);
    }
}

void RecyclingList::OnBeginDrag(const PointerEvent&) {
    _motion.BeginDrag();
    _lastDragTime = Time::preciseUnscaledTime();
}

void RecyclingList::OnDrag(const PointerEvent& event) {
    const double now = Time::preciseUnscaledTime();
    _motion.Drag(event.delta.y / PixelsPerUnit(), std::max(now - _lastDragTime, double{Time::unscaledDeltaTime()}));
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
    _motion.SetRange(0, std::max(0.0, contentHeight() - viewHeight()));
    if (_motion.Step(Time::unscaledDeltaTime()) || _isStale || viewHeight() != _arrangedViewHeight)
        Arrange();
}

} // namespace ostrabay
