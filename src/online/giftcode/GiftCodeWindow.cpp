/*
 * Hands the text typed into the gift-code field to the gift-code controller when the claim button
 * is pressed, and empties the field at each showing.
 */
#include "online/giftcode/GiftCodeWindow.h"

#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextField.h"
#include "online/cloud/GameLogin.h"
#include "online/giftcode/GiftCodeController.h"
#include "ui/UIServices.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {

void GiftCodeWindow::OnCreate() {
    Window::OnCreate();
    buttonClaim->OnClick.Add(this, [this] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        GiftCodeController& codes = Shared<GameLogin>().GiftCode();
        // While a redemption is in flight the tap only plays its sound.
        if (!codes.IsRedeeming())
            codes.RedeemGiftCode(inputCode->text());
    });
}

void GiftCodeWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    inputCode->SetText("");
}

REGISTER_COMPONENT(GiftCodeWindow);

} // namespace ostrabay
