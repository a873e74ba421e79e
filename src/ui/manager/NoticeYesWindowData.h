// What the yes/no notice window shows: a message, a title (empty for its default one) and what each answer runs.
#pragma once

#include "engine/core/Signal.h"
#include "ui/window/WindowOf.h"

#include <string>

namespace ostrabay {

struct NoticeYesWindowData {
    std::string content;
    std::string title;
    Callback<> onClose; // the no button
    Callback<> onYes;   // none: the window shows no yes button
    std::string yesText;
};

template <>
struct WindowParam<WindowID::NoticeYes> {
    using Type = NoticeYesWindowData;
};

} // namespace ostrabay
