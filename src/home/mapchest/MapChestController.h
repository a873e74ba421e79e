// The three star chests of one chapter at each difficulty, which open at a third, two thirds and all of its stars.
#pragma once

#include "data/ids/ModeID.h"
#include "engine/core/Ref.h"

namespace ostrabay {

class CampaignChapterController;
class CampaignProgress;
class GameConfig;
struct MapChestConfig;

class MapChestController {
public:
    static constexpr int ChestCount = 3;

    // The chapter owns the model.
    void Init(CampaignChapterController& chapterController, const GameConfig& config);

    int ChapterId() const;
    CampaignProgress& UserData() const;
    const MapChestConfig& Config() const { return *_config; }
    int MaxStar() const { return _maxStar; }

    int CountStar(LevelDifficulty difficulty) const;
    // The stars that chest `index` asks for.
    int StarsFor(int index) const;
    bool IsClaimed(LevelDifficulty difficulty, int index) const;
    bool CanClaim(LevelDifficulty difficulty, int index) const;
    // Marks the chest, pays its reward with a popup and saves; false, paying nothing, for a chest not claimable.
    bool ClaimChestMap(LevelDifficulty difficulty, int index);
    bool CanShowNotiMapChest(LevelDifficulty difficulty) const;

private:
    Owner<CampaignChapterController> _chapter = nullptr;
    const MapChestConfig* _config = nullptr;
    int _maxStar = 0;
};

} // namespace ostrabay
