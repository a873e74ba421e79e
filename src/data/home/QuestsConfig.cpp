/*
 * Keeps the quests in a table for each category and builds each table from its own import rows.
 * Look-ups by category can give null, while the import goes through GetOrCreate, so that rows
 * sharing a quest id build up one quest.
 */
#include "data/home/QuestsConfig.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(QuestsConfig, "QuestsConfig");

std::string BaseQuestConfig::GetCountUI() const {
    // A stored count of 4 reads as "5" for LevelAccount and as "4" for the other types.
    return std::to_string(questType == QuestType::LevelAccount ? count + 1 : count);
}

void BaseQuestConfig::Convert(const BaseQuestConfigCsv& row) {
    Import::TakeIfPositive(questId, row.questId);
    Import::TakeIfPositive(questType, row.questType);
    Import::TakeIfPositive(valueQuest, row.valueQuest);
    Import::TakeIfPositive(count, row.count);
    Import::TakeIfSet(title, row.title);
    Import::TakeIfSet(description, row.description);
    Import::TakeIfSet(icon, row.icon);
    // Rewards are appended where the other fields hold one value, so a quest with two rewards
    // takes two rows.
    if (row.reward.quantity != 0) {
        rewards.push_back(row.reward.ConvertBaseItem());
    }
    Import::TakeIfSet(gotoWindowType, row.gotoWindowType);
}

QuestsConfig::Table* QuestsConfig::GetQuestCategory(QuestCategoryType category) {
    // Without a default label, a compiler that checks enum switches can report a new category that
    // has no case; other values fall through to the null below.
    switch (category) {
    case QuestCategoryType::Daily: return &dailys;
    case QuestCategoryType::Weekly: return &weeklys;
    case QuestCategoryType::Achievement: return &achievements;
    case QuestCategoryType::EventNewbie: return &eventNewbies;
    case QuestCategoryType::EventHero: return &eventHeroes;
    case QuestCategoryType::BossRaid: return &bossRaids;
    case QuestCategoryType::Halloween: return &halloween;
    case QuestCategoryType::EventHero2: return &eventHeroes2;
    case QuestCategoryType::Christmas: return &christmas;
    }
    return nullptr;
}

BaseQuestConfig* QuestsConfig::GetQuestConfig(QuestCategoryType category, int questId) {
    Table* table = GetQuestCategory(category);
    // The category is checked before its table is dereferenced, so both kinds of miss end in null.
    return table ? Lookup::Find(*table, questId) : nullptr;
}

BaseQuestConfig& QuestsConfig::GetOrCreate(Table& table, int questId) {
    return Lookup::GetOrCreate(table, &BaseQuestConfig::questId, questId);
}

void QuestsConfig::Convert(Table& table, Rows& rows) {
    Import::Rebuild(table, rows, [&](const auto& row) { GetOrCreate(table, row.questId).Convert(row); });
}

} // namespace ostrabay
