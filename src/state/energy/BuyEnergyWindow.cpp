/*
 * Shows the two offers and passes clicks to the hub's controller, which makes the purchase and
 * answers through `OnRefresh`. `OnSetup` and `OnEnable` both look up the controller and subscribe,
 * `OnDisable` unsubscribes, and `Refresh` redraws everything from the controller and the
 * constants.
 */
#include "state/energy/BuyEnergyWindow.h"

#include "data/Constant.h"
#include "engine/core/Format.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "foundation/format/NumberText.h"
#include "state/energy/BuyEnergyController.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "ui/widgets/UIBaseButton.h"

namespace ostrabay {
namespace {

GameController* CurrentHub() {
    const GameManager* game = GameManager::Ins();
    return game ? game->Controller() : nullptr;
}

} // namespace

void BuyEnergyWindow::OnCreate() {
    Window::OnCreate();
    buttonBuyAds->OnClick.Add(this, &BuyEnergyWindow::OnClickButtonBuyAds);
    buttonBuyGem->OnClick.Add(this, &BuyEnergyWindow::OnClickButtonBuyGem);
}

void BuyEnergyWindow::Subscribe() {
    if (BuyEnergyController* controller = _controller.get()) {
        // Setup and enable both come through here; removing first keeps the handler in the list
        // once, so one signal redraws once.
        controller->OnRefresh.Remove(this, &BuyEnergyWindow::Refresh);
        controller->OnRefresh.Add(this, &BuyEnergyWindow::Refresh);
    }
}

void BuyEnergyWindow::OnSetup() {
    Window::OnSetup();
    GameController* hub = CurrentHub();
    _controller = hub ? &hub->BuyEnergy : nullptr;
    Subscribe();
}

void BuyEnergyWindow::OnEnable() {
    Window::OnEnable();
    // The hub may have been replaced since the window was set up.
    GameController* hub = CurrentHub();
    if (hub && _controller.get() != &hub->BuyEnergy)
        _controller = &hub->BuyEnergy;
    // Drawn at once, since a purchase or a new day while the window was disabled raised a signal
    // it did not hear.
    Refresh();
    Subscribe();
}

void BuyEnergyWindow::OnDisable() {
    Window::OnDisable();
    if (BuyEnergyController* controller = _controller.get())
        controller->OnRefresh.Remove(this, &BuyEnergyWindow::Refresh);
}

void BuyEnergyWindow::Refresh() {
    const BuyEnergyController* controller = _controller.get();
    if (!controller)
        return;
    textAmountAds->SetText(Format("x{0}", Constant::BuyEnergyAdsAmount));
    textAmountGem->SetText(Format("x{0}", Constant::BuyEnergyGemAmount));
    textLimitAds->SetText(controller->GetLimitAds());
    textLimitGem->SetText(controller->GetLimitGem());
    textBuyGem->SetText(PelsoExtensions::GetString(Constant::BuyEnergyGemSpent));
    // A button disappears when its limit is used up. The gem balance is not looked at, so a player
    // short of gems can still click and is answered by the wallet.
    buttonBuyAds->node().SetActive(controller->CanBuyEnergyByAds());
    buttonBuyGem->node().SetActive(controller->CanBuyEnergyByGem());
}

void BuyEnergyWindow::OnClickButtonBuyAds() {
    if (BuyEnergyController* controller = _controller.get())
        controller->BuyEnergyByAds();
    // The ad's reward may come later, through `OnRefresh`; a refused click raises no signal and is
    // covered by this redraw.
    Refresh();
}

void BuyEnergyWindow::OnClickButtonBuyGem() {
    if (BuyEnergyController* controller = _controller.get())
        controller->BuyEnergyByGem();
    Refresh();
}

REGISTER_COMPONENT(BuyEnergyWindow);

} // namespace ostrabay
