/*
 * Ties the window's cells to the hero shop's entries by position. Refresh runs on showing, and
 * again when an ad completes while the window is enabled, because the listener is held just
 * between OnEnable and OnDisable.
 */
#include "shop/summon/HeroShopWindow.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "shop/controller/ShopController.h"
#include "shop/window/ShopWindow.h"
#include "state/hub/GameController.h"
#include "state/shortcut/Shortcut.h"
#include "ui/countdown/UITimeRemain.h"

namespace ostrabay {

void HeroShopWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    Refresh();
}

void HeroShopWindow::OnEnable() {
    Window::OnEnable();
    EventDispatcher::RegisterListener(EventID::ShowAdsComplete, this, &HeroShopWindow::OnAdsComplete);
}

void HeroShopWindow::OnDisable() {
    Window::OnDisable();
    EventDispatcher::RemoveListener(EventID::ShowAdsComplete, this, &HeroShopWindow::OnAdsComplete);
}

void HeroShopWindow::Refresh() {
    timeRemain->SetTimeResetInWeek();
    for (size_t index = 0; index < items.size(); ++index)
        // Each cell finds its entry afresh, since a cloud load replaces the shop.
        items[index]->SetData([index]() -> DailyShopController* {
            // The index is captured by value, so each cell's function keeps its own number after
            // the loop has moved on.
            GameController* hub = Shortcut::Controller();
            if (!hub)
                return nullptr;
            const std::vector<DailyShopController*> entries = hub->Shop().GetAllHeroShops();
            // A cell without an entry gets null: with 6 cells and 4 entries, cells 4 and 5 have
            // none.
            return index < entries.size() ? entries[index] : nullptr;
        });
}

REGISTER_COMPONENT(HeroShopWindow);

} // namespace ostrabay
