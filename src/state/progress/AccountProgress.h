// The player's account: exp and level, name, sign-in id, cloud save times, avatar and ban history.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/core/Fields.h"
#include "state/progress/SaveLimits.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ostrabay {

struct BanInfo {
    bool isBan = false; // False for an unban.
    std::string operatorId;
    std::string logBan;
    std::int64_t time = 0; // Seconds.

    BanInfo() = default;
    BanInfo(bool isBan, std::string operatorId, std::string logBan, std::int64_t time);

    // "[operator][Ban]: reason (date time)".
    std::string GetLogBan() const;

    FIELDS(BanInfo, isBan, operatorId, logBan, WITHIN(time, 0, NoLimit))
};

class AccountProgress {
public:
    static constexpr int levelPassesPerCall = 100;

    // The default name while none is chosen.
    std::string UserName() const;
    void SetUserName(std::string name) { userName = std::move(name); }
    // Stamped with the time now, and saved, on the first read once the clock is synced.
    std::int64_t TimeCreatedDate();
    void SetTimeCreatedDate(std::int64_t value) { timeCreatedDate = value; }
    int DaysPlayed();
    // Saves.
    void ChangName(std::string name);
    // Up to 100 level-ups, each posted; no save.
    void ConvertExpToLevel();
    // SpearA when none is chosen.
    CommanderID GetAvatarId() const;

    int exp = 0;
    int level = 0;
    std::string userName;
    bool isChangedName = false;
    std::string userId;
    std::vector<std::string> giftCodes;
    bool isShowRateStore = false;
    std::int64_t timeShowRateStore = 0;
    bool showedRateStore = false;
    bool isTester = false;
    std::int64_t timeLoadFromClound = 0; // Seconds.
    std::int64_t timeSaveToCloud = 0;
    int avatarId = 0; // A CommanderID; 0 for none chosen.
    std::vector<int> notiAvatars;
    bool isBan = false;
    std::vector<BanInfo> banInfos;
    int frameAvatar = 0;

private:
    std::int64_t timeCreatedDate = 0; // Seconds; 0 until stamped.

    FIELDS(AccountProgress, WITHIN(exp, 0, NoLimit), WITHIN(level, 0, SaveLimits::AccountLevelIndex()), userName,
           isChangedName, userId, giftCodes, WITHIN(timeCreatedDate, 0, NoLimit), isShowRateStore,
           WITHIN(timeShowRateStore, 0, NoLimit), showedRateStore, isTester, WITHIN(timeLoadFromClound, 0, NoLimit),
           WITHIN(timeSaveToCloud, 0, NoLimit), WITHIN(avatarId, 0, NoLimit), notiAvatars, isBan, banInfos,
           WITHIN(frameAvatar, 0, NoLimit))
};

} // namespace ostrabay
