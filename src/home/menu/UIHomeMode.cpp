/*
 * Redraws the mode cards below the page and turns a window id left in the UI manager's
 * `gotoWindowId` into an open request. Refresh and OnEnable both look for such an id, and a
 * coroutine then polls once a frame until the game counts as home.
 */
#include "home/menu/UIHomeMode.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

#include <utility>

namespace ostrabay {

void UIHomeMode::Refresh() {
    BaseTab::Refresh();
    for (UIModeCard* card : node().GetComponentsInChildren<UIModeCard>())
        card->Refresh();
    WatchPendingWindow();
}

void UIHomeMode::OnEnable() {
    BaseTab::OnEnable();
    WatchPendingWindow();
}

// A battle of a mode returns home to that mode's window.
void UIHomeMode::WatchPendingWindow() {
    const UIManager* ui = Shortcut::UI();
    const WindowID pending = ui ? ui->gotoWindowId : WindowID{};
    // A wait already under way is left alone, so a refresh right after an enable does not start it
    // over.
    if ((pending == WindowID::Tower || pending == WindowID::RougelikeMenu) && !_openPending.isRunning())
        _openPending = OpenPendingWindow();
}

Routine UIHomeMode::OpenPendingWindow() {
    for (;;) {
        const GameManager* game = GameManager::Ins();
        UIManager* ui = Shortcut::UI();
        if (!game || !ui)
            co_return;
        if (game->IsInHome()) {
            // Read and cleared in one step, so the window is requested once. The id is tested
            // again because it may have changed during the wait.
            const WindowID pending = std::exchange(ui->gotoWindowId, WindowID{});
            if (pending == WindowID::Tower || pending == WindowID::RougelikeMenu)
                ui->RequestOpenWindow(pending);
            co_return;
        }
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(UIHomeMode);

} // namespace ostrabay
