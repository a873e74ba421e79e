/*
 * Decides when an account is banned and carries bans and unbans through the save, the ban list and
 * the leaderboards. The checks read the current save and, when a currency limit is broken, start
 * BanUser without waiting for it; they rely on the save being marked before BanUser's first wait.
 * The online steps follow one after another, and the Outcome tells which of them succeeded. Ban
 * records are only ever added here, and the automatic checks read that history.
 */
#include "online/server/ServerController.h"
#include "engine/core/Shared.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "online/cloud/GameLogin.h"
#include "online/config/GameRemoteConfig.h"
#include "online/moderation/ModerationBoards.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <algorithm>

namespace ostrabay {
namespace {

BaseLeaderBoard& Board(LeaderboardType type) {
    GameLogin& login = Shared<GameLogin>();
    switch (type) {
    case LeaderboardType::Tower: return login.Tower();
    case LeaderboardType::RogueLike: return login.RogueLike();
    // Power leaves the switch to the final return, which also gives any value outside the enum a
    // board.
    case LeaderboardType::Power: break;
    }
    return login.Power();
}

constexpr std::array AllBoards = {LeaderboardType::Power, LeaderboardType::Tower, LeaderboardType::RogueLike};

} // namespace

bool ServerController::CheckAutoBanUser(CheckBanType checkBanType, const BaseItem* item) {
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    // This comes before the remote switch, so an account already banned is reported as banned even
    // while automatic bans are off.
    if (data->account.isBan)
        return true;
    if (!Shared<GameLogin>().RemoteConfig().TurnOnAutoBan())
        return false;
    const std::vector<BanInfo>& history = data->account.banInfos;
    // An unban record with an operator id exempts the account from the automatic checks for good,
    // since the history keeps it. Without this, a player an operator had cleared could be banned
    // again by the same holdings.
    if (std::ranges::any_of(history, [](const BanInfo& info) { return !info.isBan && !info.operatorId.empty(); }))
        return false;
    switch (checkBanType) {
    case CheckBanType::EarnReward: return item && CheckBanEarnReward(*item);
    case CheckBanType::LimitPerDay: return CheckBanLimitPerDay();
    case CheckBanType::WinRate: return CheckBanWinRate();
    case CheckBanType::Limit: break;
    }
    return false;
}

void ServerController::CheckAutoBanLimits() {
    CheckAutoBanUser(CheckBanType::Limit);
    CheckAutoBanUser(CheckBanType::LimitPerDay);
    // The results above are not needed: the save is marked by now, and the last record tells the
    // reason.
    if (const ProgressData* data = Progress::data(); data && data->account.isBan && !data->account.banInfos.empty())
        Log::Warning("The account is banned: {0}", data->account.banInfos.back().GetLogBan());
}

bool ServerController::CheckBanEarnReward(const BaseItem& item) {
    int limit = 0;
    if (item.Type == RewardID::Gem)
        limit = MaxGemPerEarn;
    else if (item.Type == RewardID::Coin)
        limit = MaxCoinPerEarn;
    // A limit of 0 stands for a reward type that is not checked. The limit itself is allowed:
    // 20000 gems in one grant pass, 20001 ban.
    if (limit == 0 || item.Amount <= limit)
        return false;
    BanUser(Progress::shared(), AutoBanEarnReward, Format("{0} ({1}>{2})", EnumName(item.Type), item.Amount, limit));
    // Comes after BanUser has marked the save, so whoever reacts to the change already sees the
    // ban.
    Progress::OnDataChanged();
    return true;
}

bool ServerController::CheckBanLimitPerDay() {
    ProgressData* data = Progress::data();
    const int day = data ? data->analytic.dayPlaying : 0;
    // The day is the index into the limits, so only days 0 to 2 are checked. On day 1 the limit is
    // 50000, and holding exactly that many gems is enough for a ban.
    if (!data || day < 0 || day >= static_cast<int>(MaxTotalGemPerDay.size()))
        return false;
    const int gems = data->inventory().GetQuantity(RewardID::Gem, 0);
    if (gems < MaxTotalGemPerDay[day])
        return false;
    BanUser(Progress::shared(), AutoBanLimitPerDay, Format("Gem ({0}>{1})", gems, MaxTotalGemPerDay[day]));
    Progress::OnDataChanged();
    return true;
}

// Only gives a verdict: unlike the two currency checks it does not call BanUser.
bool ServerController::CheckBanWinRate() {
    ProgressData* data = Progress::data();
    return data && data->account.level >= 30 && data->map().IsAllWin();
}

Task<ServerController::Outcome> ServerController::BanUser(std::shared_ptr<ProgressData> userData,
                                                          std::string operatorId, std::string logBan) {
    Outcome outcome;
    if (!userData)
        co_return outcome;
    AccountProgress& account = userData->account;
    account.isBan = true;
    account.banInfos.emplace_back(true, operatorId, logBan, Progress::NowInSeconds());
    const std::string userId = account.userId;
    if (userId.empty()) {
        Log::Warning("A player without a user id is banned in the save only");
        co_return outcome;
    }
    GameLogin& login = Shared<GameLogin>();
    outcome.listed = co_await login.BanUser().BanUser(userId, operatorId, true);
    const std::shared_ptr<BanUserData> list = co_await login.BanUser().GetBoard(operatorId, true);
    std::vector<std::string> banned = list ? list->users : std::vector<std::string>{};
    // The player is added if the list could not be read or does not hold the id yet, so the boards
    // are purged of this player even when listing failed.
    if (std::ranges::find(banned, userId) == banned.end())
        banned.push_back(userId);
    outcome.boards = true;
    // A board that cannot be had is logged by its store; the others are purged all the same.
    for (const LeaderboardType type : AllBoards)
        outcome.boards = co_await Board(type).BanUserLeaderBoard(operatorId, banned) && outcome.boards;
    co_return outcome;
}

Task<ServerController::Outcome> ServerController::UnbanUser(std::shared_ptr<ProgressData> userData,
                                                            std::string operatorId, std::string logUnban) {
    Outcome outcome;
    if (!userData)
        co_return outcome;
    AccountProgress& account = userData->account;
    account.isBan = false;
    // The operator id in this record is what CheckAutoBanUser looks for when it exempts an
    // account.
    account.banInfos.emplace_back(false, operatorId, logUnban, Progress::NowInSeconds());
    if (account.userId.empty())
        co_return outcome;
    GameLogin& login = Shared<GameLogin>();
    outcome.listed = co_await login.BanUser().UnbanUser(account.userId, operatorId, true);
    outcome.boards = true;
    // The power board waits for the player's own next refresh: the power of this game is not the player's.
    for (const LeaderboardType type : {LeaderboardType::Tower, LeaderboardType::RogueLike})
        outcome.boards = co_await UpdateLeaderBoard(type, userData, 0) && outcome.boards;
    co_return outcome;
}

Task<bool> ServerController::UpdateLeaderBoard(LeaderboardType typeSelect, std::shared_ptr<ProgressData> userData,
                                               float power) {
    // `userData` must not be null here. The entry is filled before the wait, so later changes to
    // the save do not reach it.
    UserServer entry;
    entry.SetData(*userData, power);
    co_return co_await Board(typeSelect).CheckAndAddLeaderBoard(std::move(entry));
}

} // namespace ostrabay
