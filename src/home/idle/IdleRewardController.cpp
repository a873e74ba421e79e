/*
 * Works out and pays the rewards that build up while the player is away. The time since
 * timeStartIdle, capped, is turned into items by the tier for the campaign progress reached. Gear
 * is random, so it is rolled once, stored in the record and only added to the list on later reads;
 * claiming pays the list and starts a new period. Quick claims and videos pay for a fixed stretch
 * of time and leave the running period alone.
 */
#include "home/idle/IdleRewardController.h"

#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/home/IdleRewardConfigAsset.h"
#include "data/ids/AdsType.h"
#include "data/ids/FeatureType.h"
#include "data/shop/PackConfigs.h"
#include "engine/core/Random.h"
#include "foundation/events/EventDispatcher.h"
#include "home/campaign/CampaignController.h"
#include "home/quests/AllQuestController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/ads/AdsController.h"
#include "shop/controller/ShopController.h"
#include "state/clock/TimeManager.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <algorithm>

namespace ostrabay::IdleRewardController {
namespace {

constexpr int FullChestSeconds = 17999;
constexpr int HalfChestSeconds = 7199;
constexpr float PercentScale = 100;

IdleRewardProgress* Record() {
    ProgressData* data = Progress::data();
    return data ? &data->idleReward : nullptr;
}

std::int64_t Now() {
    const TimeManager* time = Shortcut::Time();
    // Without a clock the time is 0, which GetTime turns into no idle time through its clamp.
    return time ? time->NowInSeconds() : 0;
}

AdsController* Ads() {
    GameManager* game = GameManager::Ins();
    GameController* controller = game ? game->Controller() : nullptr;
    return controller ? &controller->GetAds(AdsType::IdleReward) : nullptr;
}

void Changed() {
    Progress::OnDataChanged();
}

} // namespace

BaseItem ItemSpent() {
    return BaseItem(RewardID::Energy, QuickClaimEnergy);
}

bool CanShowButtonMainMenu() {
    if (!FeaturedTypeExtension::IsUnlockFeature(FeatureType::IdleReward, false))
        return false;
    // A start of 0 means that no period has begun. The first one is dated back by
    // FirstVisitSeconds, so there is already idle time to reward on the first visit.
    if (IdleRewardProgress* record = Record(); record && record->timeStartIdle == 0) {
        record->timeStartIdle = Now() - FirstVisitSeconds;
        Changed();
    }
    return true;
}

const IdleRewardConfig* GetRewardNormalConfig() {
    const GameConfig* config = Progress::config();
    const CampaignController* campaign = Shortcut::Campaign();
    if (!config)
        return nullptr;
    // Without a campaign, or with a negative LevelMax, the lookup falls back to 0.
    return config->IdleReward().GetIdleRewardCanUse(campaign ? campaign->ChapterIdMax : 0,
                                                    campaign ? std::max(campaign->LevelMax, 0) : 0);
}

std::int64_t GetTime() {
    const IdleRewardProgress* record = Record();
    if (!record || record->timeStartIdle == 0)
        return 0;
    // The lower bound covers a clock that has moved back behind the start; the upper one stops
    // rewards from growing beyond the cap.
    return std::clamp<std::int64_t>(Now() - record->timeStartIdle, 0, Constant::MaxTimeIdleReward);
}

std::vector<BaseItem> GetReward(std::int64_t time) {
    const IdleRewardConfig* tier = GetRewardNormalConfig();
    std::vector<BaseItem> result;
    if (!tier)
        return result;
    // The monthly pack raises every idle reward while it runs.
    float bonus = 1;
    if (GameController* hub = Shortcut::Controller(); hub && hub->Shop().MonthlyPack.IsActiveMonthlyPack())
        bonus += hub->Shop().MonthlyPack.monthlyPackConfig().increaseIdleReward / 100.0f;
    for (const IdleRewardItemConfig& step : tier->rewards) {
        // Skipping a step time of 0 or less also prevents a division by zero below.
        if (step.time <= 0 || step.time > time)
            continue;
        BaseItem item = step.reward;
        // Only whole steps count, and the bonus is applied before the cut to an integer. With 5
        // items per 600 seconds, 1500 seconds give 2 steps and 10 items; a 25 percent bonus makes
        // 12.5, paid as 12.
        const auto steps = static_cast<std::int32_t>(time / step.time);
        item.Amount =
            static_cast<int>(bonus * static_cast<float>(static_cast<std::int32_t>(step.reward.Amount * steps)));
        result.push_back(item);
    }
    return result;
}

std::vector<BaseItem> ConvetItem(const std::vector<BaseItem>& rewards) {
    std::vector<BaseItem> items = GameUtils::ConvertData(rewards);
    const IdleRewardConfig* tier = GetRewardNormalConfig();
    // Runs from the back, so erasing an item does not shift those still to be visited.
    for (size_t index = items.size(); index-- > 0;) {
        if (items[index].Type != RewardID::Gear)
            continue;
        // rarityNone is the percentage of gear that is dropped: at 30, a roll below 30 removes the
        // piece. Without a tier, gear stays as converted.
        if (tier && Random::Range(0.f, PercentScale) < tier->rarityNone) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
            continue;
        }
        if (const std::optional<RarityID> rarity = tier ? tier->GetRarity() : std::nullopt)
            items[index].Value = static_cast<int>(*rarity);
    }
    return items;
}

// Reading the rewards can change the record: gear that has become due is rolled, stored and saved
// here, so that repeated reads show the same pieces.
std::vector<BaseItem> GetRewardNormal() {
    IdleRewardProgress* record = Record();
    if (!record || record->timeStartIdle == 0)
        return {};
    std::vector<BaseItem> list = GetReward(GetTime());
    const auto gear = std::find_if(list.rbegin(), list.rend(),
                                   [](const BaseItem& item) { return item.Type == RewardID::RandomEquipment; });
    if (gear != list.rend()) {
        BaseItem rolled = *gear;
        // A reverse iterator's base lies one past its element, so it is advanced once to erase the
        // very entry found.
        list.erase(std::next(gear).base());
        const std::int64_t covered = static_cast<std::int64_t>(rolled.Amount) * GearRollSeconds;
        if (record->timeCalculator < covered) {
            // timeCalculator holds the seconds already rolled for. If the amount is 3 and 2 rolls'
            // worth is recorded, only 1 new piece is rolled; the mark then moves to 3, and the
            // next read skips this block.
            rolled.Amount = static_cast<int>((covered - record->timeCalculator) / GearRollSeconds);
            if (rolled.Amount > 0)
                std::ranges::move(ConvetItem({rolled}), std::back_inserter(record->rewardGears));
            record->timeCalculator = covered;
            Changed();
        }
    }
    list.insert(list.end(), record->rewardGears.begin(), record->rewardGears.end());
    return list;
}

void OnClaim() {
    IdleRewardProgress* record = Record();
    // Built before the resets below, which clear the start time and stored gear it is made from.
    const std::vector<BaseItem> list = GetRewardNormal();
    if (!record || list.empty())
        return;
    // The new period starts before the grant, so that a badge computed during it cannot roll for the old one.
    record->timeStartIdle = Now();
    record->timeCalculator = 0;
    record->rewardGears.clear();
    GameUtils::EarnData(list, "idle_reward_normal_claim", true);
    Changed();
    if (AllQuestController* quests = Shortcut::Quest())
        quests->Trigger(QuestType::ClaimIdleReward, 1);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

std::vector<BaseItem> GetRewardQuickClaim() {
    return GetReward(Constant::TimeIdleRewardQuickClaim);
}

bool CanClaimQuickClaim() {
    const IdleRewardProgress* record = Record();
    return record && record->countQuickClaim < QuickClaimsPerDay;
}

void OnClaimQuickClaim() {
    IdleRewardProgress* record = Record();
    // Nothing is spent or counted unless a claim is left for the day and the energy can be paid.
    if (!record || !CanClaimQuickClaim() || !GameUtils::CanSpentCurrency(ItemSpent(), true))
        return;
    GameUtils::SpentData(ItemSpent(), "idle_reward_quick_claim");
    ++record->countQuickClaim;
    GameUtils::EarnData(ConvetItem(GetRewardQuickClaim()), "idle_reward_quick_claim", true);
    Changed();
    if (AllQuestController* quests = Shortcut::Quest())
        quests->Trigger(QuestType::QuickClaimIdleReward, 1);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

void ShowAds() {
    if (AdsController* ads = Ads())
        ads->ShowAds([] { ShowAdsComplete(); }, false);
}

void ShowAdsComplete() {
    GameUtils::EarnData(GetRewardQuickClaim(), "idle_reward_ads", true);
    Changed();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    EventDispatcher::PostEvent(EventID::RefreshIdleReward);
}

bool CanShowNoti() {
    // This check goes through GetRewardNormal, so asking for the badge may itself roll and save
    // gear.
    if (!GetRewardNormal().empty())
        return true;
    const AdsController* ads = Ads();
    return ads && ads->CanShowAds();
}

int GetIndexIcon() {
    const std::int64_t time = GetTime();
    // Both limits are exclusive: 7199 seconds give icon 0, 7200 give 1, and 18000 give 2.
    return time > FullChestSeconds ? 2 : time > HalfChestSeconds ? 1 : 0;
}

} // namespace ostrabay::IdleRewardController
