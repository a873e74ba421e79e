#include "shop/packs/PackButtons.h"

#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "home/unlock/FeaturedTypeExtension.h"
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

ShopController* Shop() {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->Shop() : nullptr;
}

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
    if (ShopController* shop = Shop())
        shop->StarterPack.SelectTabCanClaim();
    Open(WindowID::StarterPack, "starter_pack");
}

void ButtonPrivilegePack::Refresh() {
    ButtonMainMenu::Refresh();
    node().SetActive(FeaturedTypeExtension::IsUnlockFeature(FeatureType::PrivilegePack, false));
}

void ButtonPrivilegePack::OnClickButton() {
    if (FeaturedTypeExtension::IsUnlockFeature(FeatureType::PrivilegePack, true))
        Open(WindowID::PrivilegePack, "privilege_pack");
}

void ButtonJourneyPack::Refresh() {
    ButtonMainMenu::Refresh();
    ShopController* shop = Shop();
    BundleShopController* offer = shop ? shop->GetFlashSaleAutoShow(WindowID::UserJourneyPack) : nullptr;
    node().SetActive(offer != nullptr);
    if (offer)
        ShowTime(timeRemain, offer->GetTimeRemain(), TimeRemainFormatType::Auto2);
}

void ButtonJourneyPack::OnClickButton() {
    Open(WindowID::UserJourneyPack, "journey_pack");
}

void ButtonSaleRemoveAds::Refresh() {
    ButtonMainMenu::Refresh();
    ShopController* shop = Shop();
    BundleShopController* sale = shop && shop->CanShowRemoveAdsSale() ? shop->GetRemoveAdsSaleCanShow() : nullptr;
    node().SetActive(sale != nullptr);
    if (sale)
        ShowTime(timeRemain, sale->GetTimeRemain(), TimeRemainFormatType::Auto2);
}

void ButtonSaleRemoveAds::OnClickButton() {
    Open(WindowID::SaleRemoveAds, "remove_ads_sale");
}

void ButtonLoopOffer::Refresh() {
    ButtonMainMenu::Refresh();
    GameController* hub = Shortcut::Controller();
    if (!hub) {
        node().SetActive(false);
        return;
    }
    LoopOfferController& offer = hub->LoopOffer();
    offer.CheckAndReset();
    const bool shown = offer.CanShowButtonMainMenu();
    node().SetActive(shown);
    if (shown)
        ShowTime(timeRemain, offer.GetTimeRemain(), TimeRemainFormatType::Auto2);
}

void ButtonLoopOffer::OnClickButton() {
    Open(WindowID::LoopOffer, "loop_offer");
}

void UIButtonBattlePass::Refresh() {
    ButtonMainMenu::Refresh();
    GameController* hub = Shortcut::Controller();
    if (!hub) {
        node().SetActive(false);
        return;
    }
    BattlePassController& pass = hub->BattlePass();
    pass.CheckAndReset();
    const bool shown = pass.CanShowButton(false);
    node().SetActive(shown);
    if (!shown)
        return;
    GamePassController& track = pass.GamePass();
    // A first level that needs nothing is passed as soon as the pass shows.
    if (track.UserData().level == 0)
        track.AddExp(0);
    const BattlePassUserData& record = track.UserData();
    if (textLevel)
        textLevel->SetText(std::to_string(record.level + 1));
    if (Image* bar = process.get())
        bar->SetFillAmount(std::clamp(track.GetFillAmount(), 0.0f, 1.0f));
    // The bare time, as the other buttons of the column show theirs, read again when the game comes back.
    if (const std::optional<ShopServices::Season> season = pass.ConfigServer(); season && timeRemain)
        timeRemain->SetTimeRemain(season->timeRemainSeason, TimeRemainFormatType::Auto2, true);
}

void UIButtonBattlePass::OnEnable() {
    ButtonMainMenu::OnEnable();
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
