#include "home/menu/UIHomeMode.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void UIHomeMode::Refresh() {
    BaseTab::Refresh();
    for (UIModeCard* card : node().GetComponentsInChildren<UIModeCard>())
        card->Refresh();
    // A battle of a mode returns home to that mode's window.
    UIManager* ui = Shortcut::UI();
    const GameManager* game = GameManager::Ins();
    if (!ui || !game || !game->IsInHome())
        return;
    const WindowID pending = ui->gotoWindowId;
    if (pending == WindowID::Tower || pending == WindowID::RougelikeMenu) {
        ui->gotoWindowId = WindowID{};
        ui->RequestOpenWindow(pending);
    }
}

REGISTER_COMPONENT(UIHomeMode);

} // namespace ostrabay
