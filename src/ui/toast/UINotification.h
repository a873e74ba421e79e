// One toast text.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Label.h"

#include <string>

namespace ostrabay {

class UINotification : public Component {
public:
    void SetData(const std::string& notification) { textDecription->SetText(notification); }

private:
    Ref<Label> textDecription;

    FIELDS(UINotification, textDecription)
};

} // namespace ostrabay
