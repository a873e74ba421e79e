// The draws of one gacha type: gear from the key chests, commanders and their rewards from the summon scrolls. It
// keeps the type's prices, free-draw timer and pity track, and the gacha level that all types share; everything
// lasting is in the save's gacha record. Draws grant through the wallet, which shows the reward popup.
#pragma once

#include "data/ids/GachaType.h"
#include "data/items/BaseItem.h"
#include "data/items/RewardConfig.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

struct GachaConfig;
struct GachaHeroRarityLevelConfig;
struct GachaProgress;
struct GachaUserData;
struct LevelGachaConfig;
struct PitySystemConfig;

// What the chest window shows: the type and the items of its last key draw.
struct OpenChestWindowData {
    GachaType gachaType{};
    std::vector<BaseItem> rewards;
};

class GachaController {
public:
    // The prepared results kept in the save.
    static constexpr int SavedDraws = 20;

    void Init(GachaType gachaType);

    // One draw's bookkeeping; its items, not granted.
    std::vector<BaseItem> GetGacha();
    // One fresh roll of a type.
    ListBaseItem GetGachaConfig(GachaType gachaType);
    std::vector<ListBaseItem> GetGachaFromSave(int count);
    void RemoveGachaFromSave(int count);
    void ResetGachaFromSave();
    void CheckAndAddSaveGacha();
    void AddExp();

    // Of the current level, clamped to the last; null without levels.
    const LevelGachaConfig* GetLevelGachaConfig() const;
    const GachaHeroRarityLevelConfig* GetRarityLevelConfig() const;
    const GachaHeroRarityLevelConfig* GetRarityLevelConfig(int level) const;
    // The next milestone; null without a pity group.
    const PitySystemConfig* GetPitySystemConfig() const;
    // Claims up to `count` reached milestones in one grant.
    void ClaimPitySystem(const std::function<void()>& onRefresh, int count);
    std::vector<BaseItem> GetRewardLastPitySystem(int count) const;

    // Every draw keeps what it granted in `openChestWindowData`, for the chest window to reveal; a draw that the
    // chest window reveals is granted without the reward popup. Each tells whether it drew.
    bool CanGachaFree(bool canShowNoti) const;
    void GachaFree(bool showPopup = true);
    bool CanGachaKey() const;
    bool CanGachaKeyX10() const;
    bool CanGachaGem() const;
    bool IsLimitGachaGem(int countGacha) const;
    bool CanGachaGemx10() const;
    bool GachaGem(bool showPopup = true);
    bool GachaGemx10(bool showPopup = true);
    bool GachaKey(int amount, bool showPopup = true);
    bool GachaKeyx10(bool showPopup = true);
    bool CanShowNoti() const;
    std::string GetLimit() const;
    void TriggerQuest(int count);

    GachaType gachaType() const { return _gachaType; }
    GachaConfig& Config() const;
    GachaProgress& UserData() const;
    GachaUserData& UserSaveData() const;
    int KeysHeld() const;

    OpenChestWindowData openChestWindowData;
    BaseItem KeySpent;
    BaseItem KeySpentx10;
    BaseItem GemSpent;
    BaseItem GemSpentx10;

private:
    // The rolls of a hero type and the forced results of the counted draws.
    std::vector<BaseItem> DrawHero(std::vector<BaseItem> roll);
    std::vector<BaseItem> DrawTimes(int times);
    // Grants a draw's items, keeps them for the chest window and tells the screens.
    void Grant(const std::vector<BaseItem>& items, int count, bool showPopup);
    std::int64_t* FreeTime() const;
    std::int64_t FreePeriod() const;

    GachaType _gachaType{};
    std::string _source;
    std::string _sourcePitySystem;
};

} // namespace ostrabay
