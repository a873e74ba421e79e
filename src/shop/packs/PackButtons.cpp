/*
 * Decides when each shop button of the main menu is visible and which window its tap opens. A
 * Refresh runs the base refresh, asks the controller or feature lock behind the button, and
 * switches the button's own node on or off. Controllers are reached through the game hub, and the
 * buttons that need it hide while there is none. The two seasonal buttons first bring their saved
 * record up to the current season, then read it. The battle pass button also refreshes on currency
 * changes while it is enabled.
 */
#include "shop/packs/PackButtons.h"

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/analytics/AnalyticName.h"
#include "services/analytics/FirebaseService.h"
#include "shop/bundle/BundleShopController.h"
#include "shop/controller/ShopController.h"
#include "shop/loop/LoopOfferController.h"
#include "shop/passes/BattlePassController.h"
#include "shop/passes/GamePassController.h"
#include "state/helpers/HelperServices.h"
#include "state/hub/GameController.h"
#include "state/progress/PassProgress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {
namespace {

// Null until the hub exists, so callers test the result before they touch a pack.
ShopController* Shop() {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->Shop() : nullptr;
}

// A pack's window opened from its button is told as the product shown, with no time of its own.
void ShowProduct(const std::string& product) {
    if (FirebaseService* firebase = Shortcut::Firebase())
        firebase->product_show(std::string(AnalyticConstant::click_open), product, "-1");
}

// The label is an optional reference: a button laid out without one skips the time and still
// works.
void ShowTime(OptionalRef<UITimeRemain>& time, std::int64_t seconds, TimeRemainFormatType format) {
    if (UITimeRemain* shown = time.get())
        shown->SetTimeEndIn(seconds, format);
}

} // namespace

void ButtonStarterPack::Refresh() {
    ButtonMainMenu::Refresh();
    ShopController* shop = Shop();
    node().SetActive(shop && shop->StarterPack.CanShowButtonMainMenu());
}

void ButtonStarterPack::OnClickButton() {
    ShopController* shop = Shop();
    // The tab is chosen before the window opens, because the window draws the pack that TabSelect
    // points at. The analytics name below is read after it for the same reason.
    if (shop)
        shop->StarterPack.SelectTabCanClaim();
    Open(WindowID::StarterPack);
    if (shop)
        ShowProduct(shop->StarterPack.GetAnalytic());
}

void ButtonPrivilegePack::Refresh() {
    ButtonMainMenu::Refresh();
    // Only the feature lock counts here. What the player has bought or claimed in the window does
    // not hide the button.
    node().SetActive(FeaturedTypeExtension::IsUnlockFeature(FeatureType::PrivilegePack, false));
}

void ButtonPrivilegePack::OnClickButton() {
    Open(WindowID::PrivilegePack);
    ShowProduct(std::string(AnalyticConstant::privilege_pack));
}

void ButtonJourneyPack::Refresh() {
    ButtonMainMenu::Refresh();
    ShopController* shop = Shop();
    // The window makes this same lookup when it is shown, so the button and the window settle on a
    // pack by the same rule.
    BundleShopController* offer = shop ? shop->GetFlashSaleAutoShow(WindowID::UserJourneyPack) : nullptr;
    node().SetActive(offer != nullptr);
    if (offer)
        ShowTime(timeRemain, offer->GetTimeRemain(), TimeRemainFormatType::Auto2);
}

void ButtonJourneyPack::OnClickButton() {
    Open(WindowID::UserJourneyPack, "user_journey_pack");
}

void ButtonSaleRemoveAds::Refresh() {
    ButtonMainMenu::Refresh();
    ShopController* shop = Shop();
    // The sale is looked up only after the general check passes. Either one failing leaves a null,
    // which hides the button.
    BundleShopController* sale = shop && shop->CanShowRemoveAdsSale() ? shop->GetRemoveAdsSaleCanShow() : nullptr;
    node().SetActive(sale != nullptr);
    if (sale)
        ShowTime(timeRemain, sale->GetTimeRemain(), TimeRemainFormatType::Auto2);
}

void ButtonSaleRemoveAds::OnClickButton() {
    Open(WindowID::SaleRemoveAds, "remove_ads");
}

void ButtonLoopOffer::Refresh() {
    ButtonMainMenu::Refresh();
    GameController* hub = Shortcut::Controller();
    if (!hub) {
        node().SetActive(false);
        return;
    }
    LoopOfferController& offer = hub->LoopOffer();
    // Must come before the visibility check: a record from last season with its second bundle
    // bought reports -1 seconds and would keep the new season's offer hidden.
    offer.CheckAndReset();
    const bool shown = offer.CanShowButtonMainMenu();
    node().SetActive(shown);
    if (shown)
        ShowTime(timeRemain, offer.GetTimeRemain(), TimeRemainFormatType::Auto2);
}

void ButtonLoopOffer::OnClickButton() {
    Open(WindowID::LoopOffer);
}

void UIButtonBattlePass::Refresh() {
    ButtonMainMenu::Refresh();
    GameController* hub = Shortcut::Controller();
    if (!hub) {
        node().SetActive(false);
        return;
    }
    BattlePassController& pass = hub->BattlePass();
    // Brings the pass up to the current season first, so the visibility, level and bar below are
    // not read from an old one.
    pass.CheckAndReset();
    const bool shown = pass.CanShowButton(false);
    node().SetActive(shown);
    // A hidden pass stops here, so its track is not advanced by the step below.
    if (!shown)
        return;
    GamePassController& track = pass.GamePass();
    // A first level that needs nothing is passed as soon as the pass shows.
    if (track.UserData().level == 0)
        track.AddExp(0);
    const BattlePassUserData& record = track.UserData();
    // The saved level counts from zero and the label from one, so a saved level of 1 reads "2". It
    // is read after AddExp, so a level passed just above is already in it.
    if (textLevel)
        textLevel->SetText(std::to_string(record.level + 1));
    // The bar takes a fraction from 0 to 1, so a fill of 1.3 is drawn as a full bar.
    if (Image* bar = process.get())
        bar->SetFillAmount(std::clamp(track.GetFillAmount(), 0.0f, 1.0f));
    // The bare time, as the other buttons of the column show theirs, read again when the game comes back.
    if (const std::optional<ShopServices::Season> season = pass.ConfigServer(); season && timeRemain)
        timeRemain->SetTimeRemain(season->timeRemainSeason, TimeRemainFormatType::Auto2, true);
}

void UIButtonBattlePass::OnEnable() {
    ButtonMainMenu::OnEnable();
    // Paired with the removal in OnDisable under the same event and method, so a disabled button
    // gets no more calls.
    EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &UIButtonBattlePass::OnCurrencyChange);
}

void UIButtonBattlePass::OnDisable() {
    ButtonMainMenu::OnDisable();
    EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &UIButtonBattlePass::OnCurrencyChange);
}

void UIButtonBattlePass::OnClickButton() {
    if (!FeaturedTypeExtension::IsUnlockFeature(FeatureType::BattlePass, true))
        return;
    // The season may have moved on since the calendar was last read.
    if (const auto& sync = Shared<HelperServices>().syncRemoteConfig)
        sync();
    GameController* hub = Shortcut::Controller();
    // Asked again at the tap, since the button may have been drawn while a season was open that
    // has closed by now.
    if (hub && hub->BattlePass().CanShowButton(false))
        Open(WindowID::BattlePassWindow, "battle_pass");
}

REGISTER_COMPONENT(ButtonStarterPack);
REGISTER_COMPONENT(ButtonPrivilegePack);
REGISTER_COMPONENT(ButtonJourneyPack);
REGISTER_COMPONENT(ButtonSaleRemoveAds);
REGISTER_COMPONENT(ButtonLoopOffer);
REGISTER_COMPONENT(UIButtonBattlePass);

} // namespace ostrabay
