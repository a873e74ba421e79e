#pragma once

#include "data/ids/GotoWindowType.h"
#include "data/ids/QuestType.h"
#include "data/items/BaseItemConfig.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

struct BaseQuestConfigCsv {
    int questId = 0;
    QuestType questType = QuestType::None;
    int valueQuest = 0;
    int count = 0;
    std::string title;
    std::string description;
    std::string icon;
    BaseItemConfig reward;
    GotoWindowType gotoWindowType = GotoWindowType::None;
};

// One quest: an objective, its target and its rewards.
struct BaseQuestConfig {
    int questId = 0;
    QuestType questType = QuestType::None;
    int valueQuest = 0; // A progress report must carry the same; only ReceiveEquipmentRarity reports one but 0.
    int count = 0;
    std::string title; // A term key.
    std::string description;
    std::string icon;
    std::vector<BaseItem> rewards;
    GotoWindowType gotoWindowType = GotoWindowType::None;

    // The target as the player reads it: account levels are stored from 0 and shown from 1.
    std::string GetCountUI() const;

    void Convert(const BaseQuestConfigCsv& row);

    FIELDS(BaseQuestConfig, questId, questType, valueQuest, count, title, description, icon, rewards, gotoWindowType)
};

// Every quest of the game, in one table for each category.
struct QuestsConfig {
    using Table = OrderedMap<int, BaseQuestConfig>;
    using Rows = std::vector<BaseQuestConfigCsv>;

    Table dailys;
    Rows dailysCsv;
    Table weeklys;
    Rows weeklysCsv;
    Table achievements;
    Rows achievementsCsv;
    Table eventNewbies;
    Rows eventNewbiesCsv;
    Table eventHeroes;
    Rows eventHeroesCsv;
    Table bossRaids;
    Rows bossRaidsCsv;
    Table halloween;
    Rows halloweenCsv;
    Table eventHeroes2;
    Rows eventHeroes2Csv;
    Table christmas;
    Rows christmasCsv;

    // Null for a value that is no category, and for an id that is not in the table.
    Table* GetQuestCategory(QuestCategoryType category);
    BaseQuestConfig* GetQuestConfig(QuestCategoryType category, int questId);

    BaseQuestConfig& GetDaily(int questId) { return GetOrCreate(dailys, questId); }
    BaseQuestConfig& GetWeekly(int questId) { return GetOrCreate(weeklys, questId); }
    BaseQuestConfig& GetAchievement(int questId) { return GetOrCreate(achievements, questId); }
    BaseQuestConfig& GetEventNewbie(int questId) { return GetOrCreate(eventNewbies, questId); }
    BaseQuestConfig& GetEventHero(int questId) { return GetOrCreate(eventHeroes, questId); }
    BaseQuestConfig& GetBossRaid(int questId) { return GetOrCreate(bossRaids, questId); }
    BaseQuestConfig& GetHalloween(int questId) { return GetOrCreate(halloween, questId); }
    BaseQuestConfig& GetEventHero2(int questId) { return GetOrCreate(eventHeroes2, questId); }
    BaseQuestConfig& GetChristmas(int questId) { return GetOrCreate(christmas, questId); }

    void ConvetDaily() { Convert(dailys, dailysCsv); }
    void ConvetWeekly() { Convert(weeklys, weeklysCsv); }
    void ConvetAchievement() { Convert(achievements, achievementsCsv); }
    void ConvetEventNewbie() { Convert(eventNewbies, eventNewbiesCsv); }
    void ConvetEventHero() { Convert(eventHeroes, eventHeroesCsv); }
    void ConvertBossRaid() { Convert(bossRaids, bossRaidsCsv); }
    void ConvertHalloween() { Convert(halloween, halloweenCsv); }
    void ConvetEventHero2() { Convert(eventHeroes2, eventHeroes2Csv); }
    void ConvetChristmas() { Convert(christmas, christmasCsv); }

    FIELDS(QuestsConfig, dailys, weeklys, achievements, eventNewbies, eventHeroes, bossRaids, halloween, eventHeroes2,
           christmas)

private:
    static BaseQuestConfig& GetOrCreate(Table& table, int questId);
    static void Convert(Table& table, Rows& rows);
};

} // namespace ostrabay
