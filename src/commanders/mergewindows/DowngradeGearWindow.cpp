/*
 * Shows a gear beside its form without stars and the materials it would give back, and downgrades
 * it on a tap. OnShow stores the controller and Refresh draws from it; after the downgrade the
 * window closes itself.
 */
#include "commanders/mergewindows/DowngradeGearWindow.h"

#include "commanders/gear/GearItemController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/views/GearItemViews.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void DowngradeGearWindow::OnCreate() {
    Window::OnCreate();
    buttonDowngrade->AddListener({this, &DowngradeGearWindow::OnClickDowngrade});
}

void DowngradeGearWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    if (const auto* controller = ParamOf(showParam); controller && *controller)
        _controller = *controller;
    Refresh();
}

void DowngradeGearWindow::Refresh() {
    // Without a controller or its record nothing is drawn and the widgets stay as they were.
    if (!_controller || !_controller->UserData())
        return;
    uiInput->SetData(_controller->Data(), {}, false, true, _controller.get());
    // Both cards are filled from the same controller, so the output shows the present stars until
    // its card is set to 0 below. That touches the card alone; the gear changes in
    // OnClickDowngrade.
    uiOutput->SetData(_controller->Data(), {}, false, true, _controller.get());
    // What it becomes: the same piece with no stars.
    if (auto* card = dynamic_cast<UIGear*>(uiOutput->currentItem()))
        card->SetStat(0);
    uiOutputMaterial->SetData(_controller->GetMaterialDowngrade(), {}, false, true);
    buttonDowngrade->SetActiveButton(_controller->CanDowngrade());
}

void DowngradeGearWindow::OnClickDowngrade() {
    // A gear without stars has nothing to give back; downgrading it would change nothing.
    if (!_controller || !_controller->CanDowngrade())
        return;
    _controller->Downgrade();
    OnClickButtonClose();
}

REGISTER_COMPONENT(DowngradeGearWindow);

} // namespace ostrabay
