// The view-model of one saved gear: its row, its item form, who wears it, its slot level, the values the windows
// show, and the enhance, equip, unequip, downgrade and merge-partner rules.
#pragma once

#include "data/Constant.h"
#include "data/gear/Rarity.h"
#include "data/ids/GearClassID.h"
#include "data/items/BaseItem.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

class GearProgress;
class ProgressTeam;
struct GearItemRowCSV;
struct GearSameSetBonusRowCSV;
struct GearsMergeUnitConfig;
class GearController;

class GearItemController : public Object {
public:
    explicit GearItemController(GearController& owner) : _owner(&owner) {}

    void SetData(const std::shared_ptr<GearProgress>& userData);
    // Finds the team that wears this very gear.
    void InitTeamEquipGear();
    // Rolls every sub affect afresh when one of them is no longer allowed for the gear's slot class.
    void CheckAndInitSubAffects();

    const std::string& GearId() const { return _gearId; }
    const std::shared_ptr<GearProgress>& UserData() const { return _userData; }
    // Null for a gear id that the table lacks.
    const GearItemRowCSV* Config() const { return _config; }
    const BaseItem& Data() const { return _data; }
    int TeamId() const { return _teamId; }
    // The wearer's team in the live save, read afresh; null for a gear not worn.
    ProgressTeam* Team() const;
    bool IsMaxRarity() const { return _isMaxRarity; }
    bool CanMerge = false;
    // Fired after a downgrade, to the window and every card that shows the gear.
    Signal<GearItemController&> OnRefresh;

    std::string GetName() const;
    // The level of the slot the gear fits, worn or not.
    int GetLevel() const;
    bool IsEquiped() const { return _teamId >= 0; }
    GearClassID SlotIndex() const;
    DefenderClassID ClassID() const;

    bool CanUpgrade() const { return GetLevel() < Constant::MaxLevelGear; }
    // Blueprints carry the slot class as their id.
    std::vector<BaseItem> GetItemSpentUpgrade() const;
    bool CanActiveButtonEnhance() const;
    bool UpgradeLevel(bool canShowPopup, const std::function<void()>& onComplete = {});
    void OnQuickEnhance(const std::function<void()>& onComplete = {});

    // Both act for the commander that the commander window shows.
    void Equip();
    void Unequip();

    bool CanDowngrade() const;
    BaseItem GetMaterialDowngrade() const;
    void Downgrade();

    float AffectMainStat() const;
    float AffectSubStat(GearAffectID affect) const;
    float RarityBaseStatMain() const;
    float RarityBaseStatMain(const Rarity& rarity) const;
    float RarityBaseStatSub(GearAffectID affect) const;
    float RarityBaseStatSub(GearAffectID affect, const Rarity& rarity) const;
    // The shown values take the level itself and the base rates; battle values differ.
    float GetMainStatLevel() const;
    float GetMainStatLevel(const Rarity& rarity, int level) const;
    float GetSubStatLevel(GearAffectID affect) const;
    float GetSubStatLevel(GearAffectID affect, int level, const Rarity& rarity) const;
    std::string GetStringSubStat(GearAffectID affect) const;
    // The class's rows for this gear's set that need at most four pieces, in table order.
    std::vector<const GearSameSetBonusRowCSV*> GearSetBonusConfig(DefenderClassID defenderClassID) const;

    void UpgradeCanMerge(const std::vector<std::shared_ptr<GearProgress>>& items);
    bool CanSelectItem(const GearsMergeUnitConfig& unit, const GearItemController& gearItem) const;
    bool CanSelectMaterial(const GearsMergeUnitConfig& unit, const GearItemController& gearItem) const;

    void TrackingMerge(const std::string& equipmentProgression) const;
    void TrackingEarn(const std::string& source) const;

private:
    // Measured on the commander window's commander, when there is one.
    void ShowStatChange(float powerBefore, const std::vector<float>& statsBefore) const;

    Owner<GearController> _owner;
    std::string _gearId;
    std::shared_ptr<GearProgress> _userData;
    const GearItemRowCSV* _config = nullptr;
    BaseItem _data;
    int _teamId = -1;
    bool _isMaxRarity = false;
};

} // namespace ostrabay
