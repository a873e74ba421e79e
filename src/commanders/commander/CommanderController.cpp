/*
 * Ties one commander to a progress record and answers the screens' questions from it. Bind chooses
 * the record, then fills the class, skills and star prices that other methods read, so SetData or
 * SetShowcase must run before the cap, price and star methods. The record is looked up again at
 * each use, while stats come from the TeamsStatV2 registry under the record's team ID. A level
 * raise leaves payment to the caller, whereas StarUp pays, stores and announces the new star
 * itself.
 */
#include "commanders/commander/CommanderController.h"

#include "commanders/gear/GearController.h"
#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearItemController.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearItemCSV.h"
#include "data/terms/TermHelper.h"
#include "data/troops/TroopsConfig.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Format.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/EnumText.h"
#include "foundation/format/NumberText.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "troops/stats/StatIdExt.h"
#include "troops/stats/TeamsStatV2.h"

#include <algorithm>
#include <set>

namespace ostrabay {

DefenderClassID ClassCommanderExtension::GetDefenderClassID(ClassCommander classCommander) {
    switch (classCommander) {
    case ClassCommander::Shield: return DefenderClassID::Shield;
    case ClassCommander::Spear: return DefenderClassID::Spear;
    case ClassCommander::Bow: return DefenderClassID::Bow;
    case ClassCommander::Mage: return DefenderClassID::Mage;
    default: return DefenderClassID::Sword;
    }
}

namespace {

// Bind keeps the address of the result, so the game's config must outlive every controller bound
// to it.
const CommanderConfig& LoadConfig() {
    const GameConfig* config = Progress::config();
    if (!config)
        throw std::logic_error("The commander model needs the game's config");
    return config->Get<CommanderConfig>();
}

} // namespace

void CommanderController::SetData(CommanderID commanderID) {
    Bind(commanderID, {});
}

// A preview wins over the save, even for a commander the player has. The save's team is not
// cached, so callers should not hold the pointer across changes to the formation.
ProgressTeam* CommanderController::Record() const {
    if (_temporary)
        return _temporary.get();
    ProgressData* data = Progress::data();
    return data ? data->formation().GetTeam(_commanderID) : nullptr;
}

// Throws where Record gives null. GetLevel and GetStat go through Record instead and fall back to
// 1 and 0, so they still answer when the team is gone.
ProgressTeam& CommanderController::UserData() const {
    ProgressTeam* record = Record();
    if (!record)
        throw std::logic_error(Format("commander {0} has no team in the live save", _commanderID));
    return *record;
}

void CommanderController::ForgetPreviewTeam::operator()(ProgressTeam* record) const {
    // The registry entry goes first, because its key is read from the record about to be deleted.
    TeamsStatV2::Forget(record->ID());
    delete record;
}

CommanderController::PreviewRecord CommanderController::MakePreview(CommanderID commanderID, int commanderLevel) {
    // The registry makes the team first and its ID goes into the record; that shared ID is how
    // GetStat finds the preview's stats.
    const TeamStatInput team = TeamsStatV2::CreateTemporaryTeam(commanderID, commanderLevel);
    PreviewRecord record(new ProgressTeam(team.teamID, commanderID, commanderLevel));
    record->RuntimeSetup();
    return record;
}

void CommanderController::Bind(CommanderID commanderID, PreviewRecord record) {
    _commanderID = commanderID;
    _heroRarity = CommanderExts::ToRarityID(commanderID);
    _classID = CommanderExts::ToClassID(commanderID);
    ProgressData* data = Progress::data();
    // Three sources in order: the record handed in, the save's team, and a fresh level-1 preview.
    // Taking the save's team drops any earlier preview, which would otherwise keep hiding it from
    // Record.
    if (record) {
        _temporary = std::move(record);
    } else if (data && data->formation().GetTeam(commanderID)) {
        _temporary.reset();
    } else {
        _temporary = MakePreview(commanderID, 1);
    }
    _config = &LoadConfig();
    _isOwned = data && data->formation().IsOwnedThisCommander(commanderID);
    _data = BaseItem(RewardID::Commander, 1, static_cast<int>(commanderID));

    const GameConfig* config = Progress::config();
    const std::vector<TroopSkillRowCSV> rows =
        config->Troops().CommanderSkillCSV().GetListTroopSkillRowCSV(commanderID);
    // Rows that share a type and ThSkill make one skill controller, which is given the whole row
    // list. Binding the same commander again keeps the existing controllers, so pointers to them
    // stay good.
    for (const TroopSkillRowCSV& row : rows)
        if (!GetOrAddSkillConfig(row.type, row.ThSkill))
            _skillsConfig.push_back(std::make_unique<CommanderSkillController>(*this, row.type, row.ThSkill, rows));

    // Each star key gets a price of two items: hero shards identified by the commander's rarity
    // and class shards identified by its class. Keys already priced are left as they are.
    for (const auto& [key, star] : _config->starConfigs)
        if (!_itemSpentStarUp.Find(key))
            _itemSpentStarUp[key] = {
                BaseItem(RewardID::HeroShard, star.heroShard, static_cast<int>(_heroRarity)),
                BaseItem(RewardID::HeroClassShard, star.heroClassShard, static_cast<int>(_classID))};
}

int CommanderController::GetLevel() const {
    const ProgressTeam* record = Record();
    return !record || record->commanderLevel() == 0 ? 1 : record->commanderLevel();
}

std::string CommanderController::GetLocalizeLevel() const {
    return Format("{0} {1}", TermHelper::Translate("ui/formation-level"), GetLevel());
}

std::string CommanderController::GetLocalizeLevelShort() const {
    return Format(TermHelper::LevelFormat, GetLevel());
}

std::string CommanderController::GetLocalizeLevelShortColor() const {
    return TermHelper::LevelShortColor(GetLevel());
}

std::string CommanderController::GetLocalizeName() const {
    return TermHelper::CommanderName(_commanderID);
}

std::string CommanderController::GetLocalizeClass() const {
    return EnumName(_classID);
}

std::string CommanderController::GetSpriteClassName() const {
    return "icon_class_" + PelsoExtensions::EnumToLowString(_classID);
}

// Reads 0 when there is no record or the registry holds no stats for its team, so the power
// figures can be computed without a check.
float CommanderController::GetStat(StatID stat) const {
    const ProgressTeam* record = Record();
    TeamStatV2* stats = record ? TeamsStatV2::GetRuntimeStat(record->ID()) : nullptr;
    return stats ? stats->CommanderV2()[stat] : 0;
}

std::string CommanderController::GetStringStat(StatID stat) const {
    return PelsoExtensions::GetStringStat(GetStat(stat), StatIdExt::IsPercent(stat));
}

std::vector<float> CommanderController::GetAllStat() const {
    std::vector<float> stats;
    for (const StatID stat : EnumValues<StatID>())
        stats.push_back(GetStat(stat));
    return stats;
}

int CommanderController::ShowcaseLevel() {
    const GameConfig* config = Progress::config();
    const int reach = config ? config->UpgradesV2().GetCommanderMaxLevelCanReach() : 0;
    // A reach of 300 gives 300 and one of 500 gives 420; without a config, or with a reach of 0,
    // the result is 420 as well.
    return reach > 0 ? std::min(reach, ShowcaseLevelMost) : ShowcaseLevelMost;
}

void CommanderController::SetShowcase(CommanderID commanderID, int commanderLevel) {
    Bind(commanderID, MakePreview(commanderID, commanderLevel));
    // The first star whose cap holds that level, so that the level reads within its cap.
    for (const auto& [key, star] : _config->starConfigs)
        if (star.levelMax >= commanderLevel) {
            // Taking the first match relies on starConfigs running from the lowest cap to the
            // highest. If no cap is high enough, the record keeps the star it was made with.
            _temporary->SetStar(key);
            break;
        }
    // Must follow Bind, which sets the flag from the player's formation.
    _isOwned = true;
}

bool CommanderController::CanUpgrade() const {
    return UserData().commanderLevel() < GetLevelMax();
}

// A star without a config row gives a cap of 0, which makes CanUpgrade false and IsMaxLevel true.
int CommanderController::GetLevelMax() const {
    const CommanderStarConfig* star = _config->GetStarConfig(UserData().Star());
    return star ? star->levelMax : 0;
}

bool CommanderController::IsMaxLevel() const {
    // With a cap of 60, level 59 counts as the maximum here while CanUpgrade still allows the
    // raise to 60.
    return UserData().commanderLevel() >= GetLevelMax() - 1;
}

// The row is picked by the present level, so it holds the price of leaving that level. The
// reference points into the shared config: copy the list before changing an item.
const std::vector<BaseItem>& CommanderController::GetItemSpentUpgrade() const {
    // A missing row reads as a free level; the config stores the empty row it makes.
    return const_cast<CommanderConfig*>(_config)->GetLevelUpConfig(UserData().commanderLevel()).rewards;
}

bool CommanderController::CanShowNotiUpgrade() const {
    if (IsMaxLevel())
        return false;
    ProgressData* data = Progress::data();
    if (!data)
        return false;
    Inventory& inventory = data->inventory();
    int cards = 0;
    for (const BaseItem& item : GetItemSpentUpgrade())
        if (item.Type == RewardID::CommanderCard)
            cards += item.Amount;
    // EXP items stand in for cards one for one: 30 cards and 20 EXP items cover a price of 50.
    const int held = inventory.GetCommanderCard(_commanderID) + inventory.GetQuantity(RewardID::ExpCommander, 0);
    if (held < cards)
        return false;
    // Cards are passed over here because the sum above has already settled them, EXP items
    // included; a plain test of the card item would ask for cards alone.
    return std::ranges::all_of(GetItemSpentUpgrade(), [](const BaseItem& item) {
        return item.Type == RewardID::CommanderCard || GameUtils::CanSpentCurrency(item, false, false);
    });
}

void CommanderController::UpgradeLevel() {
    // The cap is tested again here, so a call at the cap changes nothing.
    if (CanUpgrade())
        UserData().LevelUpCommander();
}

bool CommanderController::ShowNotiCanEnhanceGear() const {
    // Also keeps UserData, which throws without a record, from being reached for a commander the
    // player lacks.
    if (!_isOwned)
        return false;
    GearController& gears = Shortcut::Gear();
    for (const ProgressTeamSlot& slot : UserData().Slots())
        if (slot.Gear())
            if (GearItemController* gear = gears.GetGear(slot.Gear()->IDSave()); gear && gear->CanActiveButtonEnhance())
                return true;
    return false;
}

int CommanderController::CountGearSetEquiped(const std::string& setID) const {
    int count = 0;
    for (const ProgressTeamSlot& slot : UserData().Slots())
        if (slot.Gear())
            if (const GearItemRowCSV* row = GearHelper::GetGearConfig(slot.Gear()->GearID());
                row && row->SetID == setID)
                ++count;
    return count;
}

int CommanderController::CountGearSetEquipedAfterEquip(const std::string& setID,
                                                       const GearItemController& gearWithAdd) const {
    int count = 0;
    std::set<GearClassID> slots;
    for (const ProgressTeamSlot& slot : UserData().Slots())
        if (slot.Gear())
            if (const GearItemRowCSV* row = GearHelper::GetGearConfig(slot.Gear()->GearID());
                row && row->SetID == setID) {
                ++count;
                slots.insert(row->gearClassID);
            }
    // The candidate counts if its class is not yet among the set's worn pieces, since a piece of
    // the same class would take that one's place. With two pieces worn, a third class gives 3 and
    // a repeated class stays at 2.
    const GearItemRowCSV* added = gearWithAdd.Config();
    if (added && added->SetID == setID && !slots.contains(added->gearClassID))
        ++count;
    return count;
}

float CommanderController::DPS() const {
    const float attack = GetStat(StatID::Attack);
    const float defense = GetStat(StatID::Defense);
    // Attack 100 and defense 20 give a divisor of 200 and a hit of 50. With both at 0 the divisor
    // is 0, and the hit is set to 0 instead of dividing.
    const float divisor = attack + 5 * defense;
    const float hit = divisor == 0 ? 0 : attack * attack / divisor;
    return GetStat(StatID::Accuracy) * GetStat(StatID::AttackSpeed) * hit * Critialmodifier();
}

float CommanderController::Critialmodifier() const {
    return GetStat(StatID::CritRate) * (GetStat(StatID::CritDamage) - 1);
}

// Health 1000, attack 100 and defense 20 bring 1200 + 200 + 30 = 1430, to which three times the
// DPS is added. SkillPower adds 0.
float CommanderController::GetPower() const {
    return 1.2f * GetStat(StatID::Health) + 2 * GetStat(StatID::Attack) + 1.5f * GetStat(StatID::Defense) + 3 * DPS() +
           SkillPower();
}

bool CommanderController::HasGearClassInInventory(GearClassID gearClass) const {
    return Shortcut::Gear().HasGearClassInInventory(gearClass, _classID);
}

// True when some empty slot has a piece waiting in the inventory that this commander's class can
// fill. The gear class value doubles as the slot index.
bool CommanderController::CanEquipGear() const {
    for (const GearClassID slot : EnumValues<GearClassID>())
        if (!UserData().GetGear(static_cast<int>(slot)) && HasGearClassInInventory(slot))
            return true;
    return false;
}

void CommanderController::QuickRemoveGear() {
    GearController& gears = Shortcut::Gear();
    for (int slot = 0; slot < 4; ++slot)
        if (const std::shared_ptr<GearProgress> worn = UserData().GetGear(slot))
            if (GearItemController* gear = gears.GetGear(worn->IDSave()))
                gear->Unequip();
}

bool CommanderController::IsNewCommander() const {
    return UserData().IsNewHero();
}

void CommanderController::SetNewCommander() {
    if (_isOwned)
        UserData().SetIsNewHero(false);
}

// Star codes hold a rank in the tens and a count from 1 to 5 in the units. Code 13 leads to rank
// 1, count 4; code 15 has a full count and leads to rank 2, count 1. The tuple is the key, the
// rank and the count.
std::tuple<int, int, int> CommanderController::GetNextStar() const {
    const int star = UserData().Star();
    const int count = star % 10;
    const int rank = count < 5 ? star / 10 : star / 10 + 1;
    const int next = count < 5 ? count + 1 : 1;
    return {CommanderConfig::StarKey(rank, next), rank, next};
}

bool CommanderController::IsMaxStar() const {
    // Code 30 can still rise by this test; 31 is the first that can't.
    return UserData().Star() > 30;
}

const std::vector<BaseItem>* CommanderController::SpentItemStar() const {
    return SpentItemStar(UserData().Star());
}

const std::vector<BaseItem>* CommanderController::SpentItemStar(int key) const {
    // The pointer leads into this controller's own price map, so it lasts no longer than the
    // controller.
    return _itemSpentStarUp.Find(key);
}

void CommanderController::StarUp(const std::function<void()>& onRefresh) {
    if (IsMaxStar())
        return;
    const std::vector<BaseItem>* price = SpentItemStar();
    if (!price || !GameUtils::CanSpentCurrency(*price, true, false))
        return;
    // Worked out before the payment, so the step starts from the star whose price was just tested.
    const int next = std::get<0>(GetNextStar());
    // A copy: listeners of each spent item may rebind this model.
    const std::vector<BaseItem> cost = *price;
    GameUtils::SpentData(cost, "commander_star_up");
    UserData().SetStar(next);
    Progress::OnDataChanged(EventID::None);
    // The callback and the event both come after the star is stored, so either may read the new
    // one; the caller's refresh runs before other listeners hear of it.
    if (onRefresh)
        onRefresh();
    EventDispatcher::PostEvent(EventID::CommanderStarUp);
}

int CommanderController::GetLevelSkill(int skillIndex) const {
    if (_skillsConfig.empty())
        return 0;
    // A negative index uses the first slot.
    const auto& slot = *_skillsConfig[std::min(static_cast<size_t>(std::max(skillIndex, 0)), _skillsConfig.size() - 1)];
    const int level = GetLevel();
    // Searches from the highest level down and stops at the first one reached, so the rows must
    // rise by heroLevel. With thresholds 1, 30 and 60, a level 45 commander gets index 1. If none
    // is reached the result is 0.
    for (size_t i = slot.Config.size(); i-- > 0;)
        if (slot.Config[i].heroLevel <= level)
            return static_cast<int>(i);
    return 0;
}

// Looks up and adds nothing; Bind takes a null result as the sign to create the controller.
CommanderSkillController* CommanderController::GetOrAddSkillConfig(SkillType skillType, int skillIndex) {
    for (const auto& slot : _skillsConfig)
        if (slot->skillType == skillType && slot->SkillIndex == skillIndex)
            return slot.get();
    return nullptr;
}

} // namespace ostrabay
