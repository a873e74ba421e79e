/*
 * Fills the window from the commander in the show parameter: both panels get the same pointer, and
 * the model goes on display through the UI manager until hiding takes it down.
 */
#include "commanders/windows/CommanderInfoWindow.h"

#include "commanders/commander/CommanderController.h"
#include "engine/scene/Template.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void CommanderInfoWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    const auto* shown = ParamOf(showParam);
    // Two tests, as the parameter may be missing or may hold a null commander.
    if (!shown || !*shown)
        return;
    CommanderController& commander = **shown;
    commanderListStat->SetData(&commander);
    commanderSkillInfo->SetData(&commander);
    if (UIManager* ui = Shortcut::UI())
        ui->SetActiveCommander3D(commander, *commanderPosMarker, TeamChangeFrom::None, true);
}

void CommanderInfoWindow::OnHide() {
    Window::OnHide();
    if (UIManager* ui = Shortcut::UI())
        ui->SetInactiveCommander3D();
}

REGISTER_COMPONENT(CommanderInfoWindow);

} // namespace ostrabay
