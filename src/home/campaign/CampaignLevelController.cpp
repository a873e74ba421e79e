/*
 * Joins one level's config with its island record in the save, and works out in advance what
 * attacks it. Initialize must run before Config or CheckAndClaimReward, which dereference the
 * config pointer it sets. The island record is looked up at each use, so a replaced save is picked
 * up, while the config and levels are borrowed and must outlive the object.
 */
#include "home/campaign/CampaignLevelController.h"

#include "data/campaign/CampaignConfig.h"
#include "data/campaign/ChapterRequipment.h"
#include "data/ids/AtlasType.h"
#include "data/levels/LevelsConfig.h"
#include "data/troops/Classify.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"

namespace ostrabay {

CampaignLevelController::CampaignLevelController(int chapter, LevelDifficulty difficulty, int level)
    : _chapter(chapter), _difficulty(difficulty), _level(level) {}

CampaignProgress& CampaignLevelController::Records(int chapter) {
    ProgressData* data = Progress::data();
    if (!data)
        throw std::logic_error("the campaign needs the progress");
    return data->map().GetCampaignProgress(chapter);
}

IslandProgress& CampaignLevelController::UserData() const {
    return Records(_chapter).GetIsland(_level);
}

void CampaignLevelController::Initialize(CampaignChapterConfig& chapterConfig, const LevelsConfig& levels) {
    _config = &chapterConfig.GetLevel(_difficulty, _level);
    UserData(); // The save holds the island's record from the model's making on.
    _levels = &levels;
    const int thChapter = _chapter + 1;
    const int thLevel = _level + 1;
    // A level without an island has no waves to read either; one with an island and no waves is logged.
    if (thLevel <= levels.GetLevelsCount(thChapter)) {
        // The set gives each attacker kind once and in sorted order, however many waves it appears
        // in.
        const std::set<AttackerID> kinds = levels.GetAllAttackerIDs(thChapter, thLevel, _difficulty);
        _attackerIDs.assign(kinds.begin(), kinds.end());
        _levelId = levels.GetIslandName(levels.GetIslandAR(thChapter, thLevel));
    }
    // Elite is tested first, so a kind that is both counts as elite only. The loop ends once both
    // flags are set, as later kinds cannot change them.
    for (const AttackerID kind : _attackerIDs) {
        if (Classify::NVIsElite(kind))
            _hasElite = true;
        else if (Classify::NVIsBoss(kind))
            _hasBoss = true;
        if (_hasElite && _hasBoss)
            break;
    }
}

Sprite CampaignLevelController::GetIcon() const {
    // The atlas is the folder of that name, and a sprite is loaded once however it is asked for.
    return _levelId.empty() ? Sprite() : Sprite::Find(EnumName(AtlasType::AtlasCampaign) + "/" + _levelId);
}

std::optional<WavesConfigV2> CampaignLevelController::WavesConfig() const {
    return _levels ? _levels->GetStoryWavesConfig(_chapter + 1, _level + 1, _difficulty) : std::nullopt;
}

bool CampaignLevelController::IsPass(LevelDifficulty difficulty) const {
    return UserData().IsPassed() && UserData().Difficulty() >= difficulty;
}

void CampaignLevelController::OnBattleEnd(bool isWin) {
    UserData().OnBattleEnd(isWin, _difficulty);
}

// Claims are stored by position in rewardRequipment, so reordering that list would attach saved
// claims to different chests. Each chest is marked as it is collected, which makes a second call
// return an empty list.
std::vector<BaseItem> CampaignLevelController::CheckAndClaimReward(LevelDifficulty difficulty) {
    IslandDificultyProgress& record = UserData().GetOrCreateDificultyProgress(difficulty);
    const std::vector<BaseItem>& rewards = _config->rewardRequipment;
    std::vector<BaseItem> claimed;
    for (int index = 0; index < static_cast<int>(rewards.size()); ++index)
        if (record.CanClaim(index) && !record.IsClaimed(index)) {
            claimed.push_back(rewards[index]);
            record.Claim(index);
        }
    if (claimed.empty())
        return claimed;
    // Merging happens only after the claims are marked, because merged items no longer match the
    // chest indexes.
    claimed = GameUtils::CombineBaseItem(claimed);
    GameUtils::EarnData(claimed, "campaing_star", false);
    return claimed;
}

bool CampaignLevelController::IsUnlockSame(const ChapterRequipment& requipment) const {
    return requipment.IsUnlockSame(_chapter, _level, _difficulty);
}

} // namespace ostrabay
