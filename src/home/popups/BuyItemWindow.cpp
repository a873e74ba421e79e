/*
 * Keeps one offer in _data, shows it, and hands the player's choice back through exactly one of
 * its two callbacks. Each callback is moved out of _data before the window closes, so it can run
 * once only, even if it starts another offer through SetData.
 */
#include "home/popups/BuyItemWindow.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void BuyItemWindow::OnCreate() {
    Window::OnCreate();
    buttonOk->onClick.Add(this, &BuyItemWindow::OnClickOk);
}

void BuyItemWindow::SetData(BuyItemData data) {
    _data = std::move(data);
    // An open window is only refilled, which lets a caller change the offer in place without a
    // second open request.
    if (UIManager* ui = Shortcut::UI(); ui && !IsOpen())
        ui->RequestOpenWindow(WindowID::BuyItem);
    textTitle->SetText(_data.title.empty() ? TermHelper::Translate("noti/purchase_confirm") : _data.title);
    textDescription->SetText(_data.description);
    textBuy->SetText(std::to_string(_data.itemSpent.Amount));
    icon->SetSprite(Shared<UIServices>().Icon(_data.itemSpent));
}

// The answer runs after the window is gone, so that it may open another.
void BuyItemWindow::OnClickOk() {
    const Callback<> onBuy = std::exchange(_data.onBuyItem, {});
    // Buying must not also report a close, so onClose is dropped and the base class close is
    // called directly, past the override below.
    _data.onClose = {};
    Window::OnClickButtonClose();
    if (onBuy)
        onBuy();
    Shared<UIServices>().PlaySound(&UISoundConfig::buySuccess);
}

void BuyItemWindow::OnClickButtonClose() {
    const Callback<> onClose = std::exchange(_data.onClose, {});
    Window::OnClickButtonClose();
    if (onClose)
        onClose();
}

REGISTER_COMPONENT(BuyItemWindow);

} // namespace ostrabay
