// The view-model of one commander kind, owned or not: its level, cap and prices, stars, stats and power, skills and
// the gear questions that the commander screens and badges ask. It also performs the level and star raises.
#pragma once

#include "commanders/commander/CommanderSkillController.h"
#include "data/commanders/CommanderConfig.h"
#include "data/ids/CommanderID.h"
#include "data/ids/GearClassID.h"
#include "data/ids/StatID.h"
#include "data/items/BaseItem.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace ostrabay {

class GearItemController;
class ProgressTeam;

// The class filter of commander lists.
ENUM(ClassCommander, All = 0, Sword = 1, Shield = 2, Spear = 3, Bow = 4, Mage = 5);

namespace ClassCommanderExtension {
// All and anything unknown mean Sword.
DefenderClassID GetDefenderClassID(ClassCommander classCommander);
} // namespace ClassCommanderExtension

class CommanderController : public Object {
public:
    static constexpr char PathConfig[] = "Configs/CommanderConfig";

    CommanderController() = default;
    CommanderController(const CommanderController&) = delete;
    CommanderController& operator=(const CommanderController&) = delete;

    // Reads the formation's team of this commander in the live save, afresh at each use, or, for one not owned, a
    // temporary level-1 record. May be called again, as when the commander is granted.
    void SetData(CommanderID commanderID);

    // The level an event shows its featured commander at: the highest a commander reaches, up to 420.
    static constexpr int ShowcaseLevelMost = 420;
    static int ShowcaseLevel();
    // A commander on show, not the player's: a temporary record at that level and the first star that allows it,
    // read as owned, so that its stats, skills and model are those of a raised commander. The player's own record is
    // left alone.
    void SetShowcase(CommanderID commanderID, int commanderLevel);

    CommanderID commanderID() const { return _commanderID; }
    ProgressTeam& UserData() const;
    const CommanderConfig& Config() const { return *_config; }
    bool IsOwned() const { return _isOwned; }
    DefenderClassID ClassID() const { return _classID; }
    HeroRarityID HeroRarity() const { return _heroRarity; }
    const BaseItem& Data() const { return _data; }
    std::vector<std::unique_ptr<CommanderSkillController>>& SkillsConfig() { return _skillsConfig; }

    // A stored 0 reads as level 1 here and in the texts; the cap tests and the price use the stored value.
    int GetLevel() const;
    std::string GetLocalizeLevel() const;
    std::string GetLocalizeLevelShort() const;
    std::string GetLocalizeLevelShortColor() const;
    std::string GetLocalizeName() const;
    std::string GetLocalizeClass() const;
    // The sprite name of the class icon in the item atlas.
    std::string GetSpriteClassName() const;

    float GetStat(StatID stat) const;
    std::string GetStringStat(StatID stat) const;
    // Every stat in declaration order.
    std::vector<float> GetAllStat() const;

    bool CanUpgrade() const;
    int GetLevelMax() const;
    // True one level below the cap already: the badge stops before the last raise.
    bool IsMaxLevel() const;
    const std::vector<BaseItem>& GetItemSpentUpgrade() const;
    bool CanShowNotiUpgrade() const;
    // Pays nothing: the info tab pays first.
    void UpgradeLevel();

    bool ShowNotiCanEnhanceGear() const;
    int CountGearSetEquiped(const std::string& setID) const;
    int CountGearSetEquipedAfterEquip(const std::string& setID, const GearItemController& gearWithAdd) const;

    float GetPower() const;
    float DPS() const;
    float Critialmodifier() const;
    float SkillPower() const { return 0; }

    bool HasGearClassInInventory(GearClassID gearClass) const;
    bool CanEquipGear() const;
    void QuickRemoveGear();

    bool IsNewCommander() const;
    // Not saved here: the next save writes it.
    void SetNewCommander();

    // Pays the current star's price and moves one step up the ladder; a shortfall opens the not-enough prompt.
    void StarUp(const std::function<void()>& onRefresh = {});
    std::tuple<int, int, int> GetNextStar() const;
    bool IsMaxStar() const;
    // Null when that star code has no row.
    const std::vector<BaseItem>* SpentItemStar() const;
    const std::vector<BaseItem>* SpentItemStar(int key) const;

    // The reached level of a slot, from 0; an index past the end uses the last slot.
    int GetLevelSkill(int skillIndex) const;
    CommanderSkillController* GetOrAddSkillConfig(SkillType skillType, int skillIndex);

private:
    // The record of a commander on preview, not owned or on show. Its team's stats leave the registry with it, so a
    // preview that ends, or is replaced by the next, leaves nothing behind.
    struct ForgetPreviewTeam {
        void operator()(ProgressTeam* record) const;
    };
    using PreviewRecord = std::unique_ptr<ProgressTeam, ForgetPreviewTeam>;
    static PreviewRecord MakePreview(CommanderID commanderID, int commanderLevel);

    // Binds to `record` when one is given, else as `SetData` says.
    void Bind(CommanderID commanderID, PreviewRecord record);
    // Null once the commander's team is gone from the live save.
    ProgressTeam* Record() const;

    CommanderID _commanderID{};
    BaseItem _data;
    OrderedMap<int, std::vector<BaseItem>> _itemSpentStarUp;
    PreviewRecord _temporary;
    const CommanderConfig* _config = nullptr;
    bool _isOwned = false;
    DefenderClassID _classID{};
    std::vector<std::unique_ptr<CommanderSkillController>> _skillsConfig;
    HeroRarityID _heroRarity{};
};

} // namespace ostrabay
