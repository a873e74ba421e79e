// Lets a layout element count only while its node is at least as wide as the element's preferred width, checked two
// frames after each enabling.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace ostrabay {

class AutoActiveLayoutElement : public Component {
protected:
    void OnEnable() override;

private:
    Routine Check();

    Ref<LayoutElement> layoutElement;
    Ref<RectTransform> rectTransform;

    FIELDS(AutoActiveLayoutElement, layoutElement, rectTransform)
};

} // namespace ostrabay
