/*
 * Turns a go-to type into navigation steps. Goto returns to the home screen, looks the type up in
 * RowOf, tests the row's feature gate, then selects the tab and requests the window. Each part of
 * a row is optional, and an empty one skips its step.
 */
#include "home/unlock/GotoWindowTypeExt.h"

#include "data/ids/FeatureType.h"
#include "data/ids/WindowID.h"
#include "home/HomeTabType.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/WindowTab.h"

#include <optional>

namespace ostrabay {

namespace {

// What one go-to type does; a type without a row stops at the home screen.
struct GotoRow {
    // Empty means no feature check is made.
    std::optional<FeatureType> gate;
    std::optional<HomeTabType> tab;
    std::optional<WindowID> window;
    // Fixed argument for the window, used when passParam is false.
    std::any param;
    bool passParam = false; // The caller's parameter goes to the window.
};

std::optional<GotoRow> RowOf(GotoWindowType type) {
    using G = GotoWindowType;
    constexpr int rechargeTab = 3;
    constexpr int dailyShopTab = 1;
    switch (type) {
    case G::Gacha:
    case G::GachaHero:
    // A tab without a window: the journey ends on the home tab.
    case G::GachaGear: return GotoRow{{}, HomeTabType::Gacha, {}, {}};
    // The parameter is an int 0 held in the any, which differs from the empty any of the rows
    // ending in {}.
    case G::Login: return GotoRow{{}, {}, WindowID::DailyLogin, 0};
    case G::Campaign: return GotoRow{{}, HomeTabType::Campaign, WindowID::CampaignWindow, {}};
    case G::Shop: return GotoRow{FeatureType::Shop, {}, WindowID::Shop, {}};
    case G::GearMerge: return GotoRow{{}, {}, WindowID::MergeGear, {}};
    case G::ShopRaw:
    case G::ShopCoin: return GotoRow{FeatureType::Shop, {}, WindowID::Shop, rechargeTab};
    case G::ShopDailyShop: return GotoRow{FeatureType::Shop, {}, WindowID::Shop, dailyShopTab};
    case G::Commander: return GotoRow{{}, HomeTabType::Commander, {}, {}};
    case G::IdleReward: return GotoRow{FeatureType::IdleReward, HomeTabType::Campaign, WindowID::IdleReward, {}};
    case G::Dungeon:
    case G::DungeonType: return GotoRow{FeatureType::DungeonCoin, HomeTabType::Mode, {}, {}};
    case G::Tower: return GotoRow{FeatureType::Tower, HomeTabType::Mode, WindowID::Tower, {}};
    case G::BuyEnergy: return GotoRow{{}, HomeTabType::Campaign, WindowID::BuyEnergyWindow, {}};
    // The one row that forwards the caller's parameter; for the others it is ignored.
    case G::CampaignLevel: return GotoRow{{}, HomeTabType::Campaign, WindowID::CampaignWindow, {}, true};
    default: return std::nullopt;
    }
}

} // namespace

void GotoWindowTypeExt::Goto(GotoWindowType gotoWindowType, const std::any& param) {
    UIManager* ui = Shortcut::UI();
    if (!ui)
        return;
    // Runs before the lookup, so a type without a row still brings the player home.
    ui->BackToHome();
    const std::optional<GotoRow> row = RowOf(gotoWindowType);
    if (!row)
        return;
    // Tested before the tab changes, so a closed feature leaves the current tab alone.
    if (row->gate && !FeaturedTypeExtension::IsUnlockFeature(*row->gate, true))
        return;
    // The tab is set before the window is requested, so the window opens over the tab it belongs
    // to.
    if (row->tab)
        if (WindowTab* home = ui->GetWindow<WindowTab>(WindowID::Home))
            home->SetTab(static_cast<int>(*row->tab));
    if (row->window)
        ui->RequestOpenWindow(*row->window, row->passParam ? param : row->param);
}

} // namespace ostrabay
