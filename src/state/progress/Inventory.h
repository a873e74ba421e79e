// The wallet's store: every currency and item counter, commander cards, blueprints, the gears in the bag and energy.
#pragma once

#include "commanders/gear/GearProgress.h"
#include "data/ids/CommanderID.h"
#include "data/ids/GearClassID.h"
#include "data/ids/RewardID.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"
#include "state/progress/UserData.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <unordered_set>
#include <vector>

namespace ostrabay {

struct BaseItem;

// The counters of one reward kind, by item id.
struct InventoryUserData {
    RewardID rewardId{};
    std::deque<ValueUserData> datas;

    InventoryUserData() = default;
    explicit InventoryUserData(RewardID rewardId) : rewardId(rewardId) {}

    ValueUserData& GetItems(int id) { return UserDataLookup::Get(datas, &ValueUserData::id, id); }

    FIELDS(InventoryUserData, rewardId, datas)
};

using GearClassInt = OrderedMap<GearClassID, int>;
using CommanderInt = OrderedMap<CommanderID, int>;
using GearList = std::deque<std::shared_ptr<GearProgress>>;

class Inventory {
public:
    // Fills the tables for every enumeration value; the first gear of a new save gets save id 2.
    void RuntimeSetup();

    // Cards, blueprints and energy from their own places, everything else from its counter.
    int GetQuantity(RewardID rewardID, int id, int value = 0);
    int GetQuantity(const BaseItem& item);
    int GetGearSlotBlueprint(GearClassID id) const;
    int GetCommanderCard(CommanderID id) const;
    InventoryUserData& GetInventoryUserData(RewardID rewardId);
    // Sets the counter to 0; no save.
    void ResetItem(RewardID rewardID, int id, int value = 0);

    // Each of these saves, or logs and changes nothing.
    void OnEarnCommanderCard(CommanderID id, int amount);
    void OnSpentCommanderCard(CommanderID id, int amount);
    void OnEarnGearSlotBlueprint(GearClassID id, int amount);
    void OnSpentGearSlotBlueprint(GearClassID id, int amount);

    // Gives the gear the next save id and bags it; false, logged, for a gear id that the table lacks.
    bool OnEarn(const std::shared_ptr<GearProgress>& gear);
    void OnMergeSuccess(const std::unordered_set<std::shared_ptr<GearProgress>>& inputGears,
                        const std::shared_ptr<GearProgress>& outputGear);
    void OnUnmergeSuccess(const std::shared_ptr<GearProgress>& inputGear,
                          const std::vector<std::shared_ptr<GearProgress>>& outputGears);
    void OnEquipGear(const std::shared_ptr<GearProgress>& gear);
    void OnUnEquipGear(const std::shared_ptr<GearProgress>& gear);

    // While the stamp differs, the gear screens set every gear's sub affects up once.
    bool CanResetData() const;
    void ResetData();

    const GearList& Gears() const { return _gears; }
    bool FirstRewardRevive() const { return firstRewardRevive; }
    void SetFirstRewardRevive(bool value) { firstRewardRevive = value; }
    int Energy() const { return energy; }
    void SetEnergy(int value) { energy = value; }
    std::int64_t TimeColdownEnergy() const { return timeColdownEnergy; }
    void SetTimeColdownEnergy(std::int64_t value) { timeColdownEnergy = value; }
    std::int64_t LimitBuyEnergyByAds() const { return limitBuyEnergyByAds; }
    void SetLimitBuyEnergyByAds(std::int64_t value) { limitBuyEnergyByAds = value; }
    std::int64_t LimitBuyEnergyByGem() const { return limitBuyEnergyByGem; }
    void SetLimitBuyEnergyByGem(std::int64_t value) { limitBuyEnergyByGem = value; }
    int IdGear() const { return idGear; }

    // Energy has no upper bound here but the int's own, which a mended save may hold.
    void AddEnergy(int amount) {
        energy = static_cast<int>(std::clamp<std::int64_t>(
            std::int64_t{energy} + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

private:
    void AddGear(const std::shared_ptr<GearProgress>& gear);
    void RemoveGear(const std::shared_ptr<GearProgress>& gear);

    GearClassInt _gearSlotBlueprints;
    CommanderInt _commanderCards;
    GearList _gears;
    int idGear = 0; // The last save id given; the next gear gets one more.
    std::deque<InventoryUserData> _inventoryUserDatas;
    int energy = 0;
    std::int64_t timeColdownEnergy = 0; // Seconds.
    std::int64_t limitBuyEnergyByAds = 0;
    std::int64_t limitBuyEnergyByGem = 0;
    bool firstRewardRevive = false;
    int resetData = 0;

    FIELDS(Inventory, _gearSlotBlueprints, _commanderCards, _gears, WITHIN(idGear, 0, NoLimit), _inventoryUserDatas,
           WITHIN(energy, 0, NoLimit), WITHIN(timeColdownEnergy, 0, NoLimit), WITHIN(limitBuyEnergyByAds, 0, NoLimit),
           WITHIN(limitBuyEnergyByGem, 0, NoLimit), firstRewardRevive, WITHIN(resetData, 0, NoLimit))
};

} // namespace ostrabay
