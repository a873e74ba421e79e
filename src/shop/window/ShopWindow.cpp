/*
 * Draws the shop's pages and their cells, and sends purchases to the shop and purchase services. A
 * page's Refresh decides which cells show and gives each an ID, an index or a finder through
 * SetData, which redraws the cell. Cells keep that key, not the controller, and look the
 * controller up at each redraw and click. Buttons act on the controller and then redraw. Special
 * packs, gem cells and the window also listen for finished purchases, and must register and remove
 * those listeners in pairs as they are enabled and disabled.
 */
#include "shop/window/ShopWindow.h"

#include "data/config/GameConfig.h"
#include "data/config/SpriteAtlas.h"
#include "data/ids/AtlasType.h"
#include "data/shop/ExchangeItemConfig.h"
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
#include "services/ads/AdsController.h"
#include "services/ads/UIButtonAds.h"
#include "services/analytics/FirebaseService.h"
#include "shop/bundle/BundleShopController.h"
#include "shop/controller/ShopController.h"
#include "shop/daily/DailyShopController.h"
#include "shop/purchase/PurchaseService.h"
#include "shop/special/SpecialPackController.h"
#include "state/hub/GameController.h"
#include "state/progress/ShopProgress.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/countdown/UITimeRemain.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"

namespace ostrabay {
namespace {

// Null while there is no hub.
ShopController* Shop() {
    GameController* controller = Shortcut::Controller();
    return controller ? &controller->Shop() : nullptr;
}

// Null while there is no config, so each caller tests it before reading a list.
const ShopConfig* Catalogue() {
    GameConfig* config = Shortcut::Config();
    return config ? &config->Shop() : nullptr;
}

// Without a config this yields an empty Sprite, so callers can pass the result on without a test.
Sprite ShopSprite(const std::string& name) {
    GameConfig* config = Shortcut::Config();
    return config ? config->GetAtlas(AtlasType::AtlasShop).GetSprite(name) : Sprite();
}

// Falls back to the service's own placeholder text when there is no purchase service, so a button
// still gets a label.
std::string PriceOf(IAPPackageID id) {
    PurchaseService* purchase = Shortcut::Purchase();
    return purchase ? purchase->GetLocalizedPrice(id) : PurchaseService::notFoundPrice;
}

// A price on a button: the currency's icon and the amount in short form.
void SetPrice(Image& icon, Label& text, const BaseItem& price) {
    icon.SetSprite(Shared<UIServices>().Icon(price));
    text.SetText(NumberExtensions::FormatNumber(static_cast<int64_t>(price.Amount), 1));
}

// Switches the label's parent, so that the badge's frame disappears together with its text. A
// label without a parent is switched itself. The text is set even while hidden.
void SetBadge(Label& label, bool shown, const std::string& text) {
    Node* badge = label.node().parent();
    (badge ? *badge : label.node()).SetActive(shown);
    label.SetText(text);
}

} // namespace

// -- Cells --------------------------------------------------------------------------------------------------------

void UIShopDailyShop::OnCreate() {
    buttonBuy->onClick.Add(this, &UIShopDailyShop::OnClickBuy);
}

// Takes a lookup function instead of a controller, which lets daily and VIP items share this cell.
// It is called again at each redraw, click and finished ad, so it must stay callable for as long
// as the cell holds it.
void UIShopDailyShop::SetData(Find find) {
    _find = std::move(find);
    Refresh();
}

// Shows or hides its own node: a lookup that finds nothing hides the cell, and a later one that
// succeeds brings it back. Pages therefore needn't activate the cell before SetData.
void UIShopDailyShop::Refresh() {
    DailyShopController* item = _find ? _find() : nullptr;
    if (!item) {
        node().SetActive(false);
        return;
    }
    node().SetActive(true);
    const DailyShopItemConfig& config = item->Config();
    const bool canBuy = item->CanBuy();
    const bool isAds = item->IsAds();
    // The name and the card are cleared explicitly, because a reused cell would otherwise go on
    // showing its previous reward.
    if (config.rewards.empty()) {
        textName->SetText({});
        reward->SetData(std::nullopt);
    } else {
        textName->SetText(TermHelper::GetName(config.rewards.front()));
        reward->SetData(config.rewards.front());
    }
    SetBadge(*textProfit, canBuy && config.profit > 0, item->Profit);
    // The detail names the period, so an item that never resets shows the plain limit.
    const bool detail = isShowLimitDetail && config.bundleResetType != BundleResetType::None;
    textLimit->SetText(detail ? item->GetLimitDetail() : item->GetLimit());
    goBlack->SetActive(!canBuy);
    // An item paid for with an ad has no price to draw. Its buy button is hidden below, so the old
    // icon and text there don't show.
    if (!isAds)
        SetPrice(*iconSpent, *textButtonBuy, config.spent);
    // At most one of the two buttons is visible. An item that can be bought shows the ad button if
    // it is an ad item and the buy button if not. One that can't be bought shows neither, under
    // the dark cover.
    buttonBuy->SetInteractable(canBuy);
    buttonBuy->node().SetActive(canBuy && !isAds);
    buttonAds->node().SetActive(canBuy && isAds);
    if (canBuy && isAds) {
        // The callback outlives this call, so it holds a Ref and tests it before touching the
        // cell.
        const Ref<UIShopDailyShop> self(this);
        buttonAds->SetData(item->Ads, [self] {
            if (self)
                self->OnShowAdsComplete();
        });
    }
}

// The cell is redrawn only after a purchase that went through. A refused one changes nothing here.
void UIShopDailyShop::OnClickBuy() {
    DailyShopController* item = _find ? _find() : nullptr;
    if (item && item->TryBuy())
        Refresh();
}

// The item is looked up and tested again, because it may have changed or reached its limit while
// the ad was running. The redraw happens either way, so the cell shows the present state even if
// nothing was bought.
void UIShopDailyShop::OnShowAdsComplete() {
    DailyShopController* item = _find ? _find() : nullptr;
    if (item && item->CanBuy())
        item->Buy();
    Refresh();
}

void UIShopChapterPack::OnCreate() {
    buttonBuy->onClick.Add(this, [this] {
        if (BundleShopController* bundle = Controller())
            bundle->Buy();
        Refresh();
    });
}

// GetBundleShop may give null, which callers must handle just like a missing shop.
BundleShopController* UIShopChapterPack::Controller() const {
    ShopController* shop = Shop();
    return shop ? shop->GetBundleShop(_id) : nullptr;
}

void UIShopChapterPack::SetData(IAPPackageID id) {
    _id = id;
    Refresh();
}

// Without a bundle or its config the cell keeps its last content and isn't hidden. The chapter
// page binds cells only to packs whose bundle it has just found.
void UIShopChapterPack::Refresh() {
    BundleShopController* bundle = Controller();
    const BundleShopConfig* config = bundle ? bundle->Config() : nullptr;
    if (!config)
        return;
    textTitle->SetText(config->GetTitle());
    textProfit->SetText(bundle->GetProfit());
    textLimit->SetText(bundle->GetLimit());
    rewards->SetData(config->rewards);
    const bool canBuy = bundle->CanBuy();
    // The price call is told whether the pack is unavailable, so `canBuy` has to be read before
    // it.
    textButtonBuy->SetText(bundle->GetLocalizedPrice(!canBuy));
    buttonBuy->SetInteractable(canBuy);
}

void UIShopSpecialPack::OnCreate() {
    buttonIAP->onClick.Add(this, [this] {
        if (SpecialPackController* pack = Controller())
            pack->Buy();
        Refresh();
    });
}

// Listens only while enabled, so a disabled cell misses purchases and relies on the page's next
// SetData to catch up.
void UIShopSpecialPack::OnEnable() {
    EventDispatcher::RegisterListener(EventID::IAPPurchaseDone, this, &UIShopSpecialPack::OnPurchaseDone);
}

void UIShopSpecialPack::OnDisable() {
    EventDispatcher::RemoveListener(EventID::IAPPurchaseDone, this, &UIShopSpecialPack::OnPurchaseDone);
}

// The pointer form of any_cast gives null for any other type instead of throwing. The match is
// exact: an event carrying the enum itself, not an int, would be ignored. Purchases of other
// packages leave this cell alone.
void UIShopSpecialPack::OnPurchaseDone(const std::any& param) {
    // The purchase posts the package's number.
    if (const int* id = std::any_cast<int>(&param); id && *id == static_cast<int>(_id))
        Refresh();
}

// GetSpecialPack returns a reference, so there is no null to test for an unknown pack. `_bound`
// keeps the initial `_id` from being looked up before SetData has chosen one.
SpecialPackController* UIShopSpecialPack::Controller() const {
    ShopController* shop = Shop();
    return shop && _bound ? &shop->GetSpecialPack(_id) : nullptr;
}

// The ID and the flag are set before Refresh, which needs both to find its controller. There are
// two callbacks in a row, one when the ad ends and one when the pack has handled it. Each tests
// the Ref for itself, since the cell may go away between them.
void UIShopSpecialPack::SetData(IAPPackageID id, AdsType adsType) {
    _id = id;
    _bound = true;
    const Ref<UIShopSpecialPack> self(this);
    buttonAds->SetData(adsType, [self] {
        if (!self)
            return;
        if (SpecialPackController* pack = self->Controller())
            pack->OnShowAdsComplete([self](SpecialPackController&) {
                if (self)
                    self->Refresh();
            });
    });
    Refresh();
}

void UIShopSpecialPack::Refresh() {
    SpecialPackController* pack = Controller();
    const SpecialPackConfig* config = pack ? pack->Config() : nullptr;
    if (!config)
        return;
    // At the limit both buttons are hidden and the cover is shown. Below it exactly one button
    // stays, chosen by `IsAds`.
    const bool full = pack->IsLimit();
    textTitle->SetText(config->GetTitle());
    SetBadge(*textProfit, config->profit > 0 && !full, pack->GetProfit());
    textLimit->SetText(pack->GetLimit());
    rewards->SetData(config->rewards);
    buttonAds->node().SetActive(!full && pack->IsAds);
    buttonIAP->node().SetActive(!full && !pack->IsAds);
    textButtonIAP->SetText(pack->GetLocalizedPrice());
    goBlack->SetActive(full);
}

// Only requests the product. The result arrives later through IAPPurchaseDone, so there is no
// redraw here. The index is checked again at the click, because SetData accepts any number.
void UIShopGemItem::OnCreate() {
    buttonIAP->onClick.Add(this, [this] {
        const ShopConfig* catalogue = Catalogue();
        PurchaseService* purchase = Shortcut::Purchase();
        if (catalogue && purchase && _index >= 0 && _index < static_cast<int>(catalogue->gems.size()))
            purchase->RequestBuyProduct(catalogue->gems[_index].iapPackageID);
    });
}

void UIShopGemItem::OnEnable() {
    EventDispatcher::RegisterListener(EventID::IAPPurchaseDone, this, &UIShopGemItem::OnPurchaseDone);
}

void UIShopGemItem::OnDisable() {
    EventDispatcher::RemoveListener(EventID::IAPPurchaseDone, this, &UIShopGemItem::OnPurchaseDone);
}

void UIShopGemItem::SetData(int index) {
    _index = index;
    Refresh();
}

// Needs both the catalogue and the shop, and an index inside the gem list. Otherwise the cell
// keeps what it shows.
void UIShopGemItem::Refresh() {
    const ShopConfig* catalogue = Catalogue();
    ShopController* shop = Shop();
    if (!catalogue || !shop || _index < 0 || _index >= static_cast<int>(catalogue->gems.size()))
        return;
    const ShopItemConfig& pack = catalogue->gems[_index];
    const int amount = pack.rewards.empty() ? 0 : static_cast<int>(pack.rewards.front().Amount);
    // Sprite names count from 1 while the list counts from 0, so index 0 takes `gem_in_shop_1`.
    icon->SetSprite(ShopSprite(Format("gem_in_shop_{0}", _index + 1)));
    gemQuantityTxt->SetText(NumberExtensions::FormatNumber(amount, 1));
    textButtonIAP->SetText(PriceOf(pack.iapPackageID));
    // The badge shows until the pack has been bought once. For a pack of 500 it reads "+500", the
    // same amount again, written in full where the main label uses the short form.
    SetBadge(*textBonus, shop->UserData().GetPurchasedCount(pack.iapPackageID) == 0, Format("+{0}", amount));
}

// The ad button is set up once, because its ad type is the same for each coin cell. Its callback
// reads `_index` when the ad ends, not when it is created, so it follows whatever pack SetData
// chose last.
void UIShopCoinItem::OnCreate() {
    const Ref<UIShopCoinItem> self(this);
    buttonAds->SetData(AdsType::ShopCoin, [self] {
        if (!self)
            return;
        if (ShopController* shop = Shop())
            shop->OnCoinPackAdsComplete(self->_index);
        self->Refresh();
    });
    // A purchase that BuyCoinPack refuses leaves the cell untouched.
    buttonBuy->onClick.Add(this, [this] {
        if (ShopController* shop = Shop(); shop && shop->BuyCoinPack(_index))
            Refresh();
    });
}

void UIShopCoinItem::SetData(int index) {
    _index = index;
    Refresh();
}

// The pack's type picks one of two layouts: an ad button with a limit text, or a buy button with a
// price. An index outside the coin list leaves the cell unchanged.
void UIShopCoinItem::Refresh() {
    const ShopConfig* catalogue = Catalogue();
    if (!catalogue || _index < 0 || _index >= static_cast<int>(catalogue->coins.size()))
        return;
    const ShopCoinConfig& pack = catalogue->coins[_index];
    const bool isAds = pack.shopItemType == ShopItemType::Ads;
    icon->SetSprite(ShopSprite(Format("coin_in_shop_{0}", _index + 1)));
    textAmount->SetText(pack.rewards.empty() ? std::string()
                                             : NumberExtensions::FormatNumber(pack.rewards.front().Amount, 1));
    if (!isAds)
        SetPrice(*iconSpent, *textButtonBuy, pack.spent);
    buttonAds->node().SetActive(isAds);
    textLimit->node().SetActive(isAds);
    buttonBuy->node().SetActive(!isAds);
    // All coin cells read the limit of the same ad type, so an ad watched for one pack counts in
    // the text of the others too.
    if (GameController* controller = Shortcut::Controller(); controller && isAds)
        textLimit->SetText(controller->GetAds(AdsType::ShopCoin).GetLimit());
}

// -- Pages --------------------------------------------------------------------------------------------------------

void UIChapterPackTab::Refresh() {
    BaseTab::Refresh();
    const ShopConfig* catalogue = Catalogue();
    ShopController* shop = Shop();
    // Collects the packs that may be shown, walking the catalogue from its end so that later
    // entries come first. For packs A, B and C with B not showable, the list is C, A. It fills the
    // cells in that order, spare cells are hidden, and packs beyond the last cell are left out.
    std::vector<IAPPackageID> shown;
    if (catalogue && shop)
        for (auto pack = catalogue->chapterPack.rbegin(); pack != catalogue->chapterPack.rend(); ++pack)
            if (BundleShopController* bundle = shop->GetBundleShop(pack->iapPackageID); bundle && bundle->CanShow())
                shown.push_back(pack->iapPackageID);
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        const bool isShown = index < static_cast<int>(shown.size());
        cells[index]->node().SetActive(isShown);
        if (isShown)
            cells[index]->SetData(shown[index]);
    }
    // Also shown when there is no shop or catalogue, since the list is then empty as well.
    chapterPackCommingSoon->SetActive(shown.empty());
}

// The page is redrawn only if the shop accepted the refresh.
void UIDailyShopTab::Init() {
    buttonRefresh->onClick.Add(this, [this] {
        if (ShopController* shop = Shop(); shop && shop->RefreshDailyShop())
            Refresh();
    });
}

void UIDailyShopTab::Refresh() {
    BaseTab::Refresh();
    ShopController* shop = Shop();
    const ShopConfig* catalogue = Catalogue();
    if (!shop || !catalogue)
        return;
    // Must run before the IDs are read, since it may set up the day's list that the cells are
    // bound to.
    shop->CheckAndInitDailyShop();
    const std::vector<int>& ids = shop->UserData().dailyShopIds;
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        if (index >= static_cast<int>(ids.size())) {
            cells[index]->node().SetActive(false);
            continue;
        }
        const int id = ids[index];
        // The lambda keeps only the item's number and finds the shop anew at each call, so it
        // holds no pointer that could go stale. SetData also redraws the cell, which makes itself
        // visible.
        cells[index]->SetData([id]() -> DailyShopController* {
            ShopController* live = Shop();
            return live ? &live->GetDailyShop(id) : nullptr;
        });
    }
    timeRemain->SetTimeResetInDay();
    // The price list has one entry for each refresh allowed, so its size is the limit: with four
    // prices and one refresh used, the text is built from 1 and 4.
    const int refreshes = static_cast<int>(catalogue->spentRefreshDailyShop.size());
    textLimit->SetText(TermHelper::Limit(shop->UserData().countRefreshDailyShop, refreshes));
    const bool canRefresh = shop->CanRefreshDailyShop();
    buttonRefresh->SetInteractable(canRefresh);
    // With no price for a next refresh, the button keeps the last one drawn.
    if (const BaseItem* price = shop->GetSpentRefreshDailyShop())
        SetPrice(*iconRefresh, *textRefresh, *price);
}

void UISpecialPack::Refresh() {
    BaseTab::Refresh();
    const ShopConfig* catalogue = Catalogue();
    if (!catalogue)
        return;
    // `next` runs on across all three groups, so the catalogue must list daily packs first, then
    // weekly, then monthly. With three daily and three weekly cells, entries 0 to 2 go to daily
    // and 3 to 5 to weekly. Changing the number of cells in one group moves the packs of the
    // groups after it. Cells left when the catalogue runs out are hidden.
    size_t next = 0;
    const auto bind = [&](const std::vector<Ref<UIShopSpecialPack>>& cellsOfGroup, AdsType adsType) {
        for (const Ref<UIShopSpecialPack>& cell : cellsOfGroup) {
            const bool has = next < catalogue->specialPack.size();
            cell->node().SetActive(has);
            if (has)
                cell->SetData(catalogue->specialPack[next++].iapPackageID, adsType);
        }
    };
    bind(dailyCells, AdsType::ShopDailySpecialPack);
    bind(weeklyCells, AdsType::ShopWeeklySpecialPack);
    bind(monthlyCells, AdsType::ShopMonthlySpecialPack);
    timeDaily->SetTimeFreeInDay();
    timeWeekly->SetTimeRefreshInWeek();
    timeMonthly->SetTimeRefreshInMonth();
}

// A cell's position on the page is its index in the catalogue's gem or coin list, so reordering
// the cells changes what they sell.
void UIRawTab::Refresh() {
    BaseTab::Refresh();
    for (int index = 0; index < static_cast<int>(gemItems.size()); ++index)
        gemItems[index]->SetData(index);
    for (int index = 0; index < static_cast<int>(coinItems.size()); ++index)
        coinItems[index]->SetData(index);
}

void UIVipShopTab::Refresh() {
    BaseTab::Refresh();
    timeRemain->SetTimeResetInWeek();
    ShopController* shop = Shop();
    // Without a shop the count is 0, which hides all the cells.
    const int count = shop ? static_cast<int>(shop->GetAllVipShops().size()) : 0;
    for (int index = 0; index < static_cast<int>(cells.size()); ++index) {
        if (index >= count) {
            cells[index]->node().SetActive(false);
            continue;
        }
        // VIP items are found by position in a list fetched anew at each call. If the list has
        // become shorter by then, the lookup gives null and the cell hides itself.
        cells[index]->SetData([index]() -> DailyShopController* {
            ShopController* live = Shop();
            if (!live)
                return nullptr;
            std::vector<DailyShopController*> items = live->GetAllVipShops();
            return index < static_cast<int>(items.size()) ? items[index] : nullptr;
        });
    }
}

// -- The window ---------------------------------------------------------------------------------------------------

void ShopWindow::OnShow(const std::any& showParam) {
    WindowTab::OnShow(showParam);
    // An int opens the window at that page through SetTab. Any other parameter, or none, keeps the
    // current tab and just redraws it.
    if (const int* page = std::any_cast<int>(&showParam))
        SetTab(*page);
    else
        Refresh();
}

// The base class gets the index first, whatever it is. The range test only guards the name lookup,
// so an index without a name isn't reported. Opening the window at a given page passes through
// here too and is reported like a click.
void ShopWindow::SetTab(int index) {
    WindowTab::SetTab(index);
    if (index < 0 || index >= static_cast<int>(TabNames.size()))
        return;
    if (FirebaseService* firebase = Shortcut::Firebase())
        firebase->button_click("shop", TabNames[index], 0);
}

void ShopWindow::OnEnable() {
    WindowTab::OnEnable();
    EventDispatcher::RegisterListener(EventID::IAPPurchaseDone, this, &ShopWindow::OnPurchaseDone);
}

// Mirrors OnEnable in reverse: the window's own listener goes first, then the base class shuts
// down.
void ShopWindow::OnDisable() {
    EventDispatcher::RemoveListener(EventID::IAPPurchaseDone, this, &ShopWindow::OnPurchaseDone);
    WindowTab::OnDisable();
}

REGISTER_COMPONENT(UIShopDailyShop);
REGISTER_COMPONENT(UIShopChapterPack);
REGISTER_COMPONENT(UIShopSpecialPack);
REGISTER_COMPONENT(UIShopGemItem);
REGISTER_COMPONENT(UIShopCoinItem);
REGISTER_COMPONENT(UIChapterPackTab);
REGISTER_COMPONENT(UIDailyShopTab);
REGISTER_COMPONENT(UISpecialPack);
REGISTER_COMPONENT(UIRawTab);
REGISTER_COMPONENT(UIVipShopTab);
REGISTER_COMPONENT(ShopWindow);

} // namespace ostrabay
