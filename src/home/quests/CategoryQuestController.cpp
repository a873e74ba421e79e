/*
 * Builds one quest controller for each config row of a category and passes reports, claims and
 * resets on to them. The quests are owned here, while the display groups in ShowQuest merely point
 * at them, so the two must be filled and emptied together. SetData has to run first, because the
 * category it stores picks both the config table and the save records.
 */
#include "home/quests/CategoryQuestController.h"

#include "data/config/GameConfig.h"
#include "data/home/QuestsConfig.h"
#include "state/progress/HomeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

namespace ostrabay {
namespace {

BaseQuestConfig& ConfigRow(QuestsConfig& config, QuestCategoryType category, int id) {
    switch (category) {
    case QuestCategoryType::Daily: return config.GetDaily(id);
    case QuestCategoryType::Weekly: return config.GetWeekly(id);
    case QuestCategoryType::Achievement: return config.GetAchievement(id);
    case QuestCategoryType::EventNewbie: return config.GetEventNewbie(id);
    case QuestCategoryType::EventHero: return config.GetEventHero(id);
    case QuestCategoryType::BossRaid: return config.GetBossRaid(id);
    case QuestCategoryType::Halloween: return config.GetHalloween(id);
    case QuestCategoryType::EventHero2: return config.GetEventHero2(id);
    case QuestCategoryType::Christmas: break;
    }
    // Christmas leaves the switch to end here, and so does a value outside the enum.
    return config.GetChristmas(id);
}

} // namespace

void CategoryQuestController::SetData(QuestCategoryType category, bool canTrigger) {
    Category = category;
    Init(canTrigger);
}

void CategoryQuestController::Init(bool canTrigger) {
    // A loaded category must not load twice: Append would add every quest again, and
    // ShowQuest.Init adds to the groups it already has.
    if (!Quests.empty())
        return;
    CanTrigger = canTrigger;
    QuestCategoryUserData& records = Records();
    if (QuestsConfig::Table* table = _config->Quests().GetQuestCategory(Category))
        for (auto& [id, row] : *table) {
            records.GetQuestUserData(row.questId); // The save holds each quest's record from its loading on.
            Append(row, canTrigger);
        }
    std::vector<QuestController*> quests;
    for (const auto& quest : Quests)
        quests.push_back(quest.get());
    // Runs after all quests are appended, so each group is sorted with its full chain.
    ShowQuest.Init(quests);
}

QuestCategoryUserData& CategoryQuestController::Records() const {
    ProgressData* data = Progress::data();
    if (!data)
        throw std::logic_error("a quest category needs the progress");
    return data->quest.GetQuestCategory(Category);
}

QuestController& CategoryQuestController::Append(const BaseQuestConfig& config, bool canTrigger) {
    auto quest = std::make_unique<QuestController>();
    quest->SetData(config, Category);
    quest->CanTrigger = canTrigger;
    return *Quests.emplace_back(std::move(quest));
}

void CategoryQuestController::SetCanTrigger(bool canTrigger) {
    // The hub calls this before each report, so the usual case, no change, ends here without a
    // walk over the quests.
    if (canTrigger == CanTrigger)
        return;
    // A category emptied earlier is loaded again at the next change of the flag.
    if (Quests.empty())
        Init(canTrigger);
    // Kept in step, or a later switch back would be taken for no change and leave the quests counting.
    CanTrigger = canTrigger;
    for (const auto& quest : Quests)
        quest->CanTrigger = canTrigger;
}

void CategoryQuestController::Trigger(QuestType questType, int count, const QuestController::Listener& onComplete,
                                      int value) {
    if (count <= 0)
        return;
    for (const auto& quest : Quests)
        quest->TriggerQuest(questType, count, onComplete, value);
}

bool CategoryQuestController::CanClaim() const {
    // With no quests the answer is false, whereas IsClaimedAllQuest answers true for an empty
    // category.
    for (const auto& quest : Quests)
        if (quest->CanReceive())
            return true;
    return false;
}

bool CategoryQuestController::IsClaimedAllQuest() const {
    for (const auto& quest : Quests)
        if (!quest->Received())
            return false;
    return true;
}

// Meant for use after Init: a quest appended to an empty category would make Init take it for
// loaded and skip the table. A quest made here starts with counting off and joins no display
// group. The reference holds until Quests is cleared, since the deque stores pointers and adding
// more does not move the quest itself.
QuestController& CategoryQuestController::GetQuest(int id) {
    for (const auto& quest : Quests)
        if (quest->QuestId() == id)
            return *quest;
    Records().GetQuestUserData(id);
    return Append(ConfigRow(_config->Quests(), Category, id), false);
}

void CategoryQuestController::ResetQuests() {
    // ResetQuest does not save, so the one call below covers the whole category.
    for (const auto& quest : Quests)
        quest->ResetQuest();
    Progress::OnDataChanged(EventID::None);
}

} // namespace ostrabay
