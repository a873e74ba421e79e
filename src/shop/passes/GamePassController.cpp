/*
 * Keeps the level track of one pass, chosen by SetData, which must run before the other methods
 * because it sets the pass type and caches the exp thresholds. Level, exp and claim flags live in
 * the saved record, where exp counts from the start of the current level: AddExp deducts the cost
 * of a level as it passes it. Buying exp takes two steps, an offer from BuyLevel and the payment
 * in OnBuyItem. The premium buttons merely start a store purchase; PurchaseService sets the active
 * flags that the claim methods read.
 */
#include "shop/passes/GamePassController.h"

#include "data/config/GameConfig.h"
#include "data/shop/BattlePassConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "foundation/events/EventDispatcher.h"
#include "home/popups/BuyItemWindow.h"
#include "shop/purchase/PurchaseService.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace ostrabay {

void GamePassController::SetData(BattlePassType type) {
    _type = type;
    _source = "battle_pass_" + EnumName(type);
    _sourceBuyExp = EnumName(type) + "_buy_exp";
    // Cleared first, so that a second SetData doesn't append the new pass's thresholds to the old
    // ones.
    _configPoints.clear();
    if (const BaseBattlePassConfig* config = Config())
        for (const LevelBattlePassConfig& level : config->levels)
            _configPoints.push_back(level.exp);
    // Runs after the thresholds are loaded, since it measures the saved level against their count.
    CheckOverMaxLevel();
}

BaseBattlePassConfig* GamePassController::Config() const {
    return Progress::config()->BattlePass().GetBattlePassConfig(_type);
}

BattlePassUserData& GamePassController::UserData() const {
    return Progress::data()->battlePass.GetBattlePass(_type);
}

int GamePassController::LevelCount() const {
    return static_cast<int>(_configPoints.size());
}

// Exp needed to leave the level, or 0 outside the track. Callers read 0 as nothing to buy or fill.
int GamePassController::Need(int level) const {
    return level >= 0 && level < LevelCount() ? _configPoints[static_cast<size_t>(level)] : 0;
}

void GamePassController::CheckOverMaxLevel() {
    BattlePassUserData& record = UserData();
    // With no thresholds LevelCount() - 1 is -1; the max keeps the lowest level at 0.
    const int last = std::max(LevelCount() - 1, 0);
    if (record.level > last) {
        record.level = last;
        Progress::OnDataChanged(EventID::None);
    }
}

// Spends exp level by level and keeps the rest. With needs 10, 20 and 30, adding 35 at level 0
// leaves 25 at level 1, then 5 at level 2, where the loop stops because that is the last level.
void GamePassController::AddExp(int exp) {
    BattlePassUserData& record = UserData();
    record.exp += exp;
    const int count = LevelCount();
    // A level that needs nothing would be passed at every call; it is passed once, as any other.
    while (record.level < count && record.exp >= Need(record.level)) {
        record.exp -= Need(record.level);
        ++record.level;
        if (record.level >= count - 1)
            break;
    }
    // On the last level the loop can still spend one need and step past the end: of 3 levels,
    // level 2 becomes 3 and is set back to 2 here.
    CheckOverMaxLevel();
}

// One gem buys one missing exp point: a need of 100 with 30 exp held is offered at 70 gems.
// Nothing is charged here; the window's callback leads to OnBuyItem. onRefresh runs even when no
// window was opened.
void GamePassController::BuyLevel(const std::function<void()>& onRefresh) {
    const int need = Need(UserData().level) - UserData().exp;
    if (need > 0) {
        const BaseItem reward(RewardID::BattlePassPoint, need, static_cast<int>(BattlePassType::Normal));
        const BaseItem price(RewardID::Gem, need);
        const std::string description = TermHelper::Translate(
            "noti/buy_level_battle_pass", {Format("{0} {1}", price.Amount, TermHelper::GetName(price))});
        if (UIManager* manager = Shortcut::UI()) {
            manager->RequestOpenWindow(WindowID::BuyItem);
            if (auto* window = manager->GetWindow<BuyItemWindow>(WindowID::BuyItem))
                window->SetData({{},
                                 description,
                                 reward,
                                 price,
                                 Callback<>::Unowned([type = _type] {
                                     // The hub of the moment: a cloud load may have replaced this one meanwhile.
                                     if (GameController* hub = Shortcut::Controller())
                                         hub->GetBattlePass(type).OnBuyItem();
                                 }),
                                 {}});
        }
    }
    if (onRefresh)
        onRefresh();
}

void GamePassController::OnBuyItem() {
    // Worked out again rather than taken from the offer, because exp may have changed while the
    // window was open.
    const int need = Need(UserData().level) - UserData().exp;
    if (need <= 0)
        return;
    const BaseItem price(RewardID::Gem, need);
    // Must come before SpentData: when the gems don't suffice, neither the price nor the exp is
    // booked.
    if (!GameUtils::CanSpentCurrency(price, true))
        return;
    GameUtils::SpentData(price, _sourceBuyExp);
    GameUtils::EarnData(BaseItem(RewardID::BattlePassPoint, need, static_cast<int>(BattlePassType::Normal)),
                        _sourceBuyExp, false);
    EventDispatcher::PostEvent(EventID::BuyLevelBattlePass);
}

void GamePassController::OnClickButtonPremium1(const std::function<void()>& onRefresh) {
    const BaseBattlePassConfig* config = Config();
    // An already active track or a pass without config ends here, and onRefresh isn't called.
    if (!config || UserData().isActivePremium1)
        return;
    if (PurchaseService* purchase = Shortcut::Purchase())
        purchase->RequestBuyProduct(config->iAPPremium1);
    if (onRefresh)
        onRefresh();
}

void GamePassController::OnClickButtonPremium2(const std::function<void()>& onRefresh) {
    const BaseBattlePassConfig* config = Config();
    if (!config || UserData().isActivePremium2)
        return;
    if (PurchaseService* purchase = Shortcut::Purchase())
        purchase->RequestBuyProduct(config->iAPPremium2);
    if (onRefresh)
        onRefresh();
}

// The current level counts as reached, so level 0 can be claimed from the start. A premium reward
// counts only while its track is active, so buying a track later makes the levels already passed
// claimable again.
bool GamePassController::CanClaimLevel(int level) const {
    BattlePassUserData& record = UserData();
    if (level > record.level || level >= LevelCount())
        return false;
    const BattlePassLevelUserData& claims = record.GetLevel(level);
    return !claims.isClaimedFree || (!claims.isClaimedPremium1 && record.isActivePremium1) ||
           (!claims.isClaimedPremium2 && record.isActivePremium2);
}

bool GamePassController::CanClaimAll() const {
    for (int level = 0; level <= UserData().level; ++level)
        if (CanClaimLevel(level))
            return true;
    return false;
}

void GamePassController::ClaimAll(const std::function<void()>& onRefresh) {
    if (!CanClaimAll())
        return;
    BattlePassUserData& record = UserData();
    // Config() can be dereferenced: CanClaimAll is true only when thresholds exist, and SetData
    // fills those from a config.
    BaseBattlePassConfig& config = *Config();
    std::vector<BaseItem> rewards;
    // Sets the flag even when the level has no reward on that track; otherwise the level would
    // stay claimable with nothing to give.
    const auto take = [&](bool& claimed, const LevelBattlePassConfig& level, size_t track) {
        claimed = true;
        if (track < level.rewards.size())
            rewards.push_back(level.rewards[track]);
    };
    for (int level = 0; level <= record.level && level < LevelCount(); ++level) {
        BattlePassLevelUserData& claims = record.GetLevel(level);
        const LevelBattlePassConfig& levelConfig = config.GetLevelConfig(level);
        if (!claims.isClaimedFree)
            take(claims.isClaimedFree, levelConfig, 0);
        if (!claims.isClaimedPremium1 && record.isActivePremium1)
            take(claims.isClaimedPremium1, levelConfig, 1);
        if (!claims.isClaimedPremium2 && record.isActivePremium2)
            take(claims.isClaimedPremium2, levelConfig, 2);
    }
    // All flags are set before this single grant, so a claim check made during it finds nothing
    // left.
    if (!rewards.empty())
        GameUtils::EarnData(rewards, _source, true);
    Progress::OnDataChanged(EventID::None);
    if (onRefresh)
        onRefresh();
}

// The level's mark sits at the middle of its segment, so progress towards the next level fills the
// upper half of this segment, then the lower half of the next. With a need of 100, 30 exp gives
// 0.8 here and 0 on the next; 75 exp gives 1 here and 0.25 on the next.
float GamePassController::GetFillAmount(int level) const {
    const BattlePassUserData& record = UserData();
    const int current = record.level;
    const float exp = static_cast<float>(record.exp);
    float fill = 0;
    if (level < current)
        fill = 1;
    else if (level == current) {
        // The last level has no successor to progress towards, so its segment stops at the mark.
        if (current == LevelCount() - 1)
            fill = 0.5f;
        else if (Need(current) == 0)
            fill = 0;
        else
            fill = exp / static_cast<float>(Need(current)) + 0.5f;
    } else if (level == current + 1) {
        // Integer halving turns a need of 1 into 0, hence the check before the division.
        const int half = Need(current) / 2;
        fill = half == 0 ? 0 : (exp - static_cast<float>(half)) / static_cast<float>(half) * 0.5f;
    }
    return std::clamp(fill, 0.0f, 1.0f);
}

float GamePassController::GetFillAmount() const {
    const int need = Need(UserData().level);
    return need == 0 ? 0 : static_cast<float>(UserData().exp) / static_cast<float>(need);
}

std::string GamePassController::GetProcess() const {
    const int need = Need(UserData().level);
    if (UserData().level < LevelCount() - 2)
        return Format("{0}/{1}", UserData().exp, need);
    return Format("{0}/{1}", need, need);
}

} // namespace ostrabay
