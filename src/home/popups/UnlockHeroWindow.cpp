/*
 * Resolves the shown parameter to a commander id, fills the labels, then starts a coroutine that
 * places the 3D commander, plays a sound and asks the home stage for the unlock effect. OnHide
 * undoes this by removing the 3D commander and returning the effect to its pool. Since the window
 * can close while the coroutine waits, the effect is requested only if it is still open.
 */
#include "home/popups/UnlockHeroWindow.h"

#include "battle/effects/EffectUnit.h"
#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearController.h"
#include "data/commanders/CommanderExts.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "foundation/pools/PoolHelper.h"
#include "home/stage/HomeStage.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void UnlockHeroWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    if (const Param* shown = ParamOf(showParam)) {
        if (const auto* commander = std::get_if<CommanderID>(shown))
            _commander = *commander;
        else if (CommanderController* controller = std::get<CommanderController*>(*shown))
            _commander = controller->commanderID();
    }
    if (!_commander)
        return;
    textName->SetText(TermHelper::CommanderName(*_commander));
    if (Label* label = textClass.get())
        label->SetText(TermHelper::DefenderClass(CommanderExts::ToClassID(*_commander)));
    Present(*_commander);
}

Task<> UnlockHeroWindow::Present(CommanderID commanderID) {
    UIManager* ui = Shortcut::UI();
    if (ui)
        co_await ui->SetActiveCommander3D(Shortcut::Gear().GetCommander(commanderID), *commanderPosMarker,
                                          TeamChangeFrom::None, false);
    Shared<UIServices>().PlaySound(&UISoundConfig::gachaNewHero);
    const Ref<HomeStage> stage = co_await Shortcut::GetHomeStage();
    // Checked after the last wait: an effect started once OnHide has run would have nobody to
    // return it.
    if (stage && IsOpen())
        _fx = stage->OnCommanderUnlock();
}

void UnlockHeroWindow::OnHide() {
    Window::OnHide();
    if (UIManager* ui = Shortcut::UI())
        ui->SetInactiveCommander3D();
    // Only an effect that is still active is pooled here; the reference is then dropped in either
    // case, so a later hide cannot pool it again.
    if (EffectUnit* fx = _fx.get(); fx && fx->node().activeSelf())
        PoolHelper::TryPool(fx->node());
    _fx = nullptr;
}

REGISTER_COMPONENT(UnlockHeroWindow);

} // namespace ostrabay
