// The quests of one category against their save record, and whether the category counts reports.
#pragma once

#include "home/quests/QuestController.h"
#include "home/quests/ShowQuest.h"

#include <deque>
#include <memory>

namespace ostrabay {

class GameConfig;
struct QuestCategoryUserData;

class CategoryQuestController {
public:
    // Config rows are made on first use by `GetQuest`; the records are the live save's, read afresh.
    explicit CategoryQuestController(const GameConfig& config) : _config(&config) {}
    virtual ~CategoryQuestController() = default;

    void SetData(QuestCategoryType category, bool canTrigger);
    // Loads the quests once; a later call changes nothing, not even `CanTrigger`.
    void Init(bool canTrigger);
    void SetCanTrigger(bool canTrigger);

    virtual void Trigger(QuestType questType, int count, const QuestController::Listener& onComplete, int value);
    virtual bool CanClaim() const;
    bool IsClaimedAllQuest() const;
    // Made from the saved record and the config row of that id when absent, and appended.
    QuestController& GetQuest(int id);
    // Clears every quest's progress and claim, then saves once.
    void ResetQuests();

    QuestCategoryType Category = QuestCategoryType::Daily;
    std::deque<std::unique_ptr<QuestController>> Quests;
    ShowQuest ShowQuest;
    bool CanTrigger = false;

private:
    QuestController& Append(const BaseQuestConfig& config, bool canTrigger);
    // The category's records in the live save, each quest's made on first ask.
    QuestCategoryUserData& Records() const;

    const GameConfig* _config;
};

} // namespace ostrabay
