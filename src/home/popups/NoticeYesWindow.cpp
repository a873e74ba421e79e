/*
 * Shows a message from the record passed at opening and routes the two buttons to its callbacks.
 * Both handlers copy the callback, close, then call it.
 */
#include "home/popups/NoticeYesWindow.h"

#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

void NoticeYesWindow::OnCreate() {
    Window::OnCreate();
    buttonYes->OnClick.Add(this, &NoticeYesWindow::OnClickYes);
    buttonNo->onClick.Add(this, &NoticeYesWindow::OnClickNo);
}

void NoticeYesWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // Without a parameter the stored message is kept and the labels are filled from it again.
    if (const auto* data = ParamOf(showParam))
        _data = *data;
    title->SetText(_data.title.empty() ? TermHelper::Translate(TermKey::Noti::Confirm) : _data.title);
    content->SetText(_data.content);
    textYes->SetText(_data.yesText.empty() ? TermHelper::Translate(TermKey::Noti::Yes) : _data.yesText);
    // With no onYes there is nothing to agree to, so only the declining button remains.
    buttonYes->node().SetActive(static_cast<bool>(_data.onYes));
}

// The answer runs after the window is gone, so that it may open another message.
void NoticeYesWindow::OnClickYes() {
    // The local copy stays valid even if the callback shows this window again and so overwrites
    // _data.
    const Callback<> onYes = _data.onYes;
    OnClickButtonClose();
    if (onYes)
        onYes();
}

void NoticeYesWindow::OnClickNo() {
    const Callback<> onClose = _data.onClose;
    OnClickButtonClose();
    if (onClose)
        onClose();
}

REGISTER_COMPONENT(NoticeYesWindow);

} // namespace ostrabay
