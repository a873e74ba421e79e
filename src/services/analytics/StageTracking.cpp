// The start and end of every battle, as analytics events and attribution milestones.
#include "battle/field/BattleInfo.h"
#include "engine/core/Enum.h"
#include "services/analytics/TrackingService.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "troops/stats/TeamStatV2.h"

#include <algorithm>
#include <charconv>

namespace ostrabay {
namespace {

// A dungeon battle gets its type appended after an underscore, so different dungeons stay apart in
// the reports. stage_start and the stage end both build a dungeon's name here, which keeps the two
// events matching.
std::string GameModeName(ModeID mode, DungeonType dungeonType) {
    std::string name = EnumName(mode);
    if (mode == ModeID::Dungeon)
        name += "_" + EnumName(dungeonType);
    return name;
}

// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    // The shortest form of a float, with sign and exponent, fits well within 32 characters, so the
    // error code of to_chars is not needed.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    return std::string(text, end);
}

// Packs difficulty and chapter into one number: chapter 3 at a difficulty of value 1 gives "1003",
// and at value 0 plain "3". The two can be told apart only while chapters stay below 1000.
std::string ChapterText(int chapter, LevelDifficulty difficulty) {
    return std::to_string(chapter + static_cast<int>(difficulty) * 1000);
}

// An empty slot is sent as the word "null", so the event keeps its four gear fields.
std::string GearSlotText(const ProgressTeam& team, int slot) {
    const std::shared_ptr<GearProgress> gear = team.GetGear(slot);
    return gear ? std::to_string(gear->IDSave()) : "null";
}

} // namespace

void TrackingService::stage_start(const BattleInfo& battleInfo) {
    // BattleInfo counts chapters and levels from 1, the events from 0: chapter 1, level 5 goes on
    // as 0 and 4.
    stage_start(battleInfo.Mode(), battleInfo.Difficulty(), battleInfo.thChapter() - 1, battleInfo.thLevel() - 1,
                battleInfo.dungeonType());
}

void TrackingService::stage_start(ModeID gameMode, LevelDifficulty difficulty, int chapterId, int stageId,
                                  DungeonType dungeonType) {
    ProgressData* data = Progress::data();
    if (!data)
        return;
    // A battle without a chapter or level number, 0 in BattleInfo, arrives here as -1 and is
    // reported as 0.
    const int chapter = std::max(0, chapterId);
    const int stage = std::max(0, stageId);
    const std::string battleId = data->analytic.GetBattleMode(gameMode, difficulty, chapter).GetBattleId();
    if (_firebase)
        _firebase->stage_start(GameModeName(gameMode, dungeonType), ChapterText(chapter, difficulty),
                               std::to_string(stage), battleId);
    // Raised before it is sent, so the first battle reports 1. The count moves even when no
    // service exists to receive it.
    const int totalPlay = ++data->analytic.totalPlay;
    if (_singular)
        _singular->TotalPlay(totalPlay);
    if (_appsflyer)
        _appsflyer->TotalPlay(totalPlay);
}

void TrackingService::battle_info(const BattleInfo& battleInfo) {
    ProgressData* data = Progress::data();
    if (!data || !_firebase)
        return;
    const std::string battleId = data->analytic.GetBattleMode(battleInfo).GetBattleId();
    Formation& formation = data->formation();
    // The loop walks its own copy of the ids, so nothing called in the body can disturb the
    // iteration.
    for (const int teamID : std::vector<int>(formation.RecentPlayTeams())) {
        const ProgressTeam* team = formation.GetTeam(teamID);
        if (!team)
            continue;
        // A team without stats is still reported, with "0" for both values.
        std::string attack = "0", health = "0";
        if (TeamStatV2* stat = team->StatV2()) {
            attack = FloatText(stat->CommanderV2()[StatID::Attack]);
            health = FloatText(stat->CommanderV2()[StatID::Health]);
        }
        _firebase->battle_info(battleId, EnumName(team->commanderID()), attack, health,
                               std::to_string(team->commanderLevel()), GearSlotText(*team, 0), GearSlotText(*team, 1),
                               GearSlotText(*team, 2), GearSlotText(*team, 3));
    }
}

// Must run before the result is written to the progress, because the analytics half judges a first
// win by what the record says at that moment.
void TrackingService::TrackingStageEnd(const BattleInfo& battleInfo, bool isWin, bool isRevived) {
    TrackingStageFireBase(battleInfo, isWin ? "1" : "0", isRevived);
    const int chapter = battleInfo.thChapter() - 1, level = battleInfo.thLevel() - 1;
    const int difficulty = static_cast<int>(battleInfo.Difficulty());
    // The win milestone needs no progress record and so comes before the check for one; the totals
    // below depend on it.
    if (isWin) {
        if (_singular)
            _singular->CompleteCampaign(chapter, level, difficulty);
        if (_appsflyer)
            _appsflyer->CompleteCampaign(chapter, level, difficulty);
    }
    ProgressData* data = Progress::data();
    if (!data)
        return;
    // Only the counter of this result moves, and its new value is sent: a third loss gives 3 with
    // `isWin` false.
    const int total = isWin ? ++data->analytic.totalWin : ++data->analytic.totalLose;
    if (_singular)
        _singular->TotalResult(total, isWin);
    if (_appsflyer)
        _appsflyer->TotalResult(total, isWin);
}

void TrackingService::TrackingStageFireBase(const BattleInfo& battleInfo, const std::string& result, bool isRevived) {
    ProgressData* data = Progress::data();
    if (!data || !_firebase)
        return;
    const int chapter = std::max(0, battleInfo.thChapter() - 1);
    const int level = std::max(0, battleInfo.thLevel() - 1);
    const std::string battleId = data->analytic.GetBattleMode(battleInfo).GetBattleId();
    // Only "1" counts as a win, so leaving from the pause window, "2", can never be reported as a
    // first win.
    const bool won = result == "1";
    std::string gameMode = EnumName(battleInfo.Mode());
    int loseNumber = 0;
    // The modes without a case below keep these defaults: no losses, and every win counts as the
    // first.
    bool firstTime = won;
    switch (battleInfo.Mode()) {
    case ModeID::Onboard:
    case ModeID::Story: {
        IslandProgress& island = data->map().GetCampaignProgress(chapter).GetIsland(level);
        loseNumber = island.LoseCount();
        // The difficulty record is asked for only after a win, since `&&` stops early; a lost
        // battle therefore does not create one.
        firstTime = won && !island.GetOrCreateDificultyProgress(battleInfo.Difficulty()).isWin;
        break;
    }
    case ModeID::Tower:
        loseNumber = data->tower.loseCount;
        // The win is new only on the level right after the ones passed: with index 4, winning
        // level 5 is a first win and replaying level 3 is not. Once the index has moved on, the
        // same test would fail.
        firstTime = won && battleInfo.thLevel() == data->tower.CurrentLevelIndex() + 1;
        break;
    case ModeID::Dungeon: {
        const DungeonUserData& dungeon = data->dungeon.GetDungeonData(battleInfo.dungeonType());
        gameMode = GameModeName(ModeID::Dungeon, battleInfo.dungeonType());
        loseNumber = dungeon.loseCount;
        // The same rule as for the tower, kept separately for each dungeon type.
        firstTime = won && battleInfo.thLevel() == dungeon.CurrentLevelIndex() + 1;
        break;
    }
    default: break;
    }
    _firebase->stage_end(gameMode, ChapterText(chapter, battleInfo.Difficulty()), std::to_string(level), battleId,
                         result, isRevived ? "1" : "0", firstTime ? "1" : "0", std::to_string(loseNumber));
}

} // namespace ostrabay
