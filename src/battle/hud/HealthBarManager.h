// Keeps the battle's floating health bars: a pool of troop bars made from one template, and one bar for each house.
// Bars are placed in the canvas units of the holder, from its bottom-left corner, after the battle camera. Over a
// crowd the bars would pile into one smear, so each frame the manager gives room to a few: bosses and commanders
// first, then the bars that already had room, then the freshest; a bar that would overlap one given room fades out
// until it has room again, and at most MostShownBars show at once. A boss's or a commander's bar always shows: where
// another is in its way it is lifted above it, by up to MostLifts bars' heights.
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
    static constexpr int MostShownBars = 24;
    static constexpr int MostLifts = 3;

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
    void OnLateUpdate() override;

private:
    void GiveRoom();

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
