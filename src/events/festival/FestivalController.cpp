/*
 * Runs a seasonal festival, with one body of code serving two events that differ by their
 * FestivalIds and by the save and config branches chosen from its kind. Initialize builds the
 * exchange items and bundles, whose callbacks fetch the live save and config at each call, then
 * catches up with the season and the day. WinAmount turns a battle's result into an amount, scaled
 * by the boost that a purchase or videos give. The wheel works in two steps: BeginSpin fixes slot
 * and multiplier without charging, and SettleSpin charges and records that spin once.
 */
#include "events/festival/FestivalController.h"

#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/events/SeasonConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "data/terms/TermKey.h"
#include "events/calendar/BaseEventData.h"
#include "foundation/events/EventDispatcher.h"
#include "home/mail/MailController.h"
#include "home/milestones/ProcessController.h"
#include "home/quests/AllQuestController.h"
#include "home/quests/CategoryQuestController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticName.h"
#include "state/clock/TimeManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <algorithm>

namespace ostrabay {
namespace {

constexpr std::int64_t Day = TimeManager::SecondsPerDay;

// Whole division drops the time of day: with 86400 seconds a day, 200000 becomes 2 days, or
// 172800.
std::int64_t StartOfToday() {
    return Progress::NowInSeconds() / Day * Day;
}

// An index out of range takes the nearest end: of three values, index 5 reads the third and -1 the
// first. An empty list gives 0, which makes the whole product in WinAmount 0.
float Pick(const std::vector<float>& values, int index) {
    if (values.empty())
        return 0;
    return values[std::clamp(index, 0, static_cast<int>(values.size()) - 1)];
}

// Values are matched to the fields of FestivalIds by position. Neighbours of one type, such as the
// windows or the three ad types, can be swapped without a compile error, so keep the order of the
// struct.
const FestivalIds HalloweenIds{EventConfigType::Halloween,
                               FeatureType::Halloween,
                               RewardID::Bat,
                               ProcessType::EventHalloweenGacha,
                               ProcessType::EventHalloweenVipCoin,
                               QuestCategoryType::Halloween,
                               WindowID::Halloween,
                               WindowID::HalloweenVipShop,
                               WindowID::HalloweenBoost,
                               WindowID::HalloweenShowAds,
                               EventID::RefreshHalloween,
                               IAPPackageID::Halloween_Boost,
                               AdsType::HalloweenExchangeShop,
                               AdsType::HalloweenBoost,
                               AdsType::HalloweenShop,
                               TermKey::Info::MailTitleEventHalloween,
                               AnalyticConstant::HalloweenLuckyWheel,
                               AnalyticConstant::HalloweenExchangeShop,
                               Constant::EventHalloweenTimeAddShowAds,
                               Constant::EventHalloweenBoostAds,
                               Constant::EventHalloweenGachaSpent};

const FestivalIds ChristmasIds{EventConfigType::Christmas,
                               FeatureType::Christmas,
                               RewardID::ChristmasCandy,
                               ProcessType::EventChristmasGacha,
                               ProcessType::EventChristmasVipCoin,
                               QuestCategoryType::Christmas,
                               WindowID::Christmas,
                               WindowID::ChristmasVipShop,
                               WindowID::ChristmasBoost,
                               WindowID::ChristmasShowAds,
                               EventID::RefreshChristmas,
                               IAPPackageID::Christmas_Boost,
                               AdsType::ChristmasExchangeShop,
                               AdsType::ChristmasBoost,
                               AdsType::ChristmasShop,
                               TermKey::Info::MailTitleEventChristmas,
                               AnalyticConstant::ChristmasLuckyWheel,
                               AnalyticConstant::ChristmasExchangeShop,
                               Constant::EventChristmasTimeAddShowAds,
                               Constant::EventChristmasBoostAds,
                               Constant::EventChristmasGachaSpent};

} // namespace

// The record inside the live save, so writes through the reference change the save's data. The
// save must be loaded; CheckAndRefreshNewDay tests that before it calls this.
FestivalProgress& FestivalController::UserData() const {
    ProgressData* data = Progress::data();
    return _ids.kind == EventConfigType::Halloween ? data->halloween : data->christmas;
}

const SeasonConfigAsset& FestivalController::Config() const {
    const GameConfig* config = Progress::config();
    if (_ids.kind == EventConfigType::Halloween)
        return config->Halloween();
    return config->Christmas();
}

const OrderedMap<int, EventBundleConfig>& FestivalController::BundleTable() const {
    const ShopConfig& shop = Progress::config()->Shop();
    return _ids.kind == EventConfigType::Halloween ? shop.halloween : shop.christmas;
}

void FestivalController::Initialize() {
    const ShopConfig& shop = Progress::config()->Shop();
    const auto& table =
        _ids.kind == EventConfigType::Halloween ? shop.halloweenExchangeShop : shop.christmasExchangeShop;
    // Emptied first, so that a second Initialize rebuilds the items instead of doubling them.
    // Pointers handed out by GetAllExchangeShop end here.
    _exchangeShop.clear();
    const bool halloween = _ids.kind == EventConfigType::Halloween;
    for (const auto& [id, row] : table) {
        auto item = std::make_unique<DailyShopController>();
        // The callbacks capture the id and not the row, so they hold no reference into a table or
        // save that may be replaced later.
        item->Init(
            id, [this, id]() -> DailyShopProgress& { return UserData().GetExchangeShop(id); },
            [halloween, id]() -> const DailyShopItemConfig& {
                ShopConfig& live = Progress::config()->Shop();
                return halloween ? live.GetHalloweenExchangeShop(id) : live.GetChristmasExchangeShop(id);
            },
            std::string(_ids.exchangeSource), _ids.exchangeAds);
        _exchangeShop.push_back(std::move(item));
    }
    _bundles.clear();
    const std::string tag = halloween ? "halloween" : "christmas";
    for (const auto& [id, row] : BundleTable()) {
        if (GetBundle(id))
            continue; // A repeated id keeps the first.
        _bundles.push_back(std::make_unique<EventBundleController>(
            id, [this, id]() -> ValueUserData& { return UserData().GetBundle(id); },
            [halloween, id]() -> const EventBundleConfig& {
                ShopConfig& live = Progress::config()->Shop();
                return halloween ? live.GetHalloween(id) : live.GetChristmas(id);
            },
            tag));
    }
    // Must follow both loops: the day refresh walks _exchangeShop. On an empty list it would still
    // move timeNewDay on, and the daily items would miss that day's reset.
    CheckAndReset();
    CheckAndRefreshNewDay();
}

// Null for an id that no bundle has, which is how Initialize notices a repeated one.
EventBundleController* FestivalController::GetBundle(int bundleId) {
    return FindBundle(_bundles, bundleId);
}

std::vector<EventBundleController*> FestivalController::GetAllBundle() {
    return AllBundles(_bundles);
}

int FestivalController::SavedSeason() const {
    return UserData().seasonId;
}

// Leftover currency is converted here because it lies in the inventory, outside the record being
// reset, and would otherwise carry over into the new season. The quests restart only when there is
// a hub to reach them through.
void FestivalController::ResetSeason(int season) {
    CheckAndConvertReward();
    UserData().Reset(season);
    ProcessController(_ids.gacha).Reset();
    // The season's quests start over with it.
    if (GameController* hub = Shortcut::Controller())
        if (CategoryQuestController* quests = hub->Quest().GetCategory(_ids.quests))
            quests->ResetQuests();
    Progress::OnDataChanged();
}

// -1 means no calendar entry, as distinct from a season with no time left.
std::int64_t FestivalController::SeasonTimeRemain() const {
    const BaseEventData* entry = ConfigServer();
    return entry ? entry->TimeRemainSeason(Progress::NowInSeconds()) : -1;
}

// The whole leftover becomes one mail of coins: 30 left at a BatToCoin of 50 gives 1500. The stock
// is emptied along with it, so another call finds nothing left and sends no second mail.
void FestivalController::CheckAndConvertReward() {
    Inventory& inventory = Progress::data()->inventory();
    const int left = inventory.GetQuantity(_ids.currency, 0);
    if (left <= 0)
        return;
    const BaseItem coins(RewardID::Coin, left * Config().BatToCoin);
    inventory.ResetItem(_ids.currency, 0);
    // Counted from the start of today, so the time given is between six and seven days from now.
    MailController::AddMail(std::string(_ids.mailTitle), StartOfToday() + 7 * Day, coins);
    Progress::OnDataChanged();
}

void FestivalController::CheckAndRefreshNewDay() {
    // An unsynced clock waits for the sync, which the test starts when online.
    if (!Progress::data() || !GameUtils::IsSyncTime(false))
        return;
    FestivalProgress& record = UserData();
    // The stamp is the last second of the day already handled, so repeated calls on that day
    // change nothing.
    if (record.timeNewDay >= Progress::NowInSeconds())
        return;
    // The minus one pairs with the >= above. For a day starting at 172800 the stamp is 259199:
    // that second still belongs to the old day, and 259200 refreshes. After several days away one
    // refresh is enough, as the stamp is set from today and not from its old value.
    record.timeNewDay = StartOfToday() + Day - 1;
    for (const auto& [id, bundle] : BundleTable())
        if (bundle.bundleResetType == BundleResetType::Day)
            record.GetBundle(id).Reset();
    // The VIP track restarts with every new day, whereas the gacha track is reset by ResetSeason.
    ProcessController(_ids.vip).Reset();
    for (const auto& item : _exchangeShop)
        if (item->Config().bundleResetType == BundleResetType::Day)
            item->Reset();
    Progress::OnDataChanged();
}

// No stamp is kept for the week, unlike the day: each call with a synced clock resets the weekly
// items, so the caller must choose the moment.
void FestivalController::NewWeek() {
    if (!Progress::IsSyncedTime())
        return;
    for (const auto& item : _exchangeShop)
        if (item->Config().bundleResetType == BundleResetType::Week)
            item->Reset();
}

void FestivalController::RefreshForMainMenu() {
    CheckAndReset();
    CheckAndRefreshNewDay();
}

std::vector<DailyShopController*> FestivalController::GetAllExchangeShop() {
    std::vector<DailyShopController*> items;
    for (const auto& item : _exchangeShop)
        items.push_back(item.get());
    return items;
}

bool FestivalController::IsActiveBoostAds() const {
    return Progress::NowInSeconds() < UserData().timeBoostAds;
}

// The share of the watched time still left: two videos of 600 seconds each with 300 left give
// 0.25. No views returns 0 early, which also avoids dividing by zero.
float FestivalController::GetFilAmountAds() const {
    GameController* hub = Shortcut::Controller();
    const ValueUserData* views = hub ? hub->GetAds(_ids.boostAds).UserData() : nullptr;
    const int watched = views ? views->value : 0;
    if (watched <= 0)
        return 0;
    const std::int64_t left = UserData().timeBoostAds - Progress::NowInSeconds();
    return static_cast<float>(left) / static_cast<float>(watched * _ids.secondsPerBoostAd);
}

bool FestivalController::CanShowNoticeShop() const {
    GameController* hub = Shortcut::Controller();
    if (!hub || !hub->GetAds(_ids.shopAds).CanShowAds())
        return false;
    // Only a bundle sold for a video makes the video worth a badge.
    return std::ranges::any_of(_bundles, [](const auto& bundle) {
        return bundle->Config().shopItemType == ShopItemType::Ads && bundle->CanBuy();
    });
}

// Needs both a video to watch and an item that is paid by video and can still be bought.
bool FestivalController::CanShowNoticeExchangeShop() const {
    GameController* hub = Shortcut::Controller();
    if (!hub || !hub->GetAds(_ids.exchangeAds).CanShowAds())
        return false;
    return std::ranges::any_of(_exchangeShop, [](const auto& item) { return item->IsAds() && item->CanBuy(); });
}

bool FestivalController::CanShowNoticeQuest() const {
    GameController* hub = Shortcut::Controller();
    const CategoryQuestController* quests = hub ? hub->Quest().GetCategory(_ids.quests) : nullptr;
    return quests && quests->CanClaim();
}

// The list is indexed from 0 while chapters count from 1, so WinAmount passes chapter - 1. The
// difficulty below is used as an index just as it comes.
float FestivalController::GetChapterBonus(int chapter) const {
    return Pick(Config().chapterBonus, chapter);
}

float FestivalController::GetDifficultyBonus(int difficulty) const {
    return Pick(Config().difficultyBonus, difficulty);
}

// The purchase wins over the video boost and the two do not multiply. With neither, 1 leaves the
// amount unchanged.
float FestivalController::Boost() const {
    if (UserData().isActiveBoostIAP)
        return PurchaseBoost;
    return IsActiveBoostAds() ? _ids.adBoost : 1.f;
}

// Adds up the points first, then scales the sum once. With 100 for the clear, 50 for a first clear
// and two elites at 10, the points are 170; a boost of 2 and a chapter bonus of 1.5 at difficulty
// bonus 1 make 510. Any fraction is cut off, a win in exactly 180 seconds still counts as fast,
// and outside the event the amount is 0. Nothing is granted here.
int FestivalController::WinAmount(const FestivalWin& win) const {
    if (!CanShowButtonMainMenu(false))
        return 0;
    const SeasonConfigAsset& config = Config();
    const float points = static_cast<float>(
        (win.firstClear ? config.firstClearBonus : 0) + config.clear +
        (win.noHouseDestroyed ? config.noHouseDestroyed : 0) + (win.seconds <= 180 ? config.clearUnder180 : 0) +
        config.houses100HpBonus * win.housesAtFullHealth + config.eliteDestroyedBonus * win.elites +
        config.bossDestroyedBonus * win.bosses);
    return static_cast<int>(Boost() * GetChapterBonus(win.chapter - 1) * GetDifficultyBonus(win.difficulty) * points);
}

void FestivalController::OnBoostAdWatched() {
    FestivalProgress& record = UserData();
    // Extends from the later of the old end and now, so a running boost adds up and an expired one
    // starts afresh. With 600 seconds a video at time 700, an end of 1000 becomes 1600, and an end
    // of 400 becomes 1300.
    record.timeBoostAds = std::max(record.timeBoostAds, Progress::NowInSeconds()) + _ids.secondsPerBoostAd;
    record.countShowAds += 1;
    Progress::OnDataChanged();
    // Posted after the record is changed, so listeners read the new end time.
    EventDispatcher::PostEvent(_ids.refreshEvent);
}

// Steps through Multipliers and wraps from the last to the first. An open spin keeps the
// multiplier it began with.
void FestivalController::NextMultiplier() {
    _indexMultiplier = (_indexMultiplier + 1) % static_cast<int>(Multipliers.size());
}

BaseItem FestivalController::SpinCost() const {
    return BaseItem(_ids.currency, UserData().isSpinFree ? 0 : GetMultiplier() * _ids.spinCost);
}

// Measured at the first multiplier, whichever one is chosen at the moment.
bool FestivalController::CanShowNoticeSpin() const {
    return Progress::data()->inventory().GetQuantity(_ids.currency, 0) >= Multipliers[0] * _ids.spinCost;
}

// Picks a slot and changes nothing. Once the count has reached pitySystem the last slot is
// certain, so the order of the configured wheel matters: the guaranteed prize must stand last. -1
// means an empty wheel.
int FestivalController::DoSpin() const {
    const std::vector<LuckyWheelConfig>& wheel = Config().luckyWheel;
    if (wheel.empty())
        return -1;
    if (UserData().countSpinWheel >= Config().pitySystem)
        return static_cast<int>(wheel.size()) - 1;
    return RateConfigExtensions::GetRandomIndex(std::span<const LuckyWheelConfig>(wheel));
}

void FestivalController::SpinComplete(int index, int multiplier) {
    const std::vector<LuckyWheelConfig>& wheel = Config().luckyWheel;
    if (wheel.empty() || index < 0)
        return;
    const LuckyWheelConfig& slot = wheel[std::min(index, static_cast<int>(wheel.size()) - 1)];
    FestivalProgress& record = UserData();
    // Reads the flag before the next statement replaces it: the old value says whether this spin
    // is charged, the new one whether the next is free, which a slot with a wheelTicketCost of 0
    // grants.
    if (!record.isSpinFree)
        GameUtils::SpentData(BaseItem(_ids.currency, multiplier * _ids.spinCost), std::string(_ids.wheelSource));
    record.isSpinFree = slot.wheelTicketCost == 0;
    // The same test as in DoSpin, so it must come before the count grows. With a pitySystem of 50,
    // a count of 50 has just given the last slot: it drops to 0, and a spin at multiplier 5 leaves
    // 5.
    if (record.countSpinWheel >= Config().pitySystem)
        record.countSpinWheel = 0;
    record.countSpinWheel += multiplier;
    Progress::data()->GetProgress(_ids.gacha).point += multiplier * slot.point;
    Progress::OnDataChanged();
}

// Refuses with no value while another spin is open, when a free spin is asked for but none is
// held, when the cost can't be met, or when the wheel is empty. A held free spin skips the cost
// check. Slot and multiplier are stored together, so changing the multiplier while the wheel turns
// can't alter what is settled. The charge waits for SpinComplete.
std::optional<FestivalSpin> FestivalController::BeginSpin(bool free) {
    if (_spin)
        return std::nullopt;
    const bool isFree = UserData().isSpinFree;
    if (free && !isFree)
        return std::nullopt;
    if (!isFree && !GameUtils::CanSpentCurrency(SpinCost(), true))
        return std::nullopt;
    const int slot = DoSpin();
    if (slot < 0)
        return std::nullopt;
    _spin = FestivalSpin{slot, GetMultiplier()};
    return _spin;
}

void FestivalController::SettleSpin() {
    if (!_spin)
        return;
    const FestivalSpin spin = *_spin;
    // Cleared before the spin is settled, so a repeated call, even one made during SpinComplete,
    // finds nothing and can't charge twice.
    _spin.reset();
    SpinComplete(spin.slot, spin.multiplier);
}

// The two classes differ only in the ids they pass. A third festival would also need its own
// branch wherever the kind is tested, since those tests treat anything but Halloween as Christmas.
HalloweenController::HalloweenController() : FestivalController(HalloweenIds) {}
ChristmasController::ChristmasController() : FestivalController(ChristmasIds) {}

REGISTER_EVENT_CONTROLLER(HalloweenController, EventConfigType::Halloween);
REGISTER_EVENT_CONTROLLER(ChristmasController, EventConfigType::Christmas);

} // namespace ostrabay
