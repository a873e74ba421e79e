// The level track of a levelled pass: the main battle pass, the stamina event's and the hero events'. Each level has
// one reward on the free track and one on each premium track; exp comes from pass-point rewards, from energy spent
// during the stamina event and from levels bought with gems.
#pragma once

#include "data/ids/BattlePassType.h"

#include <functional>
#include <string>
#include <vector>

namespace ostrabay {

struct BaseBattlePassConfig;
struct BattlePassUserData;
struct LevelBattlePassConfig;

class GamePassController {
public:
    void SetData(BattlePassType battlePassType);
    void CheckOverMaxLevel();
    // Several levels may be gained at once; the last level stays the last.
    void AddExp(int exp);
    // Offers the rest of the current level for as many gems.
    void BuyLevel(const std::function<void()>& onRefresh);
    void OnBuyItem();
    void OnClickButtonPremium1(const std::function<void()>& onRefresh);
    void OnClickButtonPremium2(const std::function<void()>& onRefresh);
    bool CanClaimLevel(int level) const;
    bool CanClaimAll() const;
    // Every claimable reward of every reached level, in one grant.
    void ClaimAll(const std::function<void()>& onRefresh);
    float GetFillAmount(int level) const;
    float GetFillAmount() const;
    std::string GetProcess() const;
    int LevelCount() const;

    BattlePassType battlePassType() const { return _type; }
    // Null for a pass without a level config.
    BaseBattlePassConfig* Config() const;
    BattlePassUserData& UserData() const;

private:
    int Need(int level) const;

    BattlePassType _type{};
    std::string _source;
    std::string _sourceBuyExp;
    std::vector<int> _configPoints;
};

} // namespace ostrabay
