// The newbie event: ten days of welcome for each player, from the first time its feature is open while the clock is
// synced. One login reward a day (its commander among them), a quest list and a showcase of that commander. It reads
// no calendar: the record's start and the game clock alone time it. A day becomes claimable at the first check a
// rolling 24 hours after the last one; days missed in between are not granted twice.
#pragma once

#include "commanders/commander/CommanderController.h"
#include "data/ids/CommanderID.h"
#include "data/items/BaseItem.h"
#include "engine/core/Signal.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ostrabay {

class CategoryQuestController;
struct EventNewbieConfigAsset;
struct EventNewbieProgress;

class EventNewbieController {
public:
    static constexpr int TotalDay = 10;

    // The day step, and the commander that the event presents.
    void Initialize();
    // Once the feature is open and the clock synced: starts the event at the first such check, and makes one more day
    // claimable at the first check 24 hours or more after the last. Saves when it changes anything.
    void CheckAndRefreshNewDay();

    EventNewbieProgress& UserData() const;
    const EventNewbieConfigAsset& Config() const;
    int DayCount() const;
    // Days since the start, from 0.
    int GetIndexDay() const;
    // Seconds to the end; negative once over, and before the start.
    std::int64_t GetTimeRemain() const;
    // The first configured day whose first reward is a commander; none without one.
    std::optional<CommanderID> Commander() const { return _commander; }
    // That commander on show, raised to the showcase level; null without one.
    CommanderController* Showcase() const { return _showcase.get(); }

    bool CanClaimReward(int day) const;
    bool IsClaimed(int day) const;
    const std::vector<BaseItem>* Rewards(int day) const;
    // A claimable day: marked and granted together, then saved, so that the claim is never lost nor paid twice.
    void ClaimReward(int day);
    // Every claimable day up to the highest, in one popup.
    void ClaimRewardAll();

    bool CanShowNotiLoginRewards() const;
    bool CanShowNotiQuest() const;
    CategoryQuestController* Quests() const;
    // While the feature is open: the day step, and the quests count reports.
    void CheckActiveFeature();
    // What each redraw of the main-menu button runs first: `CheckActiveFeature`. A call made while one is under way
    // does nothing.
    void RefreshForMainMenu();
    // The feature open (its notice shown when asked) and time left. Changes nothing.
    bool CanShowButtonMainMenu(bool canShowNotice) const;

    // Called after each claim, for the screens that show the days.
    Signal<> OnRefresh;

private:
    void Refreshed();

    std::optional<CommanderID> _commander;
    std::unique_ptr<CommanderController> _showcase;
    bool _checking = false;
};

} // namespace ostrabay
