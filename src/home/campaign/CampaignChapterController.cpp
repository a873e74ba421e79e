/*
 * Builds the level models of one chapter and answers lookups and totals from them. Init has to run
 * first, as it sets the config pointer that Config dereferences and the level count that bounds
 * every loop. All difficulties share one map, and the other methods reach it through GetLevel.
 */
#include "home/campaign/CampaignChapterController.h"

#include "data/campaign/CampaignConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"
#include "state/progress/MapProgress.h"

namespace ostrabay {

void CampaignChapterController::Init(int chapterId, const GameConfig& config) {
    _chapterId = chapterId;
    UserData(); // The save holds the chapter's record from the model's making on.
    CampaignChapterConfig& chapter = config.Campaign().GetChapter(chapterId);
    _config = &chapter;
    _maxLevel = static_cast<int>(_config->easyLevel.size());
    for (const LevelDifficulty difficulty : {LevelDifficulty::Easy, LevelDifficulty::Normal, LevelDifficulty::Hard})
        for (int level = 0; level < _maxLevel; ++level) {
            // try_emplace leaves an existing entry alone, so a repeated Init neither replaces nor
            // reinitialises a level. Initialize runs on the stored object, whose address in a
            // std::map stays fixed.
            auto [at, added] =
                _levels.try_emplace(GetKey(difficulty, level), CampaignLevelController(chapterId, difficulty, level));
            if (added)
                at->second.Initialize(chapter, config.Levels());
        }
    // Comes last because the chests receive this chapter, which by now has its config and levels.
    _mapChest.Init(*this, config);
}

CampaignProgress& CampaignChapterController::UserData() const {
    return CampaignLevelController::Records(_chapterId);
}

std::string CampaignChapterController::ChapterName() const {
    return Shared<Localization>().Translate(Format("ui/chapter_{0}_name", _chapterId));
}

CampaignLevelController* CampaignChapterController::GetLevel(LevelDifficulty difficulty, int level) {
    // Without this check, index 100 would give the same key as index 0 of the next difficulty and
    // return the wrong level.
    if (level < 0 || level >= _maxLevel)
        return nullptr;
    const auto at = _levels.find(GetKey(difficulty, level));
    return at == _levels.end() ? nullptr : &at->second;
}

int CampaignChapterController::CountStar(LevelDifficulty difficulty) {
    int stars = 0;
    for (int level = 0; level < _maxLevel; ++level)
        if (CampaignLevelController* model = GetLevel(difficulty, level))
            stars += model->UserData().GetOrCreateDificultyProgress(difficulty).CountStar();
    return stars;
}

// Searches from the top, so gaps do not matter: with levels 0 and 4 passed it gives 4. A result of
// 0 can mean either that level 0 is passed or that none is.
int CampaignChapterController::GetLevelPassMax(LevelDifficulty difficulty) {
    for (int level = _maxLevel - 1; level >= 0; --level)
        if (CampaignLevelController* model = GetLevel(difficulty, level); model && model->IsPass(difficulty))
            return level;
    return 0;
}

} // namespace ostrabay
