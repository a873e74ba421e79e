/*
 * Builds the open list from copies of one item row and keeps the caption in step with the value.
 * Open makes a row for each option, shows the list and then moves it inside the canvas; a click on
 * a row leads to Choose, which closes the list and sets the value. OnBuilt must run before the
 * first Open, since it wires the clicks and records the position that KeepOnCanvas starts from.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ostrabay {

REGISTER_COMPONENT(Dropdown);

void Dropdown::OnBuilt() {
    node().RequireComponent<Button>().onClick.Add(this, &Dropdown::Toggle);
    if (Button* blocker = _blocker.get())
        blocker->onClick.Add(this, &Dropdown::Close);
    if (const RectTransform* list = _list->GetComponent<RectTransform>())
        _listPosition = list->anchoredPosition();
    _list->SetActive(false);
    _item->SetActive(false);
    SetValueWithoutNotify(_value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // Open rows carry the old texts and indexes, so they go. The value is then clamped without
    // raising onValueChanged: 4 becomes 2 when three options are left.
    Close();
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int value) {
    const int before = _value;
    SetValueWithoutNotify(value);
    // Compared after clamping, so SetValue(9) on three options with the last one chosen raises
    // nothing.
    if (_value != before)
        onValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = _options.empty() ? -1 : std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
    ShowCaption();
}

void Dropdown::ShowCaption() {
    if (Label* caption = _caption.get())
        caption->SetText(_value >= 0 ? _options[_value] : std::string());
}

bool Dropdown::isOpen() const {
    const Node* list = _list.get();
    return list && list->activeSelf();
}

void Dropdown::Open() {
    if (isOpen() || _options.empty())
        return;
    Node& item = *_item;
    for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
        Node& row = Clone(item, item.parent(), StartAs::Inactive);
        row.SetName(item.name() + std::to_string(index));
        if (Label* text = row.GetComponentInChildren<Label>(true))
            text->SetText(_options[index]);
        if (Button* button = row.GetComponent<Button>())
            button->onClick.Add(this, [this, index] { Choose(index); });
        // Shown only once its text and click are in place. KeepOnCanvas measures active children
        // alone, so this must also come before it.
        row.SetActive(true);
        _rows.emplace_back(&row);
    }
    _list->SetActive(true);
    KeepOnCanvas();
}

void Dropdown::KeepOnCanvas() {
    RectTransform* list = _list->GetComponent<RectTransform>();
    const Canvas* canvas = Canvas::Of(node());
    const RectTransform* canvasRect = canvas ? canvas->node().GetComponent<RectTransform>() : nullptr;
    if (!list || !canvasRect)
        return;
    // Starting from the authored position keeps the shifts of earlier openings from adding up. The
    // rebuild then lays out the new rows before their corners are read.
    list->SetAnchoredPosition(_listPosition);
    Layout::Rebuild(*_list);
    // What the list shows, in the world's plane: every child but the full-screen blocker.
    const Button* blockerButton = _blocker.get();
    const Node* blocker = blockerButton ? &blockerButton->node() : nullptr;
    // The limits start inverted, so the first corner replaces both. If no child counts they stay
    // inverted, which the test of low.x against high.x catches.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const auto& child : _list->children()) {
        const RectTransform* rect = child->GetComponent<RectTransform>();
        if (child.get() == blocker || !rect || !child->activeSelf())
            continue;
        for (const Vec3& corner : rect->worldCorners()) {
            low = glm::min(low, Vec2(corner));
            high = glm::max(high, Vec2(corner));
        }
    }
    const std::array<Vec3, 4> bounds = canvasRect->worldCorners();
    const Vec2 canvasLow = glm::min(Vec2(bounds[0]), Vec2(bounds[2]));
    const Vec2 canvasHigh = glm::max(Vec2(bounds[0]), Vec2(bounds[2]));
    if (low.x > high.x)
        return;
    Vec2 shift{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        // A list at least as long as the canvas is centred, reaching out equally at both ends: 20
        // to 140 on a canvas of 0 to 100 shifts by -20 + (100 - 120) / 2 = -30, to -10 to 110. A
        // shorter one moves just far enough to touch the edge it crossed.
        if (high[axis] - low[axis] >= canvasHigh[axis] - canvasLow[axis])
            shift[axis] =
                canvasLow[axis] - low[axis] + (canvasHigh[axis] - canvasLow[axis] - (high[axis] - low[axis])) / 2;
        else if (low[axis] < canvasLow[axis])
            shift[axis] = canvasLow[axis] - low[axis];
        else if (high[axis] > canvasHigh[axis])
            shift[axis] = canvasHigh[axis] - high[axis];
    }
    if (shift == Vec2(0, 0))
        return;
    // From the world's plane to the list's parent's units.
    const RectTransform* parent = _list->parent() ? _list->parent()->GetComponent<RectTransform>() : nullptr;
    const std::array<Vec3, 4> parentCorners = parent ? parent->worldCorners() : bounds;
    const float worldWidth = std::abs(parentCorners[2].x - parentCorners[1].x);
    const float localWidth = parent ? parent->rect().width : canvasRect->rect().width;
    // Parent units per world unit: a parent 1000 units wide that spans 10 in the world gives 100,
    // so a shift of 0.5 becomes 50. A width of zero falls back to 1 rather than dividing by it.
    const float scale = worldWidth > 0 ? localWidth / worldWidth : 1;
    list->SetAnchoredPosition(_listPosition + shift * scale);
}

void Dropdown::Close() {
    if (Node* list = _list.get())
        list->SetActive(false);
    // The exchange empties _rows before the first row is destroyed, so a Close reached during the
    // loop finds no rows to destroy twice.
    for (const Ref<Node>& row : std::exchange(_rows, {}))
        if (Node* each = row.get())
            each->Destroy();
}

void Dropdown::Choose(int index) {
    // Closing first means that listeners of onValueChanged find the list shut, and may open it
    // again.
    Close();
    SetValue(index);
}

} // namespace ostrabay
