/*
 * Lets the player choose how many commander EXP items to exchange for cards. The steps and the
 * maximum button set the amount and move the slider to match, while dragging the slider sets the
 * amount directly. Both ways keep it between 0 and the quantity read when the window was shown,
 * then redraw the item, the count and the button.
 */
#include "commanders/windows/UseExpCommanderWindow.h"

#include "commanders/commander/CommanderController.h"
#include "commanders/commander/CommanderLevelRaise.h"
#include "engine/scene/Template.h"
#include "home/unlock/GotoWindowTypeExt.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <algorithm>

namespace ostrabay {

void UseExpCommanderWindow::OnCreate() {
    Window::OnCreate();
    buttonSubtract->AddListener({this, &UseExpCommanderWindow::OnClickButtonSubtract});
    buttonAdd->AddListener({this, &UseExpCommanderWindow::OnClickButtonAdd});
    buttonMax->AddListener({this, &UseExpCommanderWindow::OnClickButtonMax});
    buttonExchagne->AddListener({this, &UseExpCommanderWindow::OnClickButtonExchagne});
    if (buttonMoreOffer)
        buttonMoreOffer->AddListener({this, &UseExpCommanderWindow::OnClickButtonMoreOffer});
    slider->onValueChanged.Add(this, &UseExpCommanderWindow::OnChangeValue);
}

void UseExpCommanderWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    if (const auto* shown = ParamOf(showParam); shown && *shown)
        _controller = *shown;
    ProgressData* data = Progress::data();
    // Read before the amount is set, because the total is the upper limit of the clamp. The window
    // then opens with everything chosen, or with 0 when there is no progress data.
    _totalSpent = data ? data->inventory().GetQuantity(RewardID::ExpCommander, 0) : 0;
    SetAmount(_totalSpent);
}

void UseExpCommanderWindow::Refresh() {
    uiItemSpent->SetData(_itemSpent, {}, false, false);
    textTotalSpent->SetText(std::to_string(_itemSpent.Amount));
    buttonExchagne->SetActiveButton(_itemSpent.Amount > 0);
}

void UseExpCommanderWindow::OnChangeValue(float value) {
    // The fraction is cut, not rounded: with 7 items a slider at 0.5 gives 3.5, so 3 are chosen.
    _itemSpent.Amount = std::clamp(static_cast<int>(static_cast<float>(_totalSpent) * value), 0, _totalSpent);
    Refresh();
}

void UseExpCommanderWindow::SetAmount(int amount) {
    _itemSpent.Amount = std::clamp(amount, 0, _totalSpent);
    // Set without notifying, or the slider would call back and recompute the amount from a rounded
    // fraction. Dividing by at least 1 keeps an empty inventory at 0 / 1 = 0.
    slider->SetValueWithoutNotify(static_cast<float>(_itemSpent.Amount) / static_cast<float>(std::max(_totalSpent, 1)));
    Refresh();
}

void UseExpCommanderWindow::OnClickButtonSubtract() {
    // No range test is needed here, as the setter clamps: one less than 0 stays 0.
    SetAmount(_itemSpent.Amount - 1);
}

void UseExpCommanderWindow::OnClickButtonAdd() {
    SetAmount(_itemSpent.Amount + 1);
}

void UseExpCommanderWindow::OnClickButtonMax() {
    SetAmount(_totalSpent);
}

void UseExpCommanderWindow::OnClickButtonExchagne() {
    // The window closes only when the exchange succeeds; otherwise it stays open with the chosen
    // amount.
    if (_controller && CommanderLevelRaise::ExchangeExp(*_controller, _itemSpent.Amount))
        OnClickButtonClose();
}

void UseExpCommanderWindow::OnClickButtonMoreOffer() {
    GotoWindowTypeExt::Goto(GotoWindowType::ShopDailyShop);
}

REGISTER_COMPONENT(UseExpCommanderWindow);

} // namespace ostrabay
