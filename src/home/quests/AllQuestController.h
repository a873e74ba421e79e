// The quest hub: every feature reports progress here, and it passes each report to every quest of every category,
// resets the daily and weekly quests at their rollover and saves at most once a second.
#pragma once

#include "data/ids/ModeID.h"
#include "home/quests/CategoryQuestController.h"

#include <array>

namespace ostrabay {

class GameConfig;

class AllQuestController {
public:
    static constexpr float SAVE_INTERVAL = 1.f; // Seconds of game time.

    // The quests' records are the live save's, read afresh at each use.
    explicit AllQuestController(const GameConfig& config);
    // Loads the nine categories and reports the account level.
    void Init();
    // A count below 1 does nothing; a report saves only when allowed and a second has passed since the last.
    void Trigger(QuestType questType, int count, const QuestController::Listener& onComplete = {}, bool canSave = true,
                 int value = 0);
    // Null for a value that is no category.
    CategoryQuestController* GetCategory(QuestCategoryType categoryType);
    void NewDay();
    void NewWeek();
    void WinBattle(ModeID modeID);
    void LoseBattle(ModeID modeID);
    // Reports the highest commander level in the formation; nothing with no team.
    void TriggerHeroReachLevel();
    // Empties every category's quests and display groups.
    void Clear();

    CategoryQuestController Daily;
    CategoryQuestController Weekly;
    CategoryQuestController Achievement;
    CategoryQuestController EventNewbie;
    CategoryQuestController EventHero;
    CategoryQuestController BossRaid;
    CategoryQuestController Halloween;
    CategoryQuestController EventHero2;
    CategoryQuestController Christmas;

private:
    // The nine, in category order: a list for one call.
    std::array<CategoryQuestController*, 9> Categories();

    float _lastSaveTime = 0;
};

} // namespace ostrabay
