/*
 * Stores one child's layout wishes, given by setter or by named attribute. The setters mark the
 * node dirty, so that the groups above it are arranged again.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/TypeInfo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Layout.h"

#include <stdexcept>

#include <fmt/format.h>

namespace ostrabay {

REGISTER_COMPONENT(LayoutElement);

void LayoutElement::SetPreferredSize(Vec2 size) {
    _preferredSize = size;
    Layout::MarkDirty(node());
}

void LayoutElement::SetFlexible(Vec2 flexible) {
    _flexible = flexible;
    Layout::MarkDirty(node());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    _ignoreLayout = ignore;
    Layout::MarkDirty(node());
}

bool LayoutElement::SetAttribute(std::string_view name, std::string_view value) {
    // Picks the one axis to write; an unknown name returns false and changes nothing. The value is
    // parsed before the write, so text that is no number throws and leaves the old value in place.
    float* target = name == "width"            ? &_preferredSize.x
                    : name == "height"         ? &_preferredSize.y
                    : name == "flexibleWidth"  ? &_flexible.x
                    : name == "flexibleHeight" ? &_flexible.y
                                               : nullptr;
    if (!target)
        return false;
    const std::optional<float> number = ParseText<float>(value);
    if (!number)
        throw std::invalid_argument(fmt::format("{}=\"{}\" is not a number", name, value));
    *target = *number;
    return true;
}

} // namespace ostrabay
