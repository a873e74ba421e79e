/*
 * Draws the shop's pack windows and passes their taps on to the shop and loop offer controllers.
 * PackWindow holds the shared part: it refreshes on show and listens for finished purchases and
 * new days while enabled. The windows keep almost no state: each Refresh reads the controllers
 * again and rewrites the widgets. The journey and remove-ads windows do keep the id of the pack
 * picked on show, and it must be set before the base OnShow, which draws from it. Buying only
 * starts a request, and its result arrives later through the purchase event.
 */
#include "shop/packs/PackWindows.h"

#include "data/config/GameConfig.h"
#include "data/shop/PackConfigs.h"
#include "data/shop/ShopConfig.h"
#include "data/shop/ShopItemConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/NumberText.h"
#include "services/analytics/FirebaseService.h"
#include "shop/bundle/BundleShopController.h"
#include "shop/controller/ShopController.h"
#include "shop/loop/LoopOfferController.h"
#include "shop/purchase/PurchaseService.h"
#include "shop/starter/StarterPackController.h"
#include "state/hub/GameController.h"
#include "state/progress/PassProgress.h"
#include "state/progress/ShopProgress.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "state/wallet/WalletServices.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

ShopController* Shop() {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->Shop() : nullptr;
}

// Without a purchase service the label falls back to the service's own "not found" text, so a
// price field is still filled.
std::string PriceOf(IAPPackageID id) {
    PurchaseService* purchase = Shortcut::Purchase();
    return purchase ? purchase->GetLocalizedPrice(id) : std::string(PurchaseService::notFoundPrice);
}

void RequestBuy(IAPPackageID id) {
    if (PurchaseService* purchase = Shortcut::Purchase())
        purchase->RequestBuyProduct(id);
}

// "Get N gems at once", from the package's gem reward.
std::string GemReward(const BundleShopController* bundle) {
    // A missing bundle, config or gem reward each ends as a null here, and the text then names 0
    // gems.
    const BundleShopConfig* config = bundle ? bundle->Config() : nullptr;
    const BaseItem* gems = config ? config->GetItemReward(RewardID::Gem) : nullptr;
    return TermHelper::Translate("shop/purchase_get_gem", {gems ? gems->Amount : 0});
}

std::string Percent(float profit) {
    // The cast drops the fraction before formatting, so a profit of 350.8 is formatted as 350.
    return Format("{0}%", NumberExtensions::FormatNumber(static_cast<int64_t>(profit), 1));
}

} // namespace

void PackWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // Runs the Refresh of the window being shown. Whatever that Refresh depends on has to be in
    // place before a derived OnShow calls this one.
    Refresh();
}

Routine PackWindow::CloseAtOnce(WindowID window) {
    // The wait puts the hide request on the next frame, after the OnShow that asked for it has
    // returned, so a window is not hidden in the middle of being shown.
    co_await NextFrame();
    if (UIManager* ui = Shortcut::UI())
        ui->RequestHideWindow(window);
}

void PackWindow::OnEnable() {
    Window::OnEnable();
    // A purchase ends long after its tap, and a new day can open another claim, so an open window
    // has to hear of both. OnDisable removes the same pairs.
    EventDispatcher::RegisterListener(EventID::IAPPurchaseDone, this, &PackWindow::OnChanged);
    EventDispatcher::RegisterListener(EventID::NewDay, this, &PackWindow::OnChanged);
}

void PackWindow::OnDisable() {
    Window::OnDisable();
    EventDispatcher::RemoveListener(EventID::IAPPurchaseDone, this, &PackWindow::OnChanged);
    EventDispatcher::RemoveListener(EventID::NewDay, this, &PackWindow::OnChanged);
}

// -- Starter packs ------------------------------------------------------------------------------------------------

namespace {

// The headline of each tab, which the window itself names.
const std::array<BaseItem, 3>& Headlines() {
    // Built once, on the first call, and shared afterwards. The order is that of the tabs, so a
    // new tab needs its entry at the same position.
    static const std::array<BaseItem, 3> rewards{
        BaseItem(RewardID::Gear, 1, 0, 0, "74103"),
        BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::SpearA)),
        BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::MageSA))};
    return rewards;
}

} // namespace

void StarterPackWindow::OnCreate() {
    PackWindow::OnCreate();
    buttonIAP->onClick.Add(this, [this] {
        ShopController* shop = Shop();
        // The pack is looked up at the tap and not when the window is created, because the
        // selected tab changes while the window stays open.
        if (StarterPackItemController* pack =
                shop ? shop->StarterPack.GetController(shop->StarterPack.TabSelect) : nullptr)
            RequestBuy(pack->iapPackageId);
        Refresh();
    });
    buttonClaim->onClick.Add(this, [this] {
        ShopController* shop = Shop();
        if (StarterPackItemController* pack =
                shop ? shop->StarterPack.GetController(shop->StarterPack.TabSelect) : nullptr) {
            // The claim's callback may run after the window is gone. It therefore holds a
            // reference it can test, where a bare pointer to the window could be left dangling.
            const Ref<StarterPackWindow> self(this);
            pack->ClaimDay(
                [self] {
                    if (self)
                        self->Refresh();
                },
                true);
        }
        // Posted after the claim has been asked for, so that listeners look at the pack's claim
        // state after the tap.
        EventDispatcher::PostEvent(EventID::RefreshNoti);
    });
    // Each handler captures its own copy of the tab index. A captured reference would outlive the
    // loop variable.
    for (size_t tab = 0; tab < buttonTabs.size(); ++tab)
        buttonTabs[tab]->onClick.Add(this, [this, tab] {
            ShopController* shop = Shop();
            if (!shop)
                return;
            // Set before the analytics call and the redraw, since both take the pack from
            // TabSelect.
            shop->StarterPack.TabSelect = static_cast<int>(tab);
            if (FirebaseService* analytics = Shortcut::Firebase())
                analytics->product_show("click_open", shop->StarterPack.GetAnalytic(), "-1");
            Refresh();
        });
}

void StarterPackWindow::Refresh() {
    ShopController* shop = Shop();
    if (!shop)
        return;
    // The inner max keeps the upper bound at 0 or more, as a clamp whose upper bound is below its
    // lower one is undefined. With 3 packs a TabSelect of 5 becomes 2; with no packs it becomes 0,
    // and the null check below ends the refresh.
    const int tab = std::clamp(shop->StarterPack.TabSelect, 0, std::max(shop->StarterPack.Count() - 1, 0));
    StarterPackItemController* pack = shop->StarterPack.GetController(tab);
    if (!pack)
        return;
    const auto index = static_cast<size_t>(tab);
    if (index < spritesBackground.size())
        background->SetSprite(spritesBackground[index]);
    if (index < spriteIcon.size())
        icon->SetSprite(spriteIcon[index]);
    // A tab beyond the list takes the last headline: index 4 with three entries reads entry 2.
    const BaseItem& headlineReward = Headlines()[std::min(index, Headlines().size() - 1)];
    textName->SetText(TermHelper::GetName(headlineReward));
    headline->SetData(headlineReward);
    // Text keys count from one, so tab 0 asks for "shop/starterpack_1_value".
    textTitle->SetText(TermHelper::Translate(Format("shop/starterpack_{0}_value", tab + 1)));
    const StarterPackConfig& config = pack->Config();
    for (size_t day = 0; day < listBaseItems.size(); ++day) {
        const bool has = day < config.days.size();
        // The loop runs over the day slots of the layout and not over the pack's days. With 3
        // slots and a pack of 2 days the third slot is hidden, and a longer pack on the next tab
        // shows it again. The parent is switched so that the whole cell goes, not just its item
        // list.
        listBaseItems[day]->node().parent()->SetActive(has);
        if (!has)
            continue;
        listBaseItems[day]->SetData(config.days[day].rewards);
        const int dayIndex = static_cast<int>(day);
        // The marker lists are checked one by one, as each may have fewer entries than there are
        // day slots.
        if (day < goDayClaimed.size())
            goDayClaimed[day]->SetActive(pack->IsClaimed(dayIndex));
        if (day < goDaySelect.size())
            goDaySelect[day]->SetActive(pack->CanClaim(dayIndex));
        if (day < textDays.size())
            textDays[day]->SetText(TermHelper::Translate("quest/day_format", {dayIndex + 1}));
    }
    for (size_t each = 0; each < goTabOn.size(); ++each)
        goTabOn[each]->SetActive(static_cast<int>(each) == tab);
    const BundleShopController* bundle = pack->BundleController();
    // Exactly one of the two buttons shows: buy while the bundle can be bought, claim otherwise. A
    // pack without a bundle counts as not buyable and shows the claim button, which still needs a
    // day to claim before it can be pressed.
    const bool canBuy = bundle && bundle->CanBuy();
    buttonIAP->node().SetActive(canBuy);
    textIAP->SetText(pack->GetLocalizedPrice());
    buttonClaim->node().SetActive(!canBuy);
    buttonClaim->SetInteractable(pack->CanClaim());
}

// -- Privilege packs ----------------------------------------------------------------------------------------------

void PrivilegePackWindow::OnCreate() {
    PackWindow::OnCreate();
    const auto refresh = [this] { Refresh(); };
    loginClaim->onClick.Add(this, [refresh] {
        if (ShopController* shop = Shop())
            shop->PrivilegePackLoginReward.Claim(true);
        refresh();
    });
    buttonRemoveAds->onClick.Add(this, [] {
        ShopController* shop = Shop();
        if (!shop)
            return;
        // Checked at the tap as well as in Refresh, so a player whose ads are already removed gets
        // the notice and no purchase is started.
        if (shop->UserData().AdsRemoved()) {
            if (UIManager* ui = Shortcut::UI())
                ui->ShowNoticeLimit();
            return;
        }
        BundleShopController* sale = shop->GetRemoveAdsSaleCanShow();
        // The sale is looked up afresh, by the same rule Refresh uses for the price. If it ended
        // while the window was open, the tap buys the plain package.
        if (BundleShopController* bundle = sale ? sale : shop->GetBundleShop(IAPPackageID::RemoveAds))
            bundle->Buy();
    });
    // No redraw here: the purchase is still running when Buy returns, and its end comes through
    // the purchase event the base listens for. The claim buttons, by contrast, redraw straight
    // away.
    dailyGemIAP->onClick.Add(this, [] {
        if (ShopController* shop = Shop())
            if (BundleShopController* bundle = shop->GetBundleShop(IAPPackageID::DailyGemPack))
                bundle->Buy();
    });
    dailyGemClaim->onClick.Add(this, [refresh] {
        if (ShopController* shop = Shop())
            shop->DailyGemPack.Claim(true);
        refresh();
    });
    monthlyIAP->onClick.Add(this, [] {
        if (ShopController* shop = Shop())
            shop->MonthlyPack.Buy();
    });
    monthlyClaim->onClick.Add(this, [refresh] {
        if (ShopController* shop = Shop())
            shop->MonthlyPack.Claim(true);
        refresh();
    });
    buttonClaimAll->onClick.Add(this, &PrivilegePackWindow::OnClickButtonClaimAll);
}

void PrivilegePackWindow::OnEnable() {
    PackWindow::OnEnable();
    // These come on top of the base's two events, so claims and wallet changes made elsewhere also
    // reach the window while it is open.
    EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &PrivilegePackWindow::OnClaimed);
    EventDispatcher::RegisterListener(EventID::RefreshNoti, this, &PrivilegePackWindow::OnClaimed);
}

void PrivilegePackWindow::OnDisable() {
    PackWindow::OnDisable();
    EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &PrivilegePackWindow::OnClaimed);
    EventDispatcher::RemoveListener(EventID::RefreshNoti, this, &PrivilegePackWindow::OnClaimed);
}

void PrivilegePackWindow::OnClickButtonClaimAll() {
    ShopController* shop = Shop();
    if (!shop)
        return;
    // Each claim returns its items, or nothing when it had none to give. The results are gathered
    // here so that a single popup can show them, with equal items combined.
    std::vector<BaseItem> collected;
    if (const std::optional<BaseItem> login = shop->PrivilegePackLoginReward.Claim(false))
        collected.push_back(*login);
    if (const std::optional<BaseItem> gems = shop->DailyGemPack.Claim(false))
        collected.push_back(*gems);
    if (const std::optional<std::vector<BaseItem>> monthly = shop->MonthlyPack.Claim(false))
        collected.insert(collected.end(), monthly->begin(), monthly->end());
    // Done before the early return, so the buttons are brought up to date even when nothing was
    // collected.
    Refresh();
    if (collected.empty())
        return;
    // The popup is a hook that may be unset. The claims above have been made by then, whether or
    // not it shows.
    if (const auto& show = Shared<WalletServices>().showRewards)
        show(GameUtils::CombineBaseItem(collected), {});
}

void PrivilegePackWindow::Refresh() {
    ShopController* shop = Shop();
    if (!shop)
        return;
    const ShopProgress& record = shop->UserData();
    // The login reward.
    loginReward->SetData(shop->PrivilegePackLoginReward.RewardItem);
    loginClaim->SetInteractable(shop->PrivilegePackLoginReward.CanClaim());
    // Remove ads: the sale while one is on offer, else the plain package.
    BundleShopController* sale = shop->GetRemoveAdsSaleCanShow();
    BundleShopController* removeAds = sale ? sale : shop->GetBundleShop(IAPPackageID::RemoveAds);
    const bool adsRemoved = record.AdsRemoved();
    // The icon, profit badge and timer belong to the sale alone and switch together. Their values
    // are written only while there is a sale to read them from.
    goIconSale->SetActive(sale != nullptr);
    textRemoveAdsProfit->node().parent()->SetActive(sale != nullptr);
    timeRemoveAds->node().SetActive(sale != nullptr);
    if (sale) {
        textRemoveAdsProfit->SetText(Percent(sale->Config() ? sale->Config()->profit : 0));
        timeRemoveAds->SetTimeEndIn(sale->GetTimeRemain(), TimeRemainFormatType::AutoFullLong);
    }
    textRemoveAdsReward->SetText(GemReward(removeAds));
    // With neither a sale nor a plain package to ask for a price, the label reads as bought.
    textRemoveAdsPrice->SetText(removeAds ? removeAds->GetLocalizedPrice(adsRemoved) : TermHelper::Bought());
    buttonRemoveAds->SetInteractable(!adsRemoved);
    // The daily gem pack.
    const bool gemActive = shop->DailyGemPack.IsActive();
    const BundleShopController* gemBundle = shop->GetBundleShop(IAPPackageID::DailyGemPack);
    textDailyGemReward->SetText(GemReward(gemBundle));
    // Buy and claim take turns on the same flag: an inactive pack offers the purchase, an active
    // one the daily claim, which can be pressed only when today's gems are due.
    dailyGemIAP->node().SetActive(!gemActive);
    textDailyGemPrice->SetText(PriceOf(IAPPackageID::DailyGemPack));
    dailyGemClaim->node().SetActive(gemActive);
    dailyGemClaim->SetInteractable(shop->DailyGemPack.CanClaim());
    dailyGemItem->SetData(shop->DailyGemPack.RewardItem);
    textDailyGemDesc->SetText(TermHelper::Translate("shop/claim_daily_gem", {shop->DailyGemPack.RewardItem.Amount}));
    // The monthly pack.
    MonthlyPackController& monthly = shop->MonthlyPack;
    const bool monthlyActive = monthly.IsActiveMonthlyPack();
    monthlyRewards->SetData(monthly.monthlyPackConfig().rewardsDaily);
    // The monthly controller is itself a bundle controller, so its gem reward is read the same way
    // as that of the other packages.
    textMonthlyReward->SetText(GemReward(&monthly));
    monthlyIAP->node().SetActive(!monthlyActive);
    textMonthlyPrice->SetText(PriceOf(IAPPackageID::MonthlyPack));
    monthlyClaim->node().SetActive(monthlyActive);
    monthlyClaim->SetInteractable(monthly.CanClaim());
    timeMonthly->node().SetActive(monthlyActive);
    // The end time is set only for an active pack; otherwise the timer's node is hidden and its
    // old value does not matter.
    if (monthlyActive)
        timeMonthly->SetTimeEndIn(monthly.GetTimeRemain(), TimeRemainFormatType::AutoFullLong);
    // Open when at least one of the three has something to collect, the same three that the
    // claim-all handler goes through.
    buttonClaimAll->SetInteractable(shop->PrivilegePackLoginReward.CanClaim() || shop->DailyGemPack.CanShowNoti() ||
                                    monthly.CanShowNoti());
}

// -- The journey pack and the remove-ads sale ---------------------------------------------------------------------

void UserJourneyPackWindow::OnCreate() {
    PackWindow::OnCreate();
    buttonIAP->onClick.Add(this, [this] {
        if (BundleShopController* bundle = Controller())
            bundle->Buy();
        Refresh();
    });
}

BundleShopController* UserJourneyPackWindow::Controller() const {
    ShopController* shop = Shop();
    // The window keeps an id and no pointer, and finds the controller again on each use. No id
    // gives null, which the callers test.
    return shop && _id ? shop->GetJourneyPack(*_id) : nullptr;
}

void UserJourneyPackWindow::OnShow(const std::any& showParam) {
    ShopController* shop = Shop();
    const BundleShopController* offer = shop ? shop->GetFlashSaleAutoShow(WindowID::UserJourneyPack) : nullptr;
    // Has to come before the base OnShow, whose Refresh finds the pack through this id. The id
    // then stays until the next show, so redraws keep to the same pack even if another one comes
    // on offer meanwhile.
    _id = offer ? std::optional(offer->iapPackageId) : std::nullopt;
    PackWindow::OnShow(showParam);
    // Nothing on offer: nothing to show or buy.
    if (!_id)
        CloseAtOnce(WindowID::UserJourneyPack);
}

void UserJourneyPackWindow::Refresh() {
    BundleShopController* bundle = Controller();
    const BundleShopConfig* config = bundle ? bundle->Config() : nullptr;
    // Without a config the widgets keep what they had. This is also the path of a show with
    // nothing on offer, just before the window closes itself.
    if (!config)
        return;
    textTitle->SetText(Percent(config->profit));
    textDesc->SetText(config->GetTitle());
    listBaseItem->SetData(config->rewards);
    buttonIAP->SetInteractable(bundle->CanBuy());
    textIAP->SetText(bundle->GetLocalizedPrice(false));
    timeRemain->SetTimeEndIn(bundle->GetTimeRemain(), TimeRemainFormatType::AutoFullLong);
}

void SaleRemoveAdsWindow::OnCreate() {
    PackWindow::OnCreate();
    buttonIAP->onClick.Add(this, [this] {
        ShopController* shop = Shop();
        // Ads may have been removed through the plain package while this window was open, so the
        // record is asked at the tap before the sale is bought.
        if (shop && shop->UserData().AdsRemoved()) {
            if (UIManager* ui = Shortcut::UI())
                ui->ShowNoticeLimit();
            return;
        }
        if (BundleShopController* bundle = Controller())
            bundle->Buy();
    });
}

BundleShopController* SaleRemoveAdsWindow::Controller() const {
    ShopController* shop = Shop();
    return shop && _id ? shop->GetBundleShop(*_id) : nullptr;
}

void SaleRemoveAdsWindow::OnShow(const std::any& showParam) {
    ShopController* shop = Shop();
    const BundleShopController* sale = shop ? shop->GetRemoveAdsSaleCanShow() : nullptr;
    // Set ahead of the base OnShow for the same reason as in the journey window. An empty id also
    // clears the sale of an earlier show.
    _id = sale ? std::optional(sale->iapPackageId) : std::nullopt;
    PackWindow::OnShow(showParam);
    if (!_id)
        CloseAtOnce(WindowID::SaleRemoveAds);
}

void SaleRemoveAdsWindow::Refresh() {
    BundleShopController* bundle = Controller();
    const BundleShopConfig* config = bundle ? bundle->Config() : nullptr;
    ShopController* shop = Shop();
    if (!config || !shop)
        return;
    textProfit->SetText(Percent(config->profit));
    timeRemain->SetTimeEndIn(bundle->GetTimeRemain(), TimeRemainFormatType::AutoFullLong);
    listBaseItem->SetData(config->rewards);
    // The plain package's price stands beside the sale's own price as the one to compare with.
    priceIAPOld->SetText(PriceOf(IAPPackageID::RemoveAds));
    textIAP->SetText(bundle->GetLocalizedPrice(false));
    // Both conditions are needed: the sale's own state does not stand in for ads removed by
    // another package.
    buttonIAP->SetInteractable(bundle->CanBuy() && !shop->UserData().AdsRemoved());
}

// -- The loop offer -----------------------------------------------------------------------------------------------

void LoopOfferWindow::OnCreate() {
    PackWindow::OnCreate();
    buttonIAP->onClick.Add(this, [] {
        GameController* hub = Shortcut::Controller();
        // GetItemId goes on returning the second bundle after it is bought, so without this check
        // a further tap would request it again.
        if (!hub || hub->LoopOffer().UserData().hasBuyBundle2)
            return;
        RequestBuy(hub->LoopOffer().GetItemId());
    });
}

void LoopOfferWindow::Refresh() {
    GameController* hub = Shortcut::Controller();
    if (!hub)
        return;
    LoopOfferController& offer = hub->LoopOffer();
    // The config, price and background all follow the first purchase flag. Once that purchase is
    // recorded, the next Refresh turns the whole window over to the second bundle.
    const SpecialPackConfig& config = offer.GetItemConfig();
    const size_t step = offer.UserData().hasBuyBundle1 ? 1 : 0;
    if (step < backgroundSprite.size())
        background->SetSprite(backgroundSprite[step]);
    // Counts from the season's start before the first purchase and from that purchase afterwards.
    // It is -1 when both bundles are bought, and the button below is disabled then.
    timeRemain->SetTimeEndIn(offer.GetTimeRemain(), TimeRemainFormatType::Auto2);
    textProfit->SetText(Percent(config.profit));
    listBaseItem->SetData(config.rewards);
    textIAP->SetText(PriceOf(offer.GetItemId()));
    buttonIAP->SetInteractable(!offer.UserData().hasBuyBundle2);
}

REGISTER_COMPONENT(StarterPackWindow);
REGISTER_COMPONENT(PrivilegePackWindow);
REGISTER_COMPONENT(UserJourneyPackWindow);
REGISTER_COMPONENT(SaleRemoveAdsWindow);
REGISTER_COMPONENT(LoopOfferWindow);

} // namespace ostrabay
