// The level pass of a hero event: its exp is the event commander's level, each level has a free reward and a premium
// reward, and each premium reward is bought on its own, one package per level.
#pragma once

#include "data/ids/BattlePassType.h"
#include "data/ids/IAPPackageID.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace ostrabay {

struct IAPPassConfig;
struct IAPPassLevelConfig;
struct IAPPassUserData;

class IAPPassController {
public:
    explicit IAPPassController(IAPPassType iapPassType);

    void SetExp(int exp);
    void AddExp(int exp);
    bool IsActiveLevel(int level) const;
    int GetCurrentLevel() const;
    bool CanClaimLevel(int level) const;
    bool CanClaimAll() const;
    bool CanShowNoti() const { return CanClaimAll(); }
    void ClaimAll(const std::function<void()>& onRefresh);
    // Marks the premium reward of the level that the package sells as bought and claimed; that level, or null when no
    // level sells the package.
    const IAPPassLevelConfig* BuyIAPComplete(IAPPackageID iapID);
    // The first level that sells the package; (0, null) when none does.
    std::pair<int, const IAPPassLevelConfig*> GetLevelConfig(IAPPackageID iapPackageID) const;
    float GetFillAmount(int level) const;
    int LevelCount() const { return static_cast<int>(_configPoints.size()); }

    IAPPassType iapPassType() const { return _type; }
    IAPPassConfig& Config() const;
    IAPPassUserData& UserData() const;

private:
    // The level configs in dictionary order.
    std::vector<const IAPPassLevelConfig*> Levels() const;

    IAPPassType _type;
    std::string _source;
    std::vector<int> _configPoints;
};

} // namespace ostrabay
