/*
 * Keeps one snap value per item, spread evenly over the scrollbar's 0 to 1, and treats the
 * scrollbar's value as the menu's position. A press on the menu arms the late update, which moves
 * the scrollbar with the first touch until no touch is left. The release then picks a target,
 * glides the scrollbar to its snap and rescales the items, which is also where a new choice is
 * reported. `SetData` or `SetPosition` has to fill the snap list before any of this can tell items
 * apart.
 */
#include "ui/swipe/UISwipeMenu.h"

#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "ui/swipe/GlideScrollbar.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

void UISwipeMenu::OnStart() {
    // The width divides the drag distance, so it must not be 0. It is read once, here.
    _screenWidth = std::max(1, Shared<Screen>().width());
}

// Five items get the snaps 0, 0.25, 0.5, 0.75 and 1.
void UISwipeMenu::SetData(int count) {
    // One item has nowhere to go: it stands at 0.
    _distance = count > 1 ? 1.f / static_cast<float>(count - 1) : 0.f;
    // Without the lower bound a negative count would turn into a huge size.
    _pos.assign(static_cast<size_t>(std::max(count, 0)), 0.f);
    for (int index = 0; index < count; ++index)
        _pos[index] = _distance * static_cast<float>(index);
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        UISwipeMenuItem* item = items[index].get();
        if (!item)
            continue;
        // A longer list after a shorter one needs the views that the shorter one switched off.
        item->node().SetActive(index < count);
        if (index < count)
            item->SetIndex(index);
    }
}

// An index outside the list gives the snap of the nearer end, and an empty list gives 0.
float UISwipeMenu::SnapOf(int index) const {
    return _pos.empty() ? 0.f : _pos[std::clamp(index, 0, static_cast<int>(_pos.size()) - 1)];
}

void UISwipeMenu::SetPosition(int indexSelect, int count) {
    SetData(count);
    // Set before `UpdateScale`, which then sees no change and stays silent even though it is
    // passed true.
    _indexSelect = indexSelect;
    scrollBar->SetValue(SnapOf(indexSelect));
    DelaySetPosition(indexSelect);
    UpdateScale(indexSelect, true);
    PlaceItems();
}

Routine UISwipeMenu::DelaySetPosition(int indexSelect) {
    co_await DelayFrames(RepositionFrames);
    // The snap is looked up after the wait, from the list as it stands by then.
    scrollBar->SetValue(SnapOf(indexSelect));
}

// The selection moves only if the chosen view exists, is active and has a child to scale;
// otherwise `_indexSelect` stays as it was.
void UISwipeMenu::UpdateScale(int selectedIndex, bool invokeEvent) {
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        UISwipeMenuItem* item = items[index].get();
        if (!item || !item->node().activeSelf() || item->node().childCount() == 0)
            continue;
        Node& shown = item->node().child(0);
        if (index == selectedIndex) {
            Tween::Scale(shown, 1, SnapSeconds).SetEase(Ease::OutBack);
            // Compared before the write, and written before the callback, so a handler that asks
            // for `indexSelect()` gets the new one.
            const bool isChanged = _indexSelect != selectedIndex;
            _indexSelect = selectedIndex;
            if (isChanged && invokeEvent && OnChangeIndexSelect)
                OnChangeIndexSelect(selectedIndex);
        } else {
            Tween::Scale(shown, OtherScale, SnapSeconds).SetEase(Ease::OutQuad);
        }
    }
}

// With five items, 0.6 is 0.1 from index 2 and 0.15 from index 3, so it gives 2. An empty list
// gives 0.
int UISwipeMenu::GetNearestIndex(float value) const {
    int nearest = 0;
    for (int index = 1; index < static_cast<int>(_pos.size()); ++index)
        if (std::abs(_pos[index] - value) < std::abs(_pos[nearest] - value))
            nearest = index;
    return nearest;
}

bool UISwipeMenu::IsPointerOverUIElement(const RectTransform& rect, Vec2 screenPosition) {
    const auto corners = rect.worldCorners();
    const Canvas* canvas = rect.node().GetComponentInParent<Canvas>();
    // Corners 0 and 2 are opposite ones. Without a canvas the world position is taken as the
    // screen position.
    const Vec2 low = canvas ? canvas->WorldToScreen(corners[0]) : Vec2(corners[0]);
    const Vec2 high = canvas ? canvas->WorldToScreen(corners[2]) : Vec2(corners[2]);
    return screenPosition.x >= std::min(low.x, high.x) && screenPosition.x <= std::max(low.x, high.x) &&
           screenPosition.y >= std::min(low.y, high.y) && screenPosition.y <= std::max(low.y, high.y);
}

// Where items overlap, the first in the list wins, whatever is drawn on top.
UISwipeMenuItem* UISwipeMenu::GetSwipeItemSelect() const {
    const Vec2 pointer = Shared<Input>().pointerPosition();
    for (const Ref<UISwipeMenuItem>& item : items)
        if (item && item->node().activeInHierarchy())
            if (const auto* rect = item->node().GetComponent<RectTransform>();
                rect && IsPointerOverUIElement(*rect, pointer))
                return item.get();
    return nullptr;
}

void UISwipeMenu::OnPointerDown(const PointerEvent&) {
    _isPointerOverScrollView = true;
}

void UISwipeMenu::PlaceItems() {
    if (_spacing <= 0 || _pos.empty())
        return;
    // The position counted in items: with five items and value 0.5 it is 2, so at spacing 300 item
    // 2 stands at 0, item 3 at 300 and item 0 at -600.
    const float at = scrollBar->value() * static_cast<float>(_pos.size() - 1);
    for (int index = 0; index < static_cast<int>(items.size()); ++index)
        if (UISwipeMenuItem* item = items[index].get())
            if (auto* rect = item->node().GetComponent<RectTransform>())
                rect->SetAnchoredPosition({(static_cast<float>(index) - at) * _spacing, rect->anchoredPosition().y});
}

void UISwipeMenu::OnLateUpdate() {
    // Runs without a press too, so the row follows a glide. A drag applied below shows in the next
    // placing.
    PlaceItems();
    const Input& input = Shared<Input>();
    if (!_isPointerOverScrollView)
        return;
    if (input.touchCount() > 0) {
        const Vec2 pointer = input.touches().front().position;
        // The first frame of a touch only notes where it began, so the menu does not jump.
        if (!_isDragging) {
            _isDragging = true;
            _startMousePos = _lastMousePos = pointer;
        } else {
            // Dragging left raises the value: 108 pixels on a 1080 wide screen at scale 0.7 add
            // 0.07.
            scrollBar->SetValue(scrollBar->value() - _dragScale * (pointer.x - _lastMousePos.x) / _screenWidth);
            _lastMousePos = pointer;
        }
        return;
    }
    Release(input.pointerPosition());
}

void UISwipeMenu::Release(Vec2 pointer) {
    _isPointerOverScrollView = false;
    _isDragging = false;
    const float dx = pointer.x - _startMousePos.x;
    int target = 0;
    // A short move steps one item whatever the scrollbar says: with a limit of 300, -120 goes from
    // item 2 to 3. A move of 300 or more, or of at most 1, goes by the scrollbar instead.
    if (std::abs(dx) > 1 && std::abs(dx) < _maxDelta) {
        target = dx < 0 ? _indexSelect + 1 : _indexSelect - 1;
    } else {
        target = GetNearestIndex(scrollBar->value());
        // The position still means the chosen item, so this may be a tap on another one: the item
        // under the pointer is taken.
        if (target == _indexSelect)
            if (const UISwipeMenuItem* item = GetSwipeItemSelect())
                target = item->index();
    }
    // The inner bound keeps the range valid when the list is empty.
    target = std::clamp(target, 0, std::max(0, static_cast<int>(_pos.size()) - 1));
    // An earlier glide still running would write the same scrollbar as the new one.
    _glide.Kill();
    _glide = GlideScrollbarExtensions::DOValue(*scrollBar, SnapOf(target), SnapSeconds).SetEase(Ease::OutQuad);
    UpdateScale(target, true);
}

REGISTER_COMPONENT(UISwipeMenu);

} // namespace ostrabay
