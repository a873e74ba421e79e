// Keeps the battle's floating health bars: a pool of troop bars made from one template, and one bar for each house.
// Bars are placed in the canvas units of the holder, from its bottom-left corner, after the battle camera.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace ostrabay {

class HealthBar;
class House;
class HouseHealthBar;
class Node;
class Troop;

class HealthBarManager : public Component {
public:
    void PrepareBattle();
    void SetupHealthBarForTroop(Troop& troop, float troopHeight);
    HouseHealthBar* SetupHealthBarForHouse(House& house, Vec3 topPoint);
    HealthBar& GetHealthBarFromPool();
    void PoolHealthBar(HealthBar& bar);

    // Where a world point shows in the holders' canvas units; none without a battle camera or behind it.
    std::optional<Vec2> ToHolder(Vec3 world) const;

    const std::vector<Ref<HealthBar>>& activeBars() const { return _activeHealthBars; }
    size_t pooledCount() const { return _pools.size(); }

protected:
    void OnCreate() override;

private:
    Ref<HealthBar> _healthBarSample;
    Ref<Node> _healthBarHolder;
    Ref<HouseHealthBar> _houseHealthBarSample;
    Ref<Node> _houseHealthBarHolder;

    std::vector<Ref<HealthBar>> _activeHealthBars;
    std::vector<Ref<HealthBar>> _pools;
    std::vector<Ref<HouseHealthBar>> _houseBars;

    FIELDS(HealthBarManager, _healthBarSample, _healthBarHolder, _houseHealthBarSample, _houseHealthBarHolder)
};

} // namespace ostrabay
