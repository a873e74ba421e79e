// The moderation rules: automatic bans for implausible currency gains, operator bans and unbans, and the rebuilding of
// a player's entries on the boards of rankings. A ban marks the save at once (before any wait), lists the player and
// drops the banned from the boards.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "online/leaderboard/BaseLeaderBoard.h"

#include <array>
#include <memory>
#include <string>

namespace ostrabay {

class ProgressData;

ENUM(CheckBanType, Limit = 0, EarnReward = 2, LimitPerDay = 3, WinRate = 4);

class ServerController : public Object {
public:
    static constexpr int MaxGemPerEarn = 20000;
    static constexpr int MaxCoinPerEarn = 500000;
    static constexpr std::array<int, 3> MaxTotalGemPerDay = {20000, 50000, 100000};
    static constexpr const char* AutoBanEarnReward = "[Auto ban] Earn Reward";
    static constexpr const char* AutoBanLimitPerDay = "[Auto ban] Limit per day";

    // True when the player is (now) banned or the check holds. `item` is the grant of an EarnReward check.
    bool CheckAutoBanUser(CheckBanType checkBanType, const BaseItem* item = nullptr);
    // The checks of the player's holdings, Limit and then LimitPerDay; a banned player's last ban is logged.
    void CheckAutoBanLimits();
    bool CheckBanEarnReward(const BaseItem& item);
    bool CheckBanLimitPerDay();
    bool CheckBanWinRate();

    struct Outcome {
        bool listed = false; // The ban list was written.
        bool boards = false; // Every board was purged (a ban) or refreshed (an unban).
    };
    // Marks the save before the first wait, then lists the player and purges the boards.
    Task<Outcome> BanUser(std::shared_ptr<ProgressData> userData, std::string operatorId, std::string logBan);
    // Clears the mark, takes the player off the list and rebuilds its tower and roguelike entries from the save; the
    // power entry comes back with the player's own next refresh, since only that game knows its power.
    Task<Outcome> UnbanUser(std::shared_ptr<ProgressData> userData, std::string operatorId, std::string logUnban);
    // The player's entry on one board, with `power`.
    Task<bool> UpdateLeaderBoard(LeaderboardType typeSelect, std::shared_ptr<ProgressData> userData, float power);
};

} // namespace ostrabay
