// The records of the daily and long-running home features: the login week, quests, active and idle rewards, the
// skill tree and the mail box. No operation here saves by itself.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/QuestType.h"
#include "data/items/BaseItem.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "state/progress/UserData.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace ostrabay {

class DailyLoginProgress {
public:
    static constexpr int daysInCycle = 7;

    virtual ~DailyLoginProgress() = default;

    // Moves on from a claimed day; after the seventh the cycle and its ad bonuses start again.
    void NewDay();
    bool IsClaimedDay(int dayIndex) const;
    virtual bool CanClaimDay(int dayIndex) const;
    ValueUserData& GetClaimedAds(int dayIndex) { return UserDataLookup::Get(adsClaimed, dayIndex); }
    // Whether some day up to today still has its ad bonus.
    bool CanClaimAds();
    // An out-of-range day from a damaged save goes back to the first, logged.
    void RuntimeSetup();

    int dayCanClaim = 0;
    bool isClaimed = false;
    ValueUserDataDic adsClaimed;

    FIELDS(DailyLoginProgress, WITHIN(dayCanClaim, 0, NoLimit), isClaimed, adsClaimed)
};

struct QuestUserData {
    int Id = 0;
    int Count = 0;
    bool Received = false;

    QuestUserData() = default;
    explicit QuestUserData(int id) : Id(id) {}

    void Reset() {
        Count = 0;
        Received = false;
    }

    FIELDS(QuestUserData, Id, WITHIN(Count, 0, NoLimit), Received)
};

struct QuestCategoryUserData {
    QuestCategoryType categoryType{};
    std::deque<QuestUserData> quests;

    QuestCategoryUserData() = default;
    explicit QuestCategoryUserData(QuestCategoryType type) : categoryType(type) {}

    QuestUserData& GetQuestUserData(int id) { return UserDataLookup::Get(quests, &QuestUserData::Id, id); }

    FIELDS(QuestCategoryUserData, categoryType, quests)
};

struct QuestProgress {
    std::deque<QuestCategoryUserData> categorys;

    QuestCategoryUserData& GetQuestCategory(QuestCategoryType type) {
        return UserDataLookup::Get(categorys, &QuestCategoryUserData::categoryType, type);
    }

    FIELDS(QuestProgress, categorys)
};

struct ActiveRewardProgress {
    int level = 0;
    std::int64_t timeClaim = 0; // Seconds.
    ValueUserDataDic adsClaimed;

    ValueUserData& GetAdsClaimed(int index) { return UserDataLookup::Get(adsClaimed, index); }

    FIELDS(ActiveRewardProgress, WITHIN(level, 0, NoLimit), WITHIN(timeClaim, 0, NoLimit), adsClaimed)
};

struct IdleRewardProgress {
    std::int64_t timeStartIdle = 0; // Seconds.
    int countQuickClaim = 0;
    std::int64_t timeCalculator = 0; // Seconds.
    std::vector<BaseItem> rewardGears;

    FIELDS(IdleRewardProgress, WITHIN(timeStartIdle, 0, NoLimit), WITHIN(countQuickClaim, 0, NoLimit),
           WITHIN(timeCalculator, 0, NoLimit), rewardGears)
};

struct SkillTreeUserData {
    DefenderClassID classID{};
    ListValueUserData stats; // One entry per branch, by branch index; the value is the branch's level.

    SkillTreeUserData() = default;
    explicit SkillTreeUserData(DefenderClassID classID) : classID(classID) {}

    // 0 for a branch never raised.
    int GetBranchLevel(int branchIndex) const;
    // One level for every ten levels that every branch has.
    int GetPassiveSkillLevel() const;

    FIELDS(SkillTreeUserData, classID, stats)
};

struct SkillTreeProgress {
    std::deque<SkillTreeUserData> skillTreeClass;
    bool claimedSigilStart = false;

    SkillTreeUserData& GetSkillTree(DefenderClassID classID) {
        return UserDataLookup::Get(skillTreeClass, &SkillTreeUserData::classID, classID);
    }

    FIELDS(SkillTreeProgress, skillTreeClass, claimedSigilStart)
};

struct MailUserData {
    int id = 0;
    bool isNew = false;
    std::string keyTitle;     // Term key.
    std::int64_t timeEnd = 0; // Seconds.
    std::vector<BaseItem> rewards;
    bool isClaimed = false;

    MailUserData() = default;
    explicit MailUserData(int id) : id(id) {}

    bool HasExpired() const;

    FIELDS(MailUserData, id, isNew, keyTitle, WITHIN(timeEnd, 0, NoLimit), rewards, isClaimed)
};

using MailUserDataDic = OrderedMap<int, MailUserData>;

struct MailProgress {
    MailUserDataDic mails;
    int countId = 0; // The last mail id handed out.

    MailUserData& GetMail(int id) { return UserDataLookup::Get(mails, id); }

    FIELDS(MailProgress, mails, WITHIN(countId, 0, NoLimit))
};

} // namespace ostrabay
