/*
 * Works on the saved account record: it formats ban entries, supplies defaults for an unset name
 * or avatar, stamps the creation time and turns exp into levels. Clock, config and save requests
 * go through `Progress`.
 */
#include "state/progress/AccountProgress.h"

#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "engine/core/Log.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Progress.h"

#include <ctime>

namespace ostrabay {

BanInfo::BanInfo(bool isBan, std::string operatorId, std::string logBan, std::int64_t time)
    : isBan(isBan), operatorId(std::move(operatorId)), logBan(std::move(logBan)), time(time) {}

std::string BanInfo::GetLogBan() const {
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    // The stored seconds are shown in the device's own time zone.
    localtime_r(&seconds, &local);
    char when[64] = {};
    std::strftime(when, sizeof when, "%x %X", &local);
    return "[" + operatorId + "][" + (isBan ? "Ban" : "Unban") + "]: " + logBan + " (" + when + ")";
}

std::string AccountProgress::UserName() const {
    return userName.empty() ? Constant::PlayerNameDefault : userName;
}

std::int64_t AccountProgress::TimeCreatedDate() {
    // Zero means not stamped yet, and it is still returned while the clock is not synced.
    if (timeCreatedDate == 0 && Progress::IsSyncedTime()) {
        timeCreatedDate = Progress::NowInSeconds();
        Progress::OnDataChanged();
    }
    return timeCreatedDate;
}

int AccountProgress::DaysPlayed() {
    // Integer division drops the unfinished day, so one and a half days count as 1.
    return static_cast<int>((Progress::NowInSeconds() - TimeCreatedDate()) / Constant::TimeOfDay);
}

void AccountProgress::ChangName(std::string name) {
    userName = std::move(name);
    isChangedName = true;
    Progress::OnDataChanged();
}

void AccountProgress::ConvertExpToLevel() {
    const GameConfig* config = Progress::config();
    if (!config || config->Account().account.empty())
        return;
    // Exp beyond the need carries over: 250 exp against needs of 100 and 120 gives two levels and
    // leaves 30. The fixed pass count ends the loop even if a need is 0.
    for (int pass = 0; pass < levelPassesPerCall; ++pass) {
        const int need = config->Account().GetAccountData(level).exp;
        if (exp < need)
            continue;
        exp -= need;
        ++level;
        // Posted after the level is raised, so a listener that reads the save finds the new level.
        EventDispatcher::PostEvent(EventID::LevelAccountChange, level);
    }
}

CommanderID AccountProgress::GetAvatarId() const {
    return avatarId == 0 ? CommanderID::SpearA : static_cast<CommanderID>(avatarId);
}

} // namespace ostrabay
