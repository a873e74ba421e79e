/*
 * Loads the battle tables and answers questions about any level or the battle in hand. Prepare
 * runs first, as the getters read the tables that RuntimeInit parses. The battle in hand comes
 * through the callbacks of the shared CurrentBattle, and its mode decides which table supplies the
 * wave plan. Chapters and levels count from 1 here, so lookups into lists subtract 1. Missing data
 * comes back as an empty optional, null, zero or an empty string, which callers have to check.
 */
#include "data/levels/LevelsConfig.h"

#include "data/Lookup.h"
#include "data/battle/IslandsOutsideConfig.h"
#include "data/config/ConfigMember.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"

namespace ostrabay {

REGISTER_CONFIG_STEP(LevelsConfig, "Levels", Levels, Prepare);

void LevelsConfig::Prepare(const GameConfig& config) {
    // Only the address is kept, so the config must outlive this object.
    _islandsOutsideConfig = &config.Get<IslandsOutsideConfig>();
    RuntimeInit();
}

void LevelsConfig::RuntimeInit() {
    // Chapters are appended below, so without this clear a second run would leave the old tables
    // in front and chapter numbers would still reach them.
    _chaptersCSV.clear();
    for (const TextAsset& asset : _chaptersTextAssets)
        _chaptersCSV.emplace_back().ApplyCSV(asset);
    _onboardCSV.ApplyCSV(_onboardTextAssets);
    _towerCSV.ApplyCSV(_towerTextAsset);
    _dungeonCSV.ApplyCSV(_dungeonTextAsset);
}

std::vector<BoatPathConfig> LevelsConfig::CurrentPaths() const {
    // An unset callback and a null result both end as an empty lane list, which the wave builders
    // report as a setup error.
    const BoatPathsConfig* paths =
        Shared<LevelsConfig::CurrentBattle>().boatPaths ? Shared<LevelsConfig::CurrentBattle>().boatPaths() : nullptr;
    return paths ? paths->Paths() : std::vector<BoatPathConfig>();
}

const ChapterCSV* LevelsConfig::Chapter(int thChapter) const {
    // Chapter 1 is entry 0; the list follows the order of _chaptersTextAssets.
    const ChapterCSV* chapter = Lookup::At(_chaptersCSV, thChapter - 1);
    if (!chapter)
        Log::Error("LevelsConfig | there is no chapter {0}", thChapter);
    return chapter;
}

std::optional<WavesConfigV2> LevelsConfig::GetCurrentBattleWavesConfig() const {
    const std::optional<BattleDescriptor> info =
        Shared<LevelsConfig::CurrentBattle>().info ? Shared<LevelsConfig::CurrentBattle>().info() : std::nullopt;
    if (!info) {
        Log::Error("LevelsConfig | GetCurrentBattleWavesConfig: there is no battle");
        return std::nullopt;
    }
    // Onboarding and campaign read chapter tables, tower and dungeon draw from pools, and the
    // roguelike plan comes ready-made from its callback.
    switch (info->mode) {
    case ModeID::Onboard:
    case ModeID::Story: {
        // This asks the info callback a second time, so it must describe the same battle on both
        // calls for chapter and level to match.
        const ChapterCSV* chapter = GetCurrentChapterCSV();
        return chapter ? chapter->GetWavesConfig(info->thLevel, info->difficulty, CurrentPaths()) : std::nullopt;
    }
    // The pool tables take an index from 0 and add the 1 back themselves: level 25 goes in as 24
    // and is again treated as 25, a boss level.
    case ModeID::Tower: return _towerCSV.GetWavesConfig(info->thLevel - 1, CurrentPaths());
    case ModeID::Dungeon: return _dungeonCSV.GetWavesConfig(info->thLevel - 1, CurrentPaths());
    case ModeID::Roguelike:
        return Shared<LevelsConfig::CurrentBattle>().roguelikeWaves
                   ? Shared<LevelsConfig::CurrentBattle>().roguelikeWaves()
                   : std::nullopt;
    }
    return std::nullopt;
}

std::optional<WavesConfigV2> LevelsConfig::GetStoryWavesConfig(int thChapter, int thLevel,
                                                               LevelDifficulty difficulty) const {
    const ChapterCSV* chapter = Chapter(thChapter);
    // The rows are those of the requested level, but the lanes come from the island of the battle
    // in hand. Without such an island the result is empty.
    return chapter ? chapter->GetWavesConfig(thLevel, difficulty, CurrentPaths()) : std::nullopt;
}

const ChapterCSV* LevelsConfig::GetCurrentChapterCSV() const {
    const std::optional<BattleDescriptor> info =
        Shared<LevelsConfig::CurrentBattle>().info ? Shared<LevelsConfig::CurrentBattle>().info() : std::nullopt;
    return info ? GetChapterCSV(info->mode, info->thChapter) : nullptr;
}

const ChapterCSV* LevelsConfig::GetChapterCSV(ModeID mode, int chapterId) const {
    // Onboarding has a single table, so chapterId is ignored for it.
    if (mode == ModeID::Onboard)
        return &_onboardCSV;
    return mode == ModeID::Story ? Chapter(chapterId) : nullptr;
}

float LevelsConfig::GetCurrentBattleAllowPlayTime() const {
    const std::optional<BattleDescriptor> info =
        Shared<LevelsConfig::CurrentBattle>().info ? Shared<LevelsConfig::CurrentBattle>().info() : std::nullopt;
    // Onboarding stops here too, although it has a chapter table, so its rows' time limits are not
    // read.
    if (!info || info->mode != ModeID::Story)
        return 0;
    const ChapterCSV* chapter = GetCurrentChapterCSV();
    return chapter ? chapter->GetAllowPlayTime(info->thLevel, info->difficulty) : 0;
}

float LevelsConfig::GetBattleAllowPlayTime(int chapterId, LevelDifficulty difficulty, int level) const {
    const ChapterCSV* chapter = GetChapterCSV(ModeID::Story, chapterId);
    return chapter ? chapter->GetAllowPlayTime(level, difficulty) : 0;
}

std::set<AttackerID> LevelsConfig::GetAllAttackerIDs(int thChapter, int thLevel, LevelDifficulty difficulty) const {
    // The set drops repeats, so an attacker on several boats appears once. An unknown chapter or a
    // level without rows gives an empty set.
    std::set<AttackerID> kinds;
    if (const ChapterCSV* chapter = Chapter(thChapter))
        for (const ChapterRowCSV* row : chapter->GetLevelRows(thLevel, difficulty))
            kinds.insert(row->attackerID);
    return kinds;
}

std::string LevelsConfig::GetIslandAR(int thChapter, int thLevel) const {
    const ChapterARs* chapter = Lookup::At(_chapterIslandARs, thChapter - 1);
    // The level is looked up only once the chapter is found; either miss leads to the same message
    // below.
    const std::string* island = chapter ? Lookup::At(chapter->_islandARs, thLevel - 1) : nullptr;
    if (island)
        return *island;
    Log::Error("GetIslandAR thChapter {0} thLevel {1}", thChapter, thLevel);
    return {};
}

std::string LevelsConfig::GetIslandName(const std::string& islandAR) const {
    // The pointer is null until Prepare has run, and every name is empty until then.
    return _islandsOutsideConfig ? _islandsOutsideConfig->GetIslandName(islandAR) : std::string();
}

int LevelsConfig::GetLevelsCount(int thChapter) const {
    const ChapterARs* chapter = Lookup::At(_chapterIslandARs, thChapter - 1);
    // The count comes from the island list, not from the chapter's table, and an unknown chapter
    // gives 0 without a message.
    return chapter ? static_cast<int>(chapter->_islandARs.size()) : 0;
}

std::string LevelsConfig::DungeonIslandAR(DungeonType dungeonType) const {
    // The enum's declared position picks the entry, so reordering DungeonType or the list changes
    // which island a dungeon gets.
    if (const std::string* island = Lookup::At(_dungeonIslandARs, EnumIndex(dungeonType)))
        return *island;
    Log::Error("LevelsConfig | DungeonIslandAR has no island for {0}", dungeonType);
    return {};
}

std::string LevelsConfig::RoguelikeIslandAR(int thFloor) const {
    // This also keeps the remainder below from dividing by zero.
    if (_roguelikeIslandARs.empty()) {
        Log::Error("LevelsConfig | RoguelikeIslandAR: there is no roguelike island");
        return {};
    }
    const int count = static_cast<int>(_roguelikeIslandARs.size());
    // With 4 islands, floor 4 gives index 3 and floor 5 returns to 0. Adding count before the
    // second remainder keeps the index from going negative: floor 0 gives -1, then 3.
    return _roguelikeIslandARs[((thFloor - 1) % count + count) % count];
}

} // namespace ostrabay
