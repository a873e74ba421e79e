/*
 * Runs one gacha type: it rolls draws, takes payment, grants the items and keeps the counters that
 * shape later draws. The free, gem and key paths each end in GetGacha, singly or through
 * DrawTimes, and pass the items to Grant, which pays them out and tells the screens and quests.
 * Each type has its own record with a queue of draws rolled ahead and its pity progress. Level,
 * experience and the hero and gear draw counts sit in GachaProgress and are shared by all types.
 */
#include "shop/gacha/GachaController.h"

#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/gacha/GachaConfig.h"
#include "data/gear/GearsConfig.h"
#include "data/shop/ShopConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/helpers/GameRandom.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Formation.h"
#include "state/progress/GachaProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"
#include "state/wallet/WalletServices.h"

#include <algorithm>

namespace ostrabay {
namespace {

// Commanders of the unlock list that none of `excluded` names.
std::vector<CommanderID> UnlockListWithout(const std::function<bool(CommanderID)>& excluded) {
    std::vector<CommanderID> pool;
    for (const CommanderID commander : Constant::CommanderUnlock)
        if (!excluded(commander))
            pool.push_back(commander);
    return pool;
}

BaseItem Commander(CommanderID commander) {
    return BaseItem(RewardID::Commander, 1, static_cast<int>(commander));
}

} // namespace

void GachaController::Init(GachaType type) {
    _gachaType = type;
    _source = "gacha_" + EnumName(type);
    _sourcePitySystem = "gacha_pity_system_" + EnumName(type);
    UserSaveData();
    KeySpent = BaseItem(RewardID::GachaKey, 1, static_cast<int>(type));
    KeySpentx10 = BaseItem(RewardID::GachaKey, 10, static_cast<int>(type));
    const GemConversion* conversion = Progress::config()->Shop().GetGemConversion(KeySpent);
    if (!conversion)
        Log::Error("[GachaController] no gem price of a {0} key", EnumName(type));
    // The gem price of one key, taken from the shop's conversion table; the price of ten is ten
    // times it, so 300 gems for one make 3000 for ten.
    GemSpent = conversion ? conversion->itemOutput : BaseItem(RewardID::Gem, 0);
    GemSpentx10 = GemSpent;
    GemSpentx10.Amount *= 10;
    openChestWindowData = {type, {}};
}

GachaConfig& GachaController::Config() const {
    return Progress::config()->Gacha();
}

GachaProgress& GachaController::UserData() const {
    return Progress::data()->gacha;
}

GachaUserData& GachaController::UserSaveData() const {
    return UserData().GetGachaUserData(_gachaType);
}

int GachaController::KeysHeld() const {
    return Progress::data()->inventory().GetQuantity(RewardID::GachaKey, static_cast<int>(_gachaType));
}

// Rolls one draw without touching the save. Hero scrolls return early with what the configuration
// rolls at the current gacha level. Gear keys roll a rarity first and then pick the piece
// separately, so the piece does not depend on the rarity.
ListBaseItem GachaController::GetGachaConfig(GachaType type) {
    ListBaseItem entry;
    const GearGachaConfig* rarity = nullptr;
    switch (type) {
    case GachaType::SilverKey: rarity = Config().GetRandomSilver(); break;
    case GachaType::GoldKey: rarity = Config().GetRandomGold(); break;
    case GachaType::SummonSroll:
    case GachaType::PremiumSummonSroll:
    case GachaType::CommonSummonSroll:
    case GachaType::EventSummonSroll: entry.items = Config().GetRandomHero(type, UserData().level); return entry;
    case GachaType::DiamondKey: return entry;
    }
    const std::vector<const GearItemRowCSV*> gears = Progress::config()->Gears().GearItem().GetDrawableGear();
    // With no rarity or no gear to draw, the entry stays empty. It is still queued, so the filling
    // loop in CheckAndAddSaveGacha comes to an end.
    if (!rarity || gears.empty())
        return entry;
    const GearItemRowCSV& gear = *gears[static_cast<size_t>(GameUtils::Random(0, static_cast<int>(gears.size())))];
    entry.items.push_back(BaseItem(RewardID::Gear, 1, 0, static_cast<int>(rarity->rarityId), gear.GearID));
    return entry;
}

// Adds to the back until SavedDraws entries wait. Entries already there keep the result they were
// rolled with, even if the level has changed since; ResetGachaFromSave is the way to replace them.
void GachaController::CheckAndAddSaveGacha() {
    auto& items = UserSaveData().gachaItems;
    while (static_cast<int>(items.size()) < SavedDraws)
        items.push_back(GetGachaConfig(_gachaType));
}

// Returns copies from the front of the queue and removes nothing. A count above the number held is
// cut to that number.
std::vector<ListBaseItem> GachaController::GetGachaFromSave(int count) {
    CheckAndAddSaveGacha();
    const auto& items = UserSaveData().gachaItems;
    const auto end = items.begin() + std::min<std::ptrdiff_t>(count, static_cast<std::ptrdiff_t>(items.size()));
    return {items.begin(), end};
}

// Takes from the front, so draws are used in the order they were rolled, and refills at the back.
void GachaController::RemoveGachaFromSave(int count) {
    auto& items = UserSaveData().gachaItems;
    items.erase(items.begin(),
                items.begin() + std::min<std::ptrdiff_t>(count, static_cast<std::ptrdiff_t>(items.size())));
    CheckAndAddSaveGacha();
}

void GachaController::ResetGachaFromSave() {
    UserSaveData().gachaItems.clear();
    CheckAndAddSaveGacha();
}

// Adds this type's experience to the shared level and goes up at most one level a call, carrying
// the rest over: with 95 points, 10 earned and 100 needed, the level rises and 5 remain.
void GachaController::AddExp() {
    GachaProgress& record = UserData();
    const int levels = static_cast<int>(Config().levelGacha.size());
    // Levels count from 0, so with five rows level 4 is the last and earns nothing more.
    if (record.level >= levels - 1)
        return;
    if (const EarnExpGacha* earn = Config().GetEarnExpGacha(_gachaType))
        record.exp += earn->exp;
    // Fetched before the level goes up, so the points taken off are those of the level just
    // completed.
    const LevelGachaConfig* level = GetLevelGachaConfig();
    if (level && record.exp >= level->point) {
        ++record.level;
        record.exp -= level->point;
    }
}

const LevelGachaConfig* GachaController::GetLevelGachaConfig() const {
    return Config().GetLevelGacha(UserData().level);
}

const GachaHeroRarityLevelConfig* GachaController::GetRarityLevelConfig() const {
    return GetRarityLevelConfig(UserData().level);
}

const GachaHeroRarityLevelConfig* GachaController::GetRarityLevelConfig(int level) const {
    return Config().GetRarityLevelConfig(_gachaType, level);
}

// Turns a hero roll into the final result. A forced commander or the unowned pick replaces the
// entire roll; otherwise the roll goes through, perhaps with its first commander exchanged.
std::vector<BaseItem> GachaController::DrawHero(std::vector<BaseItem> roll) {
    ProgressData& data = *Progress::data();
    const Formation& formation = data.formation();
    // While the newbie event shows its own hero, the common draws give another in its place.
    const auto first = std::ranges::find(roll, RewardID::Commander, &BaseItem::Type);
    if (first != roll.end() && first->Id == static_cast<int>(CommanderID::MageA) &&
        FeaturedTypeExtension::IsUnlockFeature(FeatureType::EventNewbie, false)) {
        const auto& showing = Shared<WalletServices>().isNewbieEventShowing;
        // Only the id of the first commander in the roll changes. The pool leaves out MageA,
        // MageSA and the event commanders, and if nothing remains the roll stays as it was.
        if (showing && showing()) {
            const std::vector<CommanderID> pool = UnlockListWithout([](CommanderID commander) {
                return commander == CommanderID::MageA || commander == CommanderID::MageSA ||
                       std::ranges::find(Constant::CommanderEvent, commander) != Constant::CommanderEvent.end();
            });
            if (const CommanderID* pick = GameUtils::RandomOf(pool))
                first->Id = static_cast<int>(*pick);
        }
    }
    const std::vector<CommanderID>& forced = Config().forceGachaHero;
    // Null when the list is too short, so a missing entry simply switches off its forced draw.
    const auto forcedAt = [&](size_t index) { return index < forced.size() ? &forced[index] : nullptr; };
    // Draws made before this one, over all scrolls that come through here: 0 is the first draw, 9
    // the tenth and 19 the twentieth. The first forced hero is given without an ownership test;
    // the other two are skipped when already owned.
    const int count = UserData().countGachaHero;
    std::vector<BaseItem> result;
    if (const CommanderID* first = forcedAt(0); count <= 0 && first)
        result = {Commander(*first)};
    else if (const CommanderID* tenth = forcedAt(1); count == 9 && tenth && !formation.IsOwnedThisCommander(*tenth))
        result = {Commander(*tenth)};
    else if (const CommanderID* twentieth = forcedAt(2);
             count == 19 && twentieth && !formation.IsOwnedThisCommander(*twentieth))
        result = {Commander(*twentieth)};
    else if (count == 26 && formation.teams().size() < 6) {
        // The 27th draw, with fewer than six teams, gives a commander the player does not own yet.
        // If every one in the unlock list is owned, the roll stands.
        const std::vector<CommanderID> pool =
            UnlockListWithout([&](CommanderID commander) { return formation.IsOwnedThisCommander(commander); });
        if (const CommanderID* pick = GameUtils::RandomOf(pool))
            result = {Commander(*pick)};
        else
            result = std::move(roll);
    } else
        result = std::move(roll);
    // Raised after the comparisons above, and for forced results as well, so each forced position
    // comes up once.
    ++UserData().countGachaHero;
    return result;
}

// Makes one draw and updates the counters, but neither takes payment nor grants the items; the
// callers do both.
std::vector<BaseItem> GachaController::GetGacha() {
    std::vector<BaseItem> result;
    const bool hero = GachaExtension::IsGachaHero(_gachaType);
    // Heroes are rolled now, while gear comes from the front of the saved queue. GetGachaFromSave
    // fills the queue before reading it, so there is an entry for front() to return.
    const std::vector<BaseItem> roll = hero ? GetGachaConfig(_gachaType).items : GetGachaFromSave(1).front().items;
    ++UserSaveData().pointPitySystem;
    // Comes after the roll, so a level gained here does not change the hero just drawn.
    AddExp();
    GachaProgress& record = UserData();
    switch (_gachaType) {
    case GachaType::SummonSroll:
    case GachaType::PremiumSummonSroll:
    case GachaType::CommonSummonSroll: result = DrawHero(roll); break;
    case GachaType::SilverKey:
    case GachaType::GoldKey:
        // The first gear draw gives the configured piece, if there is one. The count is shared by
        // silver and gold keys, so whichever is used first takes it. Afterwards silver gives its
        // whole roll and gold the first item of its roll.
        if (record.countGachaGear == 0 && !Config().forceGachaGear.empty())
            result = {Config().forceGachaGear.front()};
        else if (!roll.empty())
            result = _gachaType == GachaType::SilverKey ? roll : std::vector{roll.front()};
        ++record.countGachaGear;
        break;
    case GachaType::EventSummonSroll: result = roll; break;
    case GachaType::DiamondKey: break;
    }
    // One entry leaves the queue for each draw. The refill runs after AddExp, so a new entry is
    // rolled at the level this draw may have reached.
    RemoveGachaFromSave(1);
    Progress::OnDataChanged(EventID::None);
    return result;
}

const PitySystemConfig* GachaController::GetPitySystemConfig() const {
    return Config().PitySystemGroupConfig(_gachaType).GetConfig(UserSaveData().levelPitySystem);
}

// Previews what ClaimPitySystem would give, walking the same milestones on local copies so the
// save does not change. With milestones of 10 and 20 draws and 35 points, it lists both and stops
// with 5 left. A change to the claiming rule has to be made in both methods.
std::vector<BaseItem> GachaController::GetRewardLastPitySystem(int count) const {
    const auto& group = Config().PitySystemGroupConfig(_gachaType);
    int level = UserSaveData().levelPitySystem;
    int points = UserSaveData().pointPitySystem;
    std::vector<BaseItem> claims;
    for (int i = 0; i < count; ++i) {
        const PitySystemConfig* milestone = group.GetConfig(level);
        // A milestone of no draws would be claimed for ever.
        if (!milestone || milestone->gachaTime <= 0 || points < milestone->gachaTime)
            break;
        ++level;
        points -= milestone->gachaTime;
        claims.push_back(milestone->reward.ConvertBaseItem());
    }
    return claims;
}

void GachaController::ClaimPitySystem(const std::function<void()>& onRefresh, int count) {
    const auto& group = Config().PitySystemGroupConfig(_gachaType);
    GachaUserData& record = UserSaveData();
    std::vector<BaseItem> claims;
    for (int i = 0; i < count; ++i) {
        const PitySystemConfig* milestone = group.GetConfig(record.levelPitySystem);
        if (!milestone || milestone->gachaTime <= 0 || record.pointPitySystem < milestone->gachaTime)
            break;
        // Level and points move together in the record, so the next turn of the loop looks at the
        // following milestone with what is left.
        ++record.levelPitySystem;
        record.pointPitySystem -= milestone->gachaTime;
        claims.push_back(milestone->reward.ConvertBaseItem());
    }
    // With nothing reached there is no reward popup, and the refresh callback is not called.
    if (claims.empty())
        return;
    GameUtils::EarnData(claims, _sourcePitySystem, true);
    if (onRefresh)
        onRefresh();
}

// Points into the save so that GachaFree can write through it; null for a type without a free
// draw. Use it at once and do not keep it, since the save can be replaced.
std::int64_t* GachaController::FreeTime() const {
    GachaProgress& record = UserData();
    switch (_gachaType) {
    case GachaType::SilverKey: return &record.timeGachaFreeSilver;
    case GachaType::GoldKey: return &record.timeGachaFreeGold;
    case GachaType::CommonSummonSroll: return &record.timeCommonSummonScroll;
    case GachaType::EventSummonSroll: return &record.timeEventSummonScroll;
    default: return nullptr;
    }
}

std::int64_t GachaController::FreePeriod() const {
    switch (_gachaType) {
    case GachaType::SilverKey: return Config().timeGachaFreeSilver;
    case GachaType::GoldKey: return Config().timeGachaFreeGold;
    default: return Constant::TimeOfDay;
    }
}

// The stored time is when the next free draw opens, so a value of 0 is open at once. The clock
// check comes first: without a synced time no free draw is offered.
bool GachaController::CanGachaFree(bool canShowNoti) const {
    if (!GameUtils::IsSyncTime(canShowNoti))
        return false;
    const std::int64_t* time = FreeTime();
    return time && *time < Progress::NowInSeconds();
}

// The rewards are stored before the event is posted, so a listener that reads openChestWindowData
// finds the new ones. The count is the number of draws, not of items, as one draw can give
// several.
void GachaController::Grant(const std::vector<BaseItem>& items, int count, bool showPopup) {
    openChestWindowData.rewards = GameUtils::EarnData(items, _source, showPopup);
    EventDispatcher::PostEvent(EventID::RefreshGacha);
    TriggerQuest(count);
}

// Does not test the timer itself, so the caller must have asked CanGachaFree first. The wait runs
// from the moment of the draw: with a period of 3600 seconds, a draw at 10:00 opens the next at
// 11:00.
void GachaController::GachaFree(bool showPopup) {
    if (std::int64_t* time = FreeTime())
        *time = Progress::NowInSeconds() + FreePeriod();
    const std::vector<BaseItem> items = GetGacha();
    Progress::OnDataChanged(EventID::None);
    Grant(items, 1, showPopup);
}

bool GachaController::CanGachaKey() const {
    return GameUtils::CanSpentCurrency(KeySpent, false);
}

bool GachaController::CanGachaKeyX10() const {
    return GameUtils::CanSpentCurrency(KeySpentx10, false);
}

// Tells whether the gem price is the one to offer, when there is neither a free draw nor a key. It
// does not look at the gems held; GachaGem does that.
bool GachaController::CanGachaGem() const {
    return !CanGachaFree(false) && !CanGachaKey();
}

bool GachaController::IsLimitGachaGem(int countGacha) const {
    // The draws asked for are counted in, and reaching the limit exactly is allowed: with a limit
    // of 30 and 25 used, five more fit and ten are refused.
    return _gachaType == GachaType::EventSummonSroll &&
           UserData().countGachaEventSummonScroll + countGacha > Config().limitGachaEventSummonScroll;
}

bool GachaController::CanGachaGemx10() const {
    return !CanGachaKeyX10() && !IsLimitGachaGem(10);
}

// Draws one at a time, so the counters move between draws. Ten draws starting at a hero count of 5
// pass 9 on the way and can give the forced tenth hero in the middle.
std::vector<BaseItem> GachaController::DrawTimes(int times) {
    std::vector<BaseItem> items;
    for (int i = 0; i < times; ++i)
        for (BaseItem& item : GetGacha())
            items.push_back(std::move(item));
    return items;
}

bool GachaController::GachaGem(bool showPopup) {
    if (!GameUtils::CanSpentCurrency(GemSpent, true))
        return false;
    // Tested before anything is counted or spent, so a refused draw costs nothing.
    if (IsLimitGachaGem(1)) {
        GameUtils::ShowNotification("event_game/limit_in_day");
        return false;
    }
    // Counted for the event scroll alone, as the limit applies to no other type.
    if (_gachaType == GachaType::EventSummonSroll)
        ++UserData().countGachaEventSummonScroll;
    GameUtils::SpentData(GemSpent, _source);
    Grant(GetGacha(), 1, showPopup);
    return true;
}

bool GachaController::GachaGemx10(bool showPopup) {
    if (!GameUtils::CanSpentCurrency(GemSpentx10, true))
        return false;
    if (!CanGachaGemx10()) {
        GameUtils::ShowNotification("event_game/limit_in_day");
        return false;
    }
    if (_gachaType == GachaType::EventSummonSroll)
        UserData().countGachaEventSummonScroll += 10;
    GameUtils::SpentData(GemSpentx10, _source);
    Grant(DrawTimes(10), 10, showPopup);
    return true;
}

bool GachaController::GachaKey(int amount, bool showPopup) {
    if (amount <= 0)
        return false;
    // A copy of the one-key price, so the type and id stay right while the shared KeySpent keeps
    // its amount of 1.
    BaseItem price = KeySpent;
    price.Amount = amount;
    if (!GameUtils::CanSpentCurrency(price, true))
        return false;
    GameUtils::SpentData(price, _source);
    Grant(DrawTimes(amount), amount, showPopup);
    return true;
}

bool GachaController::GachaKeyx10(bool showPopup) {
    // Goes through GachaKey with an amount of 10, so both key paths share the same payment and
    // grant steps.
    return GachaKey(KeySpentx10.Amount, showPopup);
}

bool GachaController::CanShowNoti() const {
    return KeysHeld() > 0 || CanGachaFree(false);
}

std::string GachaController::GetLimit() const {
    return TermHelper::GemLimit(UserData().countGachaEventSummonScroll, Config().limitGachaEventSummonScroll);
}

// Does nothing while no quest callback is set. Otherwise the draws are reported twice, once as
// gacha in general and once as hero or gear, so ten hero draws report 10 to each of the two quest
// types.
void GachaController::TriggerQuest(int count) {
    const auto& trigger = Shared<WalletServices>().questTrigger;
    if (!trigger)
        return;
    trigger(QuestType::Gacha, count, 0);
    trigger(GachaExtension::IsGachaHero(_gachaType) ? QuestType::GachaCommander : QuestType::GachaGear, count, 0);
}

} // namespace ostrabay
