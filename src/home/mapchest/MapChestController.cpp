/*
 * Reckons which chests of a chapter can be opened and pays them out, with stars and claims read
 * through the chapter and rewards taken from the config. Init must run first, as the chapter and
 * config pointers are null until then.
 */
#include "home/mapchest/MapChestController.h"

#include "data/campaign/CampaignConfig.h"
#include "data/config/GameConfig.h"
#include "home/campaign/CampaignChapterController.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/wallet/Wallet.h"

namespace ostrabay {

void MapChestController::Init(CampaignChapterController& chapterController, const GameConfig& config) {
    _chapter = &chapterController;
    // Keeps a pointer to the config's chest entry, so the config must outlive this object.
    _config = &config.Campaign().GetMapChest(chapterController.ChapterId());
    _maxStar = chapterController.MaxLevel() * ChestCount;
}

int MapChestController::ChapterId() const {
    return _chapter->ChapterId();
}
CampaignProgress& MapChestController::UserData() const {
    return _chapter->UserData();
}

int MapChestController::CountStar(LevelDifficulty difficulty) const {
    return _chapter->CountStar(difficulty);
}

int MapChestController::StarsFor(int index) const {
    // With 10 levels the chests ask for 10, 20 and 30 stars, the last equal to _maxStar.
    return _chapter->MaxLevel() * (index + 1);
}

bool MapChestController::IsClaimed(LevelDifficulty difficulty, int index) const {
    // The index must lie in 0 to 2; CanClaim tests that before calling.
    return UserData().GetMapChest(difficulty).ClaimedMapChest()[index];
}

bool MapChestController::CanClaim(LevelDifficulty difficulty, int index) const {
    // In a chapter without levels every chest would ask for 0 stars and so open at once.
    if (index < 0 || index >= ChestCount || _chapter->MaxLevel() == 0)
        return false;
    return CountStar(difficulty) >= StarsFor(index) && !IsClaimed(difficulty, index);
}

bool MapChestController::ClaimChestMap(LevelDifficulty difficulty, int index) {
    if (!CanClaim(difficulty, index))
        return false;
    // Marked before paying, so a second claim raised during the payment fails CanClaim.
    UserData().GetMapChest(difficulty).ClaimedMapChest()[index] = true;
    if (const MapChestDifficultyConfig* chests = _config->FindDifficulty(difficulty);
        chests && index < static_cast<int>(chests->rewards.size()))
        GameUtils::EarnData(chests->rewards[index], "map_chest", true);
    Progress::OnDataChanged();
    return true;
}

bool MapChestController::CanShowNotiMapChest(LevelDifficulty difficulty) const {
    for (int index = 0; index < ChestCount; ++index)
        if (CanClaim(difficulty, index))
            return true;
    return false;
}

} // namespace ostrabay
