/*
 * Fans each progress report out to nine quest categories, whose counts live in the save data that
 * Progress::data() returns. Init comes first and needs that save data, since loading a category
 * throws without it. After that, battle results, day changes and hero levels all become calls to
 * Trigger, and each quest decides for itself whether the report concerns it. Clear empties the
 * categories, so that a following Init loads them again.
 */
#include "home/quests/AllQuestController.h"

#include "data/config/GameConfig.h"
#include "engine/core/Time.h"
#include "events/calendar/BaseEventController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <algorithm>

namespace ostrabay {

AllQuestController::AllQuestController(const GameConfig& config)
    : Daily(config), Weekly(config), Achievement(config), EventNewbie(config), EventHero(config), BossRaid(config),
      Halloween(config), EventHero2(config), Christmas(config) {}

std::array<CategoryQuestController*, 9> AllQuestController::Categories() {
    return {&Daily, &Weekly, &Achievement, &EventNewbie, &EventHero, &BossRaid, &Halloween, &EventHero2, &Christmas};
}

namespace {

bool IsBossRaidOpen() {
    // Any missing link on the way to the raid event counts as closed, so a report that comes
    // before the game or its hub exists leaves the raid's quests off.
    const GameManager* game = GameManager::Ins();
    const GameController* hub = game ? game->Controller() : nullptr;
    const BaseEventController* raid = hub ? hub->GetEvent(EventConfigType::BossRaid) : nullptr;
    return raid && FeaturedTypeExtension::IsUnlockFeature(FeatureType::BossRaid, false) && raid->IsOpen();
}

} // namespace

void AllQuestController::Init() {
    using C = QuestCategoryType;
    // Read once, for both hero categories. When it is false their quests are still loaded, but
    // TriggerQuest turns their reports away.
    const bool eventHero = FeaturedTypeExtension::IsUnlockFeature(FeatureType::EventHero, false);
    Daily.SetData(C::Daily, true);
    Weekly.SetData(C::Weekly, true);
    Achievement.SetData(C::Achievement, true);
    EventNewbie.SetData(C::EventNewbie, true);
    EventHero.SetData(C::EventHero, eventHero);
    EventHero2.SetData(C::EventHero2, eventHero);
    // Starts off because Trigger sets this flag again from the raid's state before it passes on a
    // report.
    BossRaid.SetData(C::BossRaid, false);
    Halloween.SetData(C::Halloween, true);
    Christmas.SetData(C::Christmas, true);
    // Has to follow the loading above, or there would be no quests to receive it. LevelAccount
    // keeps the highest value, so reporting the same level at each start adds nothing, and level 0
    // is dropped by Trigger.
    if (const ProgressData* data = Progress::data())
        Trigger(QuestType::LevelAccount, data->account.level);
}

void AllQuestController::Trigger(QuestType questType, int count, const QuestController::Listener& onComplete,
                                 bool canSave, int value) {
    if (count < 1)
        return;
    // The raid's quests count while the raid is open, and only then.
    BossRaid.SetCanTrigger(IsBossRaidOpen());
    for (CategoryQuestController* category : Categories())
        category->Trigger(questType, count, onComplete, value);
    // The counts already sit in the save data, so a skipped save loses no progress in memory and a
    // later save carries it. After a save at 10.0, a report at 10.5 is not saved and one at 11.2
    // is.
    if (canSave && Time::time() - _lastSaveTime > SAVE_INTERVAL) {
        _lastSaveTime = Time::time();
        Progress::OnDataChanged(EventID::None);
    }
}

CategoryQuestController* AllQuestController::GetCategory(QuestCategoryType categoryType) {
    using C = QuestCategoryType;
    switch (categoryType) {
    case C::Daily: return &Daily;
    case C::Weekly: return &Weekly;
    case C::Achievement: return &Achievement;
    case C::EventNewbie: return &EventNewbie;
    case C::EventHero: return &EventHero;
    case C::BossRaid: return &BossRaid;
    case C::Halloween: return &Halloween;
    case C::EventHero2: return &EventHero2;
    case C::Christmas: return &Christmas;
    }
    return nullptr;
}

void AllQuestController::NewDay() {
    // The reset goes before the login report; the other way round, the new day's login would be
    // wiped at once.
    Daily.ResetQuests();
    Trigger(QuestType::Login, 1);
}

void AllQuestController::NewWeek() {
    Weekly.ResetQuests();
}

void AllQuestController::WinBattle(ModeID modeID) {
    const ProgressData* data = Progress::data();
    if (!data)
        return;
    switch (modeID) {
    case ModeID::Story: Trigger(QuestType::PlayCampaign, 1); break;
    case ModeID::Tower:
        Trigger(QuestType::WinTower, 1);
        // A reach report carries the level itself rather than a step of one, and the quest keeps
        // the highest. A value below 1 is ignored by Trigger.
        Trigger(QuestType::ReachTowerWave, data->tower.lastLevelIndexCleared());
        break;
    case ModeID::Dungeon:
        Trigger(QuestType::PlayDungeon, 1);
        Trigger(QuestType::ReachDungeonStage, data->dungeon.GetDungeonMaxLevel());
        break;
    default: break;
    }
}

void AllQuestController::LoseBattle(ModeID modeID) {
    // Story and dungeon battles count as played whether won or lost. A lost tower battle reports
    // nothing.
    if (modeID == ModeID::Story)
        Trigger(QuestType::PlayCampaign, 1);
    else if (modeID == ModeID::Dungeon)
        Trigger(QuestType::PlayDungeon, 1);
}

void AllQuestController::TriggerHeroReachLevel() {
    ProgressData* data = Progress::data();
    if (!data || data->formation().teams().empty())
        return;
    // Teams at levels 12, 30 and 7 report 30. If all are at 0, Trigger drops the report.
    int level = 0;
    for (const auto& team : data->formation().teams())
        level = std::max(level, team.commanderLevel());
    Trigger(QuestType::HeroReachLevel, level);
}

// The display groups go with the quests they point at.
void AllQuestController::Clear() {
    for (CategoryQuestController* category : Categories()) {
        category->ShowQuest.showQuests.clear();
        category->Quests.clear();
    }
}

} // namespace ostrabay
