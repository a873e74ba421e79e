/*
 * Runs reward lists and cost lists against the live progress. A grant passes through ConvertData,
 * CombineBaseItem and CheckAndConvertItemOwen, in that order, and then ProgressData::OnEarn; what
 * OnEarn returns, not what was asked for, drives the windows, event points and analytics. A cost
 * list is walked twice, first to take the items and then to count and report them. Progress and
 * the services table are looked up at the time of each call: missing progress ends a grant or a
 * cost with a log line, and an empty service entry skips only its own step.
 */
#include "state/wallet/Wallet.h"
#include "engine/core/Shared.h"

#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/gacha/GachaConfig.h"
#include "data/gacha/RandomConfigAsset.h"
#include "data/gear/GearsConfig.h"
#include "data/items/ItemSelectConfigAsset.h"
#include "engine/core/Log.h"
#include "foundation/events/EventDispatcher.h"
#include "services/analytics/AnalyticName.h"
#include "state/helpers/GameRandom.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/WalletServices.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <set>

namespace ostrabay::GameUtils {

namespace {

// As the id of a Blueprints item, asks ConvertData to spread the amount over classes instead of
// crediting one.
constexpr int blueprintSplitAny = -1;
constexpr int minBlueprintSplit = 1, maxBlueprintSplit = 4; // Exclusive: one to three classes.
constexpr int anyGearClass = -1;
constexpr int anyCommander = -1;
constexpr int equipmentKey = 1, heroTicket = 4; // GachaKey ids that analytics count.

WalletServices& Services() {
    return Shared<WalletServices>();
}

// An entry nobody filled answers no, so an absent feature counts as not showing.
bool Ask(const std::function<bool()>& question) {
    return question && question();
}

const GameConfig* Config() {
    return Progress::config();
}

// Without progress no commander counts as owned, so the conversions leave commanders as they are.
bool IsOwned(CommanderID commander) {
    ProgressData* data = Progress::data();
    return data && data->formation().IsOwnedThisCommander(commander);
}

// What a duplicate commander turns into; the fixed gems when the gacha names nothing.
BaseItem DuplicateReward(CommanderID commander) {
    std::optional<BaseItem> converted;
    if (const GameConfig* config = Config())
        converted = config->Gacha().ConvertHeroOwned(commander);
    return converted ? *converted : BaseItem(RewardID::Gem, Constant::ConvertCommanderToGem);
}

// Joins type, id, value and text with underscores. An item with id 4, value 0 and no text gets a
// name ending in `_4_0_`, the last underscore included.
std::string ItemName(const BaseItem& item) {
    return EnumName(item.Type) + "_" + std::to_string(item.Id) + "_" + std::to_string(item.Value) + "_" +
           item.IdString.value_or("");
}

void LogEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    if (Services().logEvent)
        Services().logEvent(name, parameters);
}

void ReportUserProperty(std::string_view key) {
    if (Services().reportUserProperty)
        Services().reportUserProperty(key);
}

void QuestTrigger(QuestType type, int count, int value = 0) {
    if (Services().questTrigger)
        Services().questTrigger(type, count, value);
}

// Serves both directions: the amount is sent as the item holds it, and only the event name tells
// earning from spending.
void CurrencyEvent(std::string_view event, const std::string& source, const BaseItem& item) {
    LogEvent(event, {{AnalyticName::source, source},
                     {AnalyticName::item_name, ItemName(item)},
                     {AnalyticName::value, std::to_string(item.Amount)}});
}

// Covers whole commanders and their cards alike; `progression` tells them apart, and both refresh
// the hero_acquire property.
void CharacterEvent(const BaseItem& item, int level, std::string_view progression, const std::string& source,
                    int amount) {
    LogEvent(AnalyticName::character, {{AnalyticName::character_id, EnumName(CommanderID(item.Id))},
                                       {AnalyticName::character_level, std::to_string(level)},
                                       {AnalyticName::character_type, AnalyticName::hero},
                                       {AnalyticName::character_progression, progression},
                                       {AnalyticName::source, source},
                                       {AnalyticName::shard_number, std::to_string(amount)}});
    ReportUserProperty(AnalyticConstant::hero_acquire);
}

// Takes the granted list, so duplicates are reported as the reward they became. Each case leaves
// the switch with a break, which lets types without a counter still reach the currency event at
// the end of the loop.
void TrackingEarn(const std::string& source, const std::vector<BaseItem>& result) {
    ProgressData* data = Progress::data();
    if (!data)
        return;
    AnalyticProgress& counters = data->analytic;
    for (const BaseItem& item : result) {
        switch (item.Type) {
        case RewardID::Commander: CharacterEvent(item, 1, AnalyticConstant::acquire, source, 1); break;
        case RewardID::CommanderCard: {
            const ProgressTeam* team = data->formation().GetTeam(CommanderID(item.Id));
            // Cards can arrive before their commander has a team; level 0 marks that case.
            CharacterEvent(item, team ? team->commanderLevel() : 0, AnalyticConstant::acquire_fragment, source,
                           item.Amount);
            break;
        }
        case RewardID::Gear:
            if (Services().trackGearEarn)
                Services().trackGearEarn(item, source);
            break;
        case RewardID::GachaKey:
            if (item.Id == heroTicket) {
                // The counter goes up before the report, because the report passes only a key and
                // the service sends the value current at that moment. The other counters keep the
                // same order.
                counters.achieveHeroTicket += item.Amount;
                ReportUserProperty(AnalyticConstant::achieve_hero_ticket);
            } else if (item.Id == equipmentKey) {
                counters.achieveEquipmentKey += item.Amount;
                ReportUserProperty(AnalyticConstant::achieve_equipment_key);
            }
            break;
        case RewardID::Exp: ReportUserProperty(AnalyticConstant::account_level); break;
        case RewardID::Energy: ReportUserProperty(AnalyticConstant::stamina); break;
        case RewardID::Gem:
            counters.achieveGem += item.Amount;
            ReportUserProperty(AnalyticConstant::achieve_gem);
            break;
        case RewardID::Coin:
            counters.achieveCoin += item.Amount;
            ReportUserProperty(AnalyticConstant::achieve_coin);
            break;
        default: break;
        }
        CurrencyEvent(AnalyticName::earn_currency, source, item);
    }
}

// One grant's windows: each new commander's unlock window in turn, then the reward window.
struct PopupChain : std::enable_shared_from_this<PopupChain> {
    // Filled by EarnData in grant order and emptied from the front by ShowNext.
    std::deque<CommanderID> unlocks;
    std::vector<BaseItem> result;

    // Each call handles one commander and arranges the next call: through the window's close
    // callback, or directly when no unlock window is registered. The empty queue ends the chain
    // with the reward window.
    void ShowNext() {
        if (unlocks.empty()) {
            ShowRewards();
            return;
        }
        const CommanderID commander = unlocks.front();
        // Removed before the window opens, since closing it calls ShowNext again, which would
        // otherwise find the same commander at the front.
        unlocks.pop_front();
        if (Services().shopUnlockHero)
            Services().shopUnlockHero();
        // The callback holds a shared pointer, which keeps the chain alive after EarnData has
        // returned. This works only for a chain owned by a shared_ptr, as EarnData makes it.
        if (Services().showUnlockCommander)
            Services().showUnlockCommander(commander, [chain = shared_from_this()] { chain->ShowNext(); });
        else
            ShowNext();
    }

    void ShowRewards() const {
        if (!Services().showRewards)
            return;
        // The callback uses the items the window hands back and captures nothing, so it doesn't
        // depend on the chain's lifetime. Only energy, gems and coins get a claim effect.
        Services().showRewards(result, [](const std::vector<BaseItem>& rewards) {
            for (const BaseItem& item : rewards)
                if (item.Type == RewardID::Energy || item.Type == RewardID::Gem || item.Type == RewardID::Coin)
                    EventDispatcher::PostEvent(EventID::ShowEffectClaim, item);
        });
    }
};

// Cuts one amount into one to three pieces for consecutive classes starting at 0; the pieces
// always add up to the original amount.
std::vector<BaseItem> SplitBlueprints(const BaseItem& item) {
    const int parts = Random(minBlueprintSplit, maxBlueprintSplit);
    std::vector<BaseItem> split;
    for (int part = 0; part < parts; ++part) {
        BaseItem copy = item;
        copy.Id = part;
        // The last piece takes the remainder of the integer division: 10 over three parts gives 3,
        // 3 and 4.
        copy.Amount = item.Amount / parts + (part == parts - 1 ? item.Amount % parts : 0);
        split.push_back(copy);
    }
    return split;
}

// Collects the rows of the wanted class, or of all classes for -1, then draws from them. Missing
// tables and a class without rows both leave the pool empty, which is logged and yields no gear.
std::vector<BaseItem> DrawEquipment(const BaseItem& item) {
    std::vector<const GearItemRowCSV*> pool;
    if (const GearsConfig* gears = GearHelper::Tables())
        for (const GearItemRowCSV& row : gears->GearItem().GetAllGear())
            // The material row serves only merges: nobody draws it as a gear.
            if ((item.Id == anyGearClass || static_cast<int>(row.gearClassID) == item.Id) &&
                row.GearID != Constant::Gear::gearMaterialID)
                pool.push_back(&row);
    std::vector<BaseItem> drawn;
    if (pool.empty()) {
        Log::Error("Wallet | no gear to draw for class {0}", item.Id);
        return drawn;
    }
    // Draws are independent, so one gear can come up twice. An amount of 3 becomes three items of
    // amount 1, each with the requested rarity as its value and id 0 until OnEarn stores the gear
    // and fills in the id.
    for (int i = 0; i < item.Amount; ++i)
        drawn.emplace_back(RewardID::Gear, 1, 0, item.Value, (*RandomOf(pool))->GearID);
    return drawn;
}

// Resolves a selectable reward to the entry whose index the player's progress holds.
std::optional<BaseItem> CurrentSelect(int selectId) {
    const GameConfig* config = Config();
    ProgressData* data = Progress::data();
    if (!config || !data)
        return std::nullopt;
    const std::vector<BaseItem>& choices = config->ItemSelect().GetItemSelect(selectId).rewards;
    const int chosen = data->itemSelect.GetItemSelect(selectId).value;
    // Tested before the index, because the fallback below takes the first entry and an empty list
    // has none.
    if (choices.empty()) {
        Log::Error("Wallet | selectable reward {0} has no entries", selectId);
        return std::nullopt;
    }
    // A stored index can fall outside the configured list. With three entries, 0 to 2 are valid,
    // and 3 or -1 grants entry 0.
    if (chosen < 0 || chosen >= static_cast<int>(choices.size())) {
        Log::Error("Wallet | selectable reward {0} has no entry {1}; the first is granted", selectId, chosen);
        return choices.front();
    }
    return choices[static_cast<size_t>(chosen)];
}

} // namespace

std::vector<BaseItem> Clone(const std::vector<BaseItem>& items) {
    return items;
}

// Expands one item into concrete ones; an empty result means there was nothing to give. What a
// random table or a selection yields is returned as it is, so a commander from there is first
// checked for ownership in CheckAndConvertItemOwen.
std::vector<BaseItem> ConvertData(const BaseItem& item) {
    switch (item.Type) {
    case RewardID::Commander: {
        BaseItem commander = item;
        // Id 0 asks for a random commander. The pool is a local copy, so leaving one out during
        // the newbie event doesn't touch the constant list.
        if (commander.Id == 0) {
            std::vector<CommanderID> pool(Constant::CommanderUnlock.begin(), Constant::CommanderUnlock.end());
            if (Ask(Services().isNewbieEventShowing))
                std::erase(pool, CommanderID::MageA);
            commander.Id = static_cast<int>(RandomStruct(pool));
        }
        // Ownership is read from the save, which this grant hasn't changed yet: two copies of a
        // new commander in one list both pass here and are told apart later.
        if (IsOwned(CommanderID(commander.Id)))
            return {DuplicateReward(CommanderID(commander.Id))};
        return {commander};
    }
    case RewardID::Blueprints:
        if (item.Id == blueprintSplitAny)
            return SplitBlueprints(item);
        return {item};
    case RewardID::RandomEquipment: return DrawEquipment(item);
    case RewardID::Random: {
        const GameConfig* config = Config();
        std::optional<BaseItem> reward;
        if (config)
            reward = config->RandomRewards().GetRandom(item.Id).RandomReward();
        return reward ? std::vector{*reward} : std::vector<BaseItem>{};
    }
    case RewardID::RandomCommanderCard: {
        CommanderID commander{};
        // An id of -1 draws from the whole unlock list; other ids are read as a hero rarity and
        // left to the gacha tables. The card amount carries over unchanged, all for the one
        // commander drawn.
        if (item.Id == anyCommander)
            commander = RandomStruct(std::vector(Constant::CommanderUnlock.begin(), Constant::CommanderUnlock.end()));
        else if (const GameConfig* config = Config())
            commander = config->Gacha().GetRandomCommanderId(GachaType::CommonSummonSroll, HeroRarityID(item.Id));
        return {BaseItem(RewardID::CommanderCard, item.Amount, static_cast<int>(commander), 0, "")};
    }
    case RewardID::ItemSelect: {
        const std::optional<BaseItem> chosen = CurrentSelect(item.Id);
        return chosen ? std::vector{*chosen} : std::vector<BaseItem>{};
    }
    default: return {item};
    }
}

// Flattens the expansions in input order; an item that expands to nothing leaves no trace.
std::vector<BaseItem> ConvertData(const std::vector<BaseItem>& items) {
    std::vector<BaseItem> converted;
    for (const BaseItem& item : items)
        for (BaseItem& each : ConvertData(item))
            converted.push_back(std::move(each));
    return converted;
}

// Gems 5, coins 1, gems 3 are read from the back: gems 3 opens an entry, coins 1 opens another,
// and gems 5 joins the first, giving gems 8, coins 1.
std::vector<BaseItem> CombineBaseItem(const std::vector<BaseItem>& items) {
    std::vector<BaseItem> combined;
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        // Gear has to stay one entry per piece, because OnEarn builds a single gear from each item
        // without looking at its amount.
        const bool mergeable = !RewardIDExtension::IsItemRandom(item->Type) && item->Type != RewardID::Gear;
        const auto same = std::ranges::find_if(combined, [&](const BaseItem& each) { return each.IsSame(*item); });
        if (mergeable && same != combined.end())
            same->Amount += item->Amount;
        else
            combined.push_back(item->Clone());
    }
    return combined;
}

BaseItem CheckAndConvertItemOwen(const BaseItem& item) {
    if (item.Type != RewardID::Commander || !IsOwned(CommanderID(item.Id)))
        return item;
    return DuplicateReward(CommanderID(item.Id));
}

// Splits each commander entry into at most one unlock and a reward for the remaining copies. A new
// commander with amount 3 gives an unlock of amount 1 and its duplicate reward times two; an owned
// one with amount 3 gives the reward times three.
std::vector<BaseItem> CheckAndConvertItemOwen(const std::vector<BaseItem>& items) {
    std::vector<BaseItem> converted;
    std::set<int> unlocking; // Commanders that this list already unlocks.
    for (const BaseItem& item : items) {
        if (item.Type != RewardID::Commander) {
            converted.push_back(item);
            continue;
        }
        // One copy of a new commander unlocks it; every other copy is a duplicate.
        int duplicates = std::max(item.Amount, 1);
        // The insert succeeds only for the first entry of a commander, so later entries in the
        // list count wholly as duplicates although the save doesn't hold the commander yet.
        if (!IsOwned(CommanderID(item.Id)) && unlocking.insert(item.Id).second) {
            BaseItem unlock = item;
            unlock.Amount = 1;
            converted.push_back(unlock);
            --duplicates;
        }
        if (duplicates > 0) {
            BaseItem reward = DuplicateReward(CommanderID(item.Id));
            reward.Amount *= duplicates;
            converted.push_back(reward);
        }
    }
    return converted;
}

std::vector<BaseItem> EarnData(const std::vector<BaseItem>& items, const std::string& source, bool showPopup) {
    ProgressData* data = Progress::data();
    if (!data) {
        Log::Error("Wallet | no progress to grant {0} items to", static_cast<int>(items.size()));
        return {};
    }
    // Kept alive through listeners that replace the live progress.
    const std::shared_ptr<ProgressData> keep = Progress::shared();
    // Random items must be expanded before merging, so that their results can merge too.
    // Duplicates are converted last, so gems from a duplicate stand as their own entry beside
    // other gems in the list.
    const std::vector<BaseItem> granted =
        data->OnEarn(CheckAndConvertItemOwen(CombineBaseItem(ConvertData(items))), EventID::CurrencyChange);

    auto chain = std::make_shared<PopupChain>();
    bool gearGranted = false;
    for (const BaseItem& item : granted) {
        switch (item.Type) {
        case RewardID::Gear: gearGranted = true; break;
        case RewardID::Commander: chain->unlocks.push_back(CommanderID(item.Id)); break;
        case RewardID::Gem:
        case RewardID::Coin:
            // Gift codes, cheats and skill tree resets are exempt from the check on gem and coin
            // grants.
            if (source != AnalyticConstant::redeem_gift_code && source != Constant::Cheat &&
                source != AnalyticConstant::skill_tree_reset && Services().checkAutoBan)
                Services().checkAutoBan(item);
            break;
        case RewardID::VipCoin:
            // The three events are tested separately, so 10 coins add 10 points to each one that
            // is showing.
            if (Ask(Services().isStaminaEventShowing))
                data->GetProgress(ProcessType::EventStamina).point += item.Amount;
            if (Ask(Services().isHalloweenEventShowing))
                data->GetProgress(ProcessType::EventHalloweenVipCoin).point += item.Amount;
            if (Ask(Services().isChristmasEventShowing))
                data->GetProgress(ProcessType::EventChristmasVipCoin).point += item.Amount;
            break;
        default: break;
        }
    }
    // Must run before the windows start, since ShowNext takes commanders out of this queue.
    for (const CommanderID commander : chain->unlocks)
        data->account.notiAvatars.push_back(static_cast<int>(commander));
    // Without popups the chain is dropped unused, and the shop isn't told of the unlocks either,
    // as that call sits in ShowNext.
    if (showPopup) {
        chain->result = granted;
        chain->ShowNext();
    }
    if (gearGranted && Services().resetCanMerge)
        Services().resetCanMerge();
    TrackingEarn(source, granted);
    return granted;
}

std::vector<BaseItem> EarnData(const BaseItem& item, const std::string& source, bool showPopup) {
    return EarnData(std::vector{item}, source, showPopup);
}

namespace {

// Takes one item with no check of what is held. It mirrors the routing in OnEarn for cards,
// blueprints, process points and energy; other types are subtracted from their inventory entry.
void SpentOne(ProgressData& data, const BaseItem& item) {
    Inventory& inventory = data.inventory();
    switch (item.Type) {
    case RewardID::CommanderCard: inventory.OnSpentCommanderCard(CommanderID(item.Id), item.Amount); break;
    case RewardID::Blueprints: inventory.OnSpentGearSlotBlueprint(GearClassID(item.Id), item.Amount); break;
    case RewardID::ProcessPoint: data.GetProgress(ProcessType(item.Id)).point -= item.Amount; break;
    case RewardID::Energy: inventory.AddEnergy(-item.Amount); break;
    default: inventory.GetInventoryUserData(item.Type).GetItems(item.Id).value -= item.Amount; break;
    }
    // Every payment reaches the disk, not only those of cards and blueprints.
    Progress::OnDataChanged(EventID::CurrencyChange);
}

} // namespace

// Callers pass positive amounts; the subtraction happens in SpentOne. The progress is held by a
// shared pointer throughout, because each payment notifies listeners and the raw pointer is still
// used afterwards.
void SpentData(const std::vector<BaseItem>& items, const std::string& source) {
    ProgressData* data = Progress::data();
    if (!data) {
        Log::Error("Wallet | no progress to take {0} items from", static_cast<int>(items.size()));
        return;
    }
    const std::shared_ptr<ProgressData> keep = Progress::shared();
    bool gearSpent = false;
    for (const BaseItem& item : items) {
        SpentOne(*data, item);
        gearSpent = gearSpent || item.Type == RewardID::Gear;
        if (item.Type == RewardID::Energy && Ask(Services().isStaminaEventShowing) && Services().addStaminaPassExp)
            Services().addStaminaPassExp(item.Amount);
    }
    // Refreshed once after the loop, however many gears the list held.
    if (gearSpent && Services().resetCanMerge)
        Services().resetCanMerge();

    AnalyticProgress& counters = data->analytic;
    // A second pass, so counters, quests and reports run when the whole cost has been taken. Each
    // counter changes before its property is reported.
    for (const BaseItem& item : items) {
        if (item.Type == RewardID::GachaKey && item.Id == heroTicket) {
            counters.spentHeroTicket += item.Amount;
            ReportUserProperty(AnalyticConstant::spent_hero_ticket);
        } else if (item.Type == RewardID::GachaKey && item.Id == equipmentKey) {
            counters.spentEquipmentKey += item.Amount;
            ReportUserProperty(AnalyticConstant::spent_equipment_key);
        } else if (item.Type == RewardID::Gem) {
            counters.spentGem += item.Amount;
            ReportUserProperty(AnalyticConstant::spent_gem);
            QuestTrigger(QuestType::SpendGems, item.Amount);
        } else if (item.Type == RewardID::Coin) {
            counters.spentCoin += item.Amount;
            ReportUserProperty(AnalyticConstant::spent_coin);
        }
        CurrencyEvent(AnalyticName::spend_currency, source, item);
    }
}

void SpentData(const BaseItem& item, const std::string& source) {
    SpentData(std::vector{item}, source);
}

// Compares the held quantity with the amount and changes nothing in the save. When the item falls
// short and popups are allowed, it opens one window and still returns false, even if the player
// then buys what was lacking.
bool CanSpentCurrency(const BaseItem& itemSpent, bool canShowPopup, bool canUserExpCommander) {
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    Inventory& inventory = data->inventory();
    int held = inventory.GetQuantity(itemSpent);
    // Commander experience can stand in for missing cards one to one: 30 cards and 50 experience
    // cover a cost of 60.
    if (itemSpent.Type == RewardID::CommanderCard && canUserExpCommander)
        held += inventory.GetQuantity(RewardID::ExpCommander, 0);
    if (held >= itemSpent.Amount || !canShowPopup)
        return held >= itemSpent.Amount;

    if (itemSpent.Type == RewardID::Energy) {
        if (Services().showBuyEnergy)
            Services().showBuyEnergy();
    } else if (Services().showNotEnough) {
        // The shop is offered only from the home screen, and only for gems and coins.
        const bool offerShop =
            Ask(Services().isInHome) && (itemSpent.Type == RewardID::Gem || itemSpent.Type == RewardID::Coin);
        Services().showNotEnough(itemSpent, offerShop);
    }
    return false;
}

// Items are tested in list order, so the order decides which shortage is shown. An empty list is
// payable.
bool CanSpentCurrency(const std::vector<BaseItem>& itemsSpent, bool canShowPopup, bool canUserExpCommander) {
    return std::ranges::all_of(
        itemsSpent, [&](const BaseItem& item) { return CanSpentCurrency(item, canShowPopup, canUserExpCommander); });
}

} // namespace ostrabay::GameUtils
