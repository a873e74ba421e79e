/*
 * Each enabling starts a routine that compares two widths and switches the layout element
 * accordingly.
 */
#include "ui/decor/AutoActiveLayoutElement.h"

#include "engine/scene/Template.h"

namespace ostrabay {

void AutoActiveLayoutElement::OnEnable() {
    Check();
}

Routine AutoActiveLayoutElement::Check() {
    co_await DelayFrames(2);
    // A node exactly as wide as preferred keeps the element on.
    layoutElement->SetEnabled(rectTransform->sizeDelta().x >= layoutElement->preferredSize().x);
}

REGISTER_COMPONENT(AutoActiveLayoutElement);

} // namespace ostrabay
