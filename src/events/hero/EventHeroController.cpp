/*
 * Runs either hero event from a small table of ids, which picks the saved record, bundle table,
 * quests, pass and ad gate that the shared code works on. Set-up builds the bundle controllers,
 * applies a new campaign's reset and then takes the day step; the main menu and the event's window
 * run the same two checks again while the event is running. The hub and the saved data are fetched
 * at each use, and without a hub the quest, pass and badge calls do nothing or answer false.
 */
#include "events/hero/EventHeroController.h"

#include "data/config/GameConfig.h"
#include "data/ids/GachaType.h"
#include "data/shop/IAPPassConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Log.h"
#include "events/calendar/BaseEventData.h"
#include "home/quests/AllQuestController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/ads/AdsController.h"
#include "shop/controller/ShopController.h"
#include "shop/gacha/GachaController.h"
#include "shop/passes/IAPPassController.h"
#include "shop/purchase/PurchaseService.h"
#include "state/clock/TimeManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Formation.h"
#include "state/progress/Inventory.h"
#include "state/progress/PassProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"

namespace ostrabay {
namespace {

constexpr std::int64_t Day = TimeManager::SecondsPerDay;
constexpr int ScrollId = static_cast<int>(GachaType::EventSummonSroll);

// Each controller copies its table. `source` is a view onto a literal, which lives for the whole
// run, so the copy stays valid.
const HeroEventIds EventHeroIds{EventConfigType::EventHero,   CommanderID::SwordSA, WindowID::EventHero,
                                QuestCategoryType::EventHero, AdsType::EventHero,   BattlePassType::EventHero,
                                IAPPassType::EventHero,       "event_hero",         false};

const HeroEventIds EventHero2Ids{EventConfigType::EventHero2,   CommanderID::ShieldSA, WindowID::EventHero2,
                                 QuestCategoryType::EventHero2, AdsType::EventHero2,   BattlePassType::EventHero2,
                                 IAPPassType::EventHero2,       "event_hero2",         true};

// Clears a flag however the scope is left.
struct Guard {
    bool& flag;
    explicit Guard(bool& set) : flag(set) { flag = true; }
    // Goes to false, not to the earlier value, so a second guard on the same flag would clear it
    // too early; `RefreshForMainMenu` tests the flag before making one.
    ~Guard() { flag = false; }
};

} // namespace

EventHeroController::EventHeroController() : HeroEventController(EventHeroIds) {}
EventHero2Controller::EventHero2Controller() : HeroEventController(EventHero2Ids) {}

// Reads through `Progress::data()` without a test, so the save must be loaded before this is
// called.
EventHeroProgress& HeroEventController::UserData() const {
    ProgressData* data = Progress::data();
    return _ids.kind == EventConfigType::EventHero ? data->eventHero : data->eventHero2;
}

const std::deque<EventBundleConfig>& HeroEventController::BundleTable() const {
    const ShopConfig& shop = Progress::config()->Shop();
    return _ids.kind == EventConfigType::EventHero ? shop.eventHero : shop.eventHero2;
}

// May run again during play. The old bundle controllers are destroyed here, so a pointer got from
// `GetBundle` must not be kept across this call.
void HeroEventController::Initialize() {
    _bundles.clear();
    const bool first = _ids.kind == EventConfigType::EventHero;
    for (const EventBundleConfig& row : BundleTable()) {
        const int id = row.bundleId;
        if (GetBundle(id))
            continue; // A repeated id keeps the first.
        // The look-ups capture the id and not a reference to the record or the config row, so they
        // find the current ones after a reset or a config change.
        _bundles.push_back(std::make_unique<EventBundleController>(
            id, [this, id]() -> ValueUserData& { return UserData().GetBundle(id); },
            [first, id]() -> const EventBundleConfig& {
                ShopConfig& live = Progress::config()->Shop();
                return first ? live.GetEventHero(id) : live.GetEventHero2(id);
            },
            std::string(_ids.source)));
    }
    if (!Progress::data())
        return;
    // The reset goes first: it starts the record over, and a login counted before it would be
    // lost.
    CheckAndReset();
    CheckAndRefreshNewDay();
}

bool HeroEventController::IsRunning() const {
    return FeaturedTypeExtension::IsUnlockFeature(FeatureType::EventHero, false) && IsOpen();
}

float HeroEventController::TimeRemainForPopup() const {
    return IsRunning() ? static_cast<float>(GetTimeRemain()) : 0.f;
}

// Counts full days from the entry's own start, not from midnight: with days of 86,400 seconds,
// 200,000 seconds after the start gives 2. No entry gives 0, the same as the first day.
int HeroEventController::GetIndexDay() const {
    const BaseEventData* entry = ConfigServer();
    return entry ? static_cast<int>((Progress::NowInSeconds() - entry->TimeStart) / Day) : 0;
}

int HeroEventController::SavedSeason() const {
    return UserData().seasonId;
}

int HeroEventController::CurrentSeason(const BaseEventData& entry) const {
    return entry.SeasonId;
}

CategoryQuestController* HeroEventController::Quests() const {
    GameController* hub = Shortcut::Controller();
    return hub ? hub->Quest().GetCategory(_ids.quests) : nullptr;
}

IAPPassController* HeroEventController::LevelPass() const {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->GetIAPPass(_ids.levelPass) : nullptr;
}

void HeroEventController::ResetSeason(int season) {
    // Logged before the record is reset, while it still holds the old number.
    EventHeroProgress& record = UserData();
    Log::Info("Reset Event Hero seasonId: {0} != {1}", record.seasonId, season);
    record.Reset(season);
    ProgressData& data = *Progress::data();
    // Both events draw with the same scrolls: a new campaign of either takes them all.
    data.inventory().ResetItem(RewardID::GachaKey, ScrollId);
    if (CategoryQuestController* quests = Quests())
        quests->ResetQuests();
    if (GameController* hub = Shortcut::Controller())
        hub->GetAds(_ids.ads).Reset();
    // The record itself: the second event's pass has no level table to reset it through.
    data.battlePass.GetBattlePass(_ids.pass).Reset(season);
    Progress::OnDataChanged(EventID::None);
}

void HeroEventController::CheckAndRefreshNewDay() {
    if (!Progress::data() || !IsRunning() || !GameUtils::IsSyncTime(false))
        return;
    EventHeroProgress& record = UserData();
    const std::int64_t now = Progress::NowInSeconds();
    if (record.timeNewDay >= now)
        return;
    // The last second of the current clock day. With days of 86,400 seconds, a time of 200,000
    // gives 2 * 86,400 + 86,399 = 259,199, so the next step comes at 259,200.
    record.timeNewDay = now / Day * Day + Day - 1;
    // One step however long the player was away: three missed days still add a single login.
    ++record.dailyLogin;
    // One counter in the save serves both events, as their summon is the same.
    Progress::data()->gacha.countGachaEventSummonScroll = 0;
    for (const EventBundleConfig& row : BundleTable())
        if (row.bundleResetType == BundleResetType::Day)
            record.GetBundle(row.bundleId).Reset();
    Progress::OnDataChanged(EventID::None);
    if (CategoryQuestController* quests = Quests())
        quests->Trigger(QuestType::LoginEventHero, record.dailyLogin, {}, 0);
}

void HeroEventController::CheckActiveFeature() {
    if (!Progress::data() || !IsRunning())
        return;
    // In this order a new campaign's first login is counted on the fresh record.
    CheckAndReset();
    CheckAndRefreshNewDay();
    if (CategoryQuestController* quests = Quests()) {
        quests->SetCanTrigger(true);
        // Sent at each check, since the day step is silent once its day is done. It passes the
        // total of days, not an increase, so a repeat carries the same number.
        quests->Trigger(QuestType::LoginEventHero, UserData().dailyLogin, {}, 0);
    }
}

void HeroEventController::RefreshForMainMenu() {
    if (_checking)
        return;
    const Guard guard(_checking);
    CheckActiveFeature();
}

bool HeroEventController::CanShowButtonMainMenu(bool canShowNotice) const {
    return FeaturedTypeExtension::IsUnlockFeature(FeatureType::EventHero, canShowNotice) && IsOpen();
}

EventBundleController* HeroEventController::GetBundle(int bundleId) {
    return FindBundle(_bundles, bundleId);
}

std::vector<EventBundleController*> HeroEventController::GetAllBundle() {
    return AllBundles(_bundles);
}

int HeroEventController::CommanderLevel() const {
    ProgressData* data = Progress::data();
    const ProgressTeam* team = data ? data->formation().GetTeam(_ids.commander) : nullptr;
    return team ? team->commanderLevel() : 0;
}

void HeroEventController::RefreshPassExp() const {
    if (IAPPassController* pass = LevelPass())
        pass->SetExp(CommanderLevel());
}

// `level` only opens the gate; `ClaimAll` is not told which level was pressed.
void HeroEventController::ClaimPassLevel(int level, const std::function<void()>& onRefresh) const {
    IAPPassController* pass = LevelPass();
    if (pass && pass->CanClaimLevel(level))
        pass->ClaimAll(onRefresh);
}

void HeroEventController::BuyPassLevel(int level) const {
    IAPPassController* pass = LevelPass();
    // A premium already active stops here, so a second press cannot ask the store for it again.
    if (!pass || !pass->IsActiveLevel(level) || pass->UserData().GetLevel(level).isActivePremium1)
        return;
    PurchaseService* purchase = Shortcut::Purchase();
    int index = 0;
    // `level` is a position in the table, not the row's key: 0 is the first row and 2 the third,
    // whatever numbers they carry.
    for (const auto& [number, row] : pass->Config().levels)
        if (index++ == level && purchase)
            purchase->RequestBuyProduct(row.iapPackageID);
}

bool HeroEventController::CanShowNotiGacha() const {
    GameController* hub = Shortcut::Controller();
    if (!hub)
        return false;
    const GachaController& gacha = hub->Shop().GetGachaShop(GachaType::EventSummonSroll);
    // With five scrolls held and no free draw, the first event gives false and the second true.
    return gacha.CanGachaFree(false) || (_ids.scrollsLightTheSummon && gacha.KeysHeld() > 0);
}

bool HeroEventController::CanShowNotiQuest() const {
    const CategoryQuestController* quests = Quests();
    return quests && quests->CanClaim();
}

bool HeroEventController::CanShowNotiBundle() const {
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    EventHeroProgress& record = UserData();
    // The badge stands for bundle 0, lit while its saved value is 0. The table is searched first,
    // so a shop without that bundle shows no badge.
    for (const EventBundleConfig& row : BundleTable())
        if (row.bundleId == 0)
            return record.GetBundle(0).value == 0;
    return false;
}

bool HeroEventController::CanShowNotiPass() const {
    const IAPPassController* pass = LevelPass();
    return pass && pass->CanShowNoti();
}

REGISTER_EVENT_CONTROLLER(EventHeroController, EventConfigType::EventHero);
REGISTER_EVENT_CONTROLLER(EventHero2Controller, EventConfigType::EventHero2);

} // namespace ostrabay
