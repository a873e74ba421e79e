// One quest's progress against its config row: counts reports, completes once and pays its rewards once.
#pragma once

#include "data/ids/QuestType.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace ostrabay {

struct BaseQuestConfig;
struct QuestUserData;

class QuestController : public Object {
public:
    using Listener = std::function<void(QuestController&)>;

    virtual ~QuestController() = default;

    // The config row, and the quest's record in the live save by the row's id, read afresh at each use. Counting
    // starts off.
    void SetData(const BaseQuestConfig& config, QuestCategoryType category);

    // Applies one report: of this quest's type and value, a positive amount, while counting and not yet complete.
    virtual void TriggerQuest(QuestType questType, int quanity, const Listener& onComplete, int value);
    QuestCalculatorType GetQuestCalculatorType() const;
    // Pays the rewards of a complete, unclaimed quest and saves; anything else does nothing. A daily or weekly quest
    // also brings the normal pass as many points as its first reward's amount.
    void Claim();
    // Back to in progress, without saving.
    void ResetQuest();

    // The progress as the player reads it: account levels are stored from 0 and shown from 1.
    std::string GetCountUI() const;
    std::string GetTitle() const;

    const BaseQuestConfig& Config() const { return *_config; }
    QuestUserData& UserData() const;
    QuestCategoryType Category() const { return _category; }
    const std::string& Source() const { return _source; }
    int QuestId() const;
    int Count() const;
    // Stores the progress and tells `OnRefresh`.
    void SetCount(int count);
    bool Received() const;
    bool IsComplete() const;
    bool CanReceive() const;

    bool CanTrigger = false;
    Listener OnRefresh;
    Listener OnClaim;

private:
    const BaseQuestConfig* _config = nullptr;
    QuestCategoryType _category = QuestCategoryType::Daily;
    std::string _source; // The analytics source of the rewards: the category's name.
};

} // namespace ostrabay
