/*
 * Fills the shop's refreshRoguelikeBoost hook, which redraws the boost window if there is one and
 * then tells the main page by event.
 */
#include "roguelike/menu/RoguelikeMenuServices.h"

#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "roguelike/menu/RoguelikeMenu.h"
#include "shop/ShopServices.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void RoguelikeMenuServices::Register() {
    Shared<ShopServices>().refreshRoguelikeBoost = [] {
        if (UIManager* ui = Shortcut::UI())
            if (auto* window = ui->GetWindow<RoguelikeBoostWindow>(WindowID::RougelikeBoost))
                window->Refresh();
        // Posted even without a UI manager or boost window, since the main page listens on its
        // own.
        EventDispatcher::PostEvent(EventID::RefreshRoguelikeWindow);
    };
}

} // namespace ostrabay
