// A message that waits for an answer: a title, the text, a yes button when there is something to agree to, and a
// button that declines. Shown again after a screen above it closed, it keeps the message it had.
#pragma once

#include "ui/manager/NoticeYesWindowData.h"

namespace ostrabay {

class Button;
class Label;
class UIBaseButton;

class NoticeYesWindow : public WindowOf<WindowID::NoticeYes> {
public:
    void OnClickYes();
    void OnClickNo();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<Label> title;
    Ref<Label> content;
    Ref<UIBaseButton> buttonYes;
    Ref<Label> textYes;
    Ref<Button> buttonNo;
    NoticeYesWindowData _data;

    FIELDS(NoticeYesWindow, title, content, buttonYes, textYes, buttonNo)
};

} // namespace ostrabay
