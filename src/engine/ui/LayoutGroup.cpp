/*
 * Holds what rows and columns share: padding, alignment, the choice of children and the placing of
 * one child. The setters, enabling, disabling and a change of children mark the node dirty. A
 * subclass such as `LinearLayout` then combines `LaidOutChildren`, `InnerRect` and `Place` in its
 * `Arrange`.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Strings.h"
#include "engine/core/TypeInfo.h"
#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

#include <fmt/format.h>

namespace ostrabay {

void LayoutGroup::SetPadding(Vec4 padding) {
    _padding = padding;
    Layout::MarkDirty(node());
}

void LayoutGroup::SetAlignment(Alignment alignment) {
    _alignment = alignment;
    Layout::MarkDirty(node());
}

bool LayoutGroup::SetAttribute(std::string_view name, std::string_view value) {
    if (name != "padding")
        return false;
    std::vector<float> numbers;
    for (const std::string_view word : Strings::Words(value, " ,")) {
        const std::optional<float> number = ParseText<float>(word);
        if (!number)
            throw std::invalid_argument(fmt::format("padding=\"{}\" is not a list of numbers", value));
        numbers.push_back(*number);
    }
    // Two numbers run horizontal, then vertical: "10 20" gives 10 left and right, 20 top and
    // bottom. Three numbers, or none, throw before the padding is touched.
    if (numbers.size() == 1)
        _padding = Vec4(numbers[0]);
    else if (numbers.size() == 2)
        _padding = {numbers[0], numbers[1], numbers[0], numbers[1]};
    else if (numbers.size() == 4)
        _padding = {numbers[0], numbers[1], numbers[2], numbers[3]};
    else
        throw std::invalid_argument(fmt::format("padding=\"{}\" needs one, two or four numbers", value));
    return true;
}

void LayoutGroup::OnEnable() {
    Layout::MarkDirty(node());
}

void LayoutGroup::OnDisable() {
    Layout::MarkDirty(node());
}

void LayoutGroup::OnChildrenChanged() {
    Layout::MarkDirty(node());
}

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : node().children())
        if (RectTransform* rect = child->GetComponent<RectTransform>();
            rect && child->activeSelf() && !Layout::Ignores(*child))
            children.push_back(rect);
    return children;
}

Rect LayoutGroup::InnerRect() const {
    const Rect outer = node().RequireComponent<RectTransform>().rect();
    // Y runs upward here, so the rectangle starts above the bottom padding. A 200 by 100 rectangle
    // at 0, 0 with padding 10, 20, 30, 40 leaves 160 by 40 at 10, 40.
    return {outer.x + _padding.x, outer.y + _padding.w, std::max(0.f, outer.width - _padding.x - _padding.z),
            std::max(0.f, outer.height - _padding.y - _padding.w)};
}

void LayoutGroup::Place(RectTransform& child, Vec2 offset, Vec2 size) const {
    const Vec2 pivot = child.pivot();
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);
    // The position is that of the pivot, with y upward from the top-left anchor, hence the minus.
    // A 100 by 40 child with a centred pivot at offset 10, 20 gets 60, -40.
    child.SetAnchoredPosition({offset.x + pivot.x * size.x, -(offset.y + (1 - pivot.y) * size.y)});
}

} // namespace ostrabay
