/*
 * Joins one saved gear to the tables, the live save and the wallet, and works out levels, prices,
 * shown stats and merge partners from them on demand. `SetData` must run first, because nearly
 * every other method reads the gear, row or team id that it stores. Enhancing raises the level of
 * a class and slot, not of this gear, so it pays, raises, logs and then tells every team of that
 * class. Equipping and unequipping snapshot the selected commander's stats, change the team, look
 * the wearer up again and report the difference. Without loaded tables the stat getters give 0 and
 * the merge flag stays false.
 */
#include "commanders/gear/GearItemController.h"

#include "commanders/gear/GearController.h"
#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/gear/GearServices.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearItemCSV.h"
#include "data/gear/GearUpgradeConfig.h"
#include "data/gear/GearsConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/NumberText.h"
#include "services/analytics/AnalyticName.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"
#include "state/wallet/WalletServices.h"

#include <algorithm>

namespace ostrabay {

namespace {

void Trigger(QuestType type, int count) {
    // Calling an empty `std::function` throws, so a trigger that nobody has filled in is skipped.
    if (const auto& trigger = Shared<WalletServices>().questTrigger)
        trigger(type, count, 0);
}

void LogEquipment(const std::string& itemID, const std::string& equipmentID, const std::string& levelUp,
                  const std::string& progression, const std::string& rarity, const std::string& source) {
    const auto& log = Shared<WalletServices>().logEvent;
    if (!log)
        return;
    log(AnalyticName::equipment, {{AnalyticName::item_id, itemID},
                                  {AnalyticName::equipment_id, equipmentID},
                                  {AnalyticName::item_level_up, levelUp},
                                  {AnalyticName::equipment_progression, progression},
                                  {AnalyticName::rarity_id, rarity},
                                  {AnalyticName::source, source}});
}

} // namespace

void GearItemController::SetData(const std::shared_ptr<GearProgress>& userData) {
    // The steps build on each other: the row lookup needs the id, and the team search needs
    // `_userData` already pointing at the new gear.
    _teamId = -1;
    _userData = userData;
    _gearId = userData->GearID();
    _config = GearHelper::GetGearConfig(_gearId);
    _data = BaseItem(RewardID::Gear, 1, userData->IDSave(), 0, _gearId);
    InitTeamEquipGear();
    _isMaxRarity = userData->rarity().IsMaxRarity();
}

void GearItemController::InitTeamEquipGear() {
    // Reset before any early return, so a gear that no team wears, or a missing save, reads as not
    // equipped instead of keeping the last wearer.
    _teamId = -1;
    ProgressData* data = Progress::data();
    if (!data)
        return;
    for (ProgressTeam& team : data->formation().teams())
        if (team.GetIndexSlot(_userData.get()) >= 0) {
            _teamId = team.ID();
            return;
        }
}

ProgressTeam* GearItemController::Team() const {
    ProgressData* data = Progress::data();
    // The -1 of an unworn gear is stopped here and never reaches the team lookup.
    return data && _teamId >= 0 ? data->formation().GetTeam(_teamId) : nullptr;
}

void GearItemController::CheckAndInitSubAffects() {
    const GearsConfig* tables = GearHelper::Tables();
    if (!tables || !_config)
        return;
    for (const GearAffectID affect : _userData->AffectSubs())
        if (!tables->GearBaseStat().HasSubAffect(_config->gearClassID, affect)) {
            // The reroll clears and refills the very list this loop walks, so the return must
            // follow at once; another step would use invalid iterators. One forbidden affect is
            // enough to replace them all.
            _userData->ReCalculatorAffectSub(_config->gearClassID);
            return;
        }
}

std::string GearItemController::GetName() const {
    return TermHelper::GearName(_gearId);
}

GearClassID GearItemController::SlotIndex() const {
    // A gear without a row passes for a Sword weapon here and in `ClassID`, so code that must tell
    // the two apart has to test `Config()` as well.
    return _config ? _config->gearClassID : GearClassID::Weapon;
}

DefenderClassID GearItemController::ClassID() const {
    return _config ? _config->defenderClassID : DefenderClassID::Sword;
}

int GearItemController::GetLevel() const {
    // Gears of the same class and slot share this number, so it can change through another gear's
    // enhancement and isn't cached here.
    return _config ? GearHelper::GetGearSlotLevel(_config->defenderClassID, static_cast<int>(_config->gearClassID)) : 0;
}

std::vector<BaseItem> GearItemController::GetItemSpentUpgrade() const {
    std::vector<BaseItem> price;
    const GameConfig* config = Progress::config();
    if (!config)
        return price;
    // Priced by the current slot level, so the list must be fetched before the level goes up and
    // fetched again for the next step.
    for (const BaseItemConfig& item : config->GearUpgrade().GetGearUpgradeConfig(GetLevel()).rewards) {
        BaseItem paid(item.rewardType, item.quantity, item.rewardId, item.value, item.idString);
        if (paid.Type == RewardID::Blueprints)
            paid.Id = static_cast<int>(SlotIndex());
        price.push_back(std::move(paid));
    }
    return price;
}

bool GearItemController::CanActiveButtonEnhance() const {
    // The level test comes first, so at the top level no price is looked up.
    return CanUpgrade() && GameUtils::CanSpentCurrency(GetItemSpentUpgrade(), false, false);
}

bool GearItemController::UpgradeLevel(bool canShowPopup, const std::function<void()>& onComplete) {
    // This is the cap on enhancing: `GearSlotLevelUp` has none of its own.
    if (GetLevel() >= Constant::MaxLevelGear) {
        if (canShowPopup && Shared<GearServices>().showMessage)
            Shared<GearServices>().showMessage(TermHelper::MaxLevel());
        return false;
    }
    const std::vector<BaseItem> price = GetItemSpentUpgrade();
    if (!GameUtils::CanSpentCurrency(price, false, false)) {
        if (canShowPopup && Shared<GearServices>().showNotification)
            for (const BaseItem& item : price)
                if (!GameUtils::CanSpentCurrency(item, false, false)) {
                    Shared<GearServices>().showNotification(
                        TermHelper::Translate("noti/not_enough", {TermHelper::GetName(item)}));
                    // Only the first item that falls short is announced, even when several do.
                    break;
                }
        return false;
    }
    // Payment and level-up run only after both checks have passed, so a refused upgrade changes
    // neither the wallet nor the level.
    GameUtils::SpentData(price, "gear_enhance");
    GearHelper::GearSlotLevelUp(ClassID(), static_cast<int>(SlotIndex()));
    // Read after the raise, so the quest and the log get the new level: going from 4 to 5 reports
    // 5.
    const int level = GetLevel();
    Trigger(QuestType::AnyEquipmentReachesLevel, level);
    Trigger(QuestType::UpgradeEquipment, 1);
    // The logged equipment id puts the class's place in the list in the tens and the slot in the
    // units: slot 3 of the class at index 2 gives 23.
    const auto classIndex =
        std::ranges::find(Constant::DefenderClassIDs, ClassID()) - Constant::DefenderClassIDs.begin();
    LogEquipment(std::to_string(static_cast<int>(SlotIndex())),
                 std::to_string(static_cast<int>(SlotIndex()) + 10 * static_cast<int>(classIndex)),
                 std::to_string(level), "level_up", "-1", "null");
    // Every commander of the class shares the slot level: their stats change now, not at the next battle.
    if (ProgressData* data = Progress::data())
        for (const ProgressTeam& team : data->formation().teams())
            if (team.classID() == ClassID())
                EventDispatcher::PostEvent(EventID::TeamStatChange, team.ID());
    EventDispatcher::PostEvent(EventID::GearChange);
    if (onComplete)
        onComplete();
    return true;
}

void GearItemController::OnQuickEnhance(const std::function<void()>& onComplete) {
    if (!GameUtils::CanSpentCurrency(GetItemSpentUpgrade(), true, false))
        return;
    const int start = GetLevel();
    int bought = 0;
    // Each pass pays for one level at its own price and stops at the first refusal. From level 5
    // with funds for three more, it ends at level 8 with `bought` at 3.
    for (int step = start; step < Constant::MaxLevelGear; ++step) {
        // Popups are off and no callback is passed, so running out of funds ends the loop silently
        // and `onComplete` runs once, after the last level.
        if (!UpgradeLevel(false))
            break;
        ++bought;
    }
    Trigger(QuestType::AnyEquipmentReachesLevel, GetLevel());
    if (bought > 0 && onComplete)
        onComplete();
}

void GearItemController::ShowStatChange(float powerBefore, const std::vector<float>& statsBefore) const {
    CommanderController* commander = _owner->TeamSelect;
    const auto& show = Shared<GearServices>().showNotificationChangeStat;
    // The change is after minus before: 1200 then 1350 shows 150. The commander must therefore be
    // measured once before the gear moves and again here.
    if (commander && show)
        show(powerBefore, commander->GetPower() - powerBefore, statsBefore, commander->GetAllStat());
}

void GearItemController::Equip() {
    CommanderController* commander = _owner->TeamSelect;
    if (!commander)
        return;
    // Taken before the old gear comes off, so the difference covers the whole swap and not just
    // the new piece.
    const float powerBefore = commander->GetPower();
    const std::vector<float> statsBefore = commander->GetAllStat();
    if (const std::shared_ptr<GearProgress> worn = commander->UserData().GetGear(static_cast<int>(SlotIndex())))
        if (GearItemController* old = _owner->GetGear(worn->IDSave()); old && old != this)
            old->Unequip();
    GearHelper::EquipGear(_userData, commander->UserData().ID());
    // The save has changed, but `_teamId` is a stored copy; without this search `IsEquiped` would
    // keep its old answer.
    InitTeamEquipGear();
    EventDispatcher::PostEvent(EventID::RefreshCommanderWindow);
    ShowStatChange(powerBefore, statsBefore);
}

void GearItemController::Unequip() {
    CommanderController* commander = _owner->TeamSelect;
    // With no commander selected the gear still comes off. The zero and the empty list are never
    // shown, because `ShowStatChange` returns early in that case.
    const float powerBefore = commander ? commander->GetPower() : 0;
    const std::vector<float> statsBefore = commander ? commander->GetAllStat() : std::vector<float>{};
    // The team comes from the stored id, so it may be another one than the selected commander's.
    if (ProgressTeam* team = Team()) {
        const int slot = team->GetIndexSlot(_userData.get());
        if (slot >= 0)
            team->UnEquipGear(slot);
    }
    InitTeamEquipGear();
    EventDispatcher::PostEvent(EventID::RefreshCommanderWindow);
    ShowStatChange(powerBefore, statsBefore);
}

bool GearItemController::CanDowngrade() const {
    return _userData->rarity().nStar() > 0;
}

BaseItem GearItemController::GetMaterialDowngrade() const {
    // One material per star, with the rarity's number as its id: a gear with 2 stars gives back 2.
    return BaseItem(RewardID::GearMaterial, _userData->rarity().nStar(),
                    static_cast<int>(_userData->rarity().rarityID()));
}

void GearItemController::Downgrade() {
    // Must be worked out before the downgrade, which sets the stars to 0 and would leave a refund
    // of nothing.
    const BaseItem refund = GetMaterialDowngrade();
    _userData->Downgrade();
    GameUtils::EarnData(refund, "gear_downgrade", true);
    Progress::OnDataChanged(EventID::None);
    OnRefresh(*this);
}

float GearItemController::AffectMainStat() const {
    const GearsConfig* tables = GearHelper::Tables();
    if (!tables)
        return 0;
    const auto main = tables->GearBaseStat().GetMainAffect(SlotIndex());
    return main ? main->value : 0;
}

float GearItemController::AffectSubStat(GearAffectID affect) const {
    const GearsConfig* tables = GearHelper::Tables();
    return tables ? tables->GearBaseStat().GetSubAffect(SlotIndex(), affect) : 0;
}

float GearItemController::RarityBaseStatMain() const {
    return RarityBaseStatMain(_userData->rarity());
}

float GearItemController::RarityBaseStatMain(const Rarity& rarity) const {
    const GearsConfig* tables = GearHelper::Tables();
    // The value at slot level 0: a base of 40 at a rate of 1.5 gives 60.
    return tables ? AffectMainStat() * tables->RarityBaseRate().GetRateMain(rarity) : 0;
}

float GearItemController::RarityBaseStatSub(GearAffectID affect) const {
    return RarityBaseStatSub(affect, _userData->rarity());
}

float GearItemController::RarityBaseStatSub(GearAffectID affect, const Rarity& rarity) const {
    const GearsConfig* tables = GearHelper::Tables();
    return tables ? AffectSubStat(affect) * tables->RarityBaseRate().GetRateSub(rarity) : 0;
}

float GearItemController::GetMainStatLevel() const {
    return GetMainStatLevel(_userData->rarity(), GetLevel());
}

float GearItemController::GetMainStatLevel(const Rarity& rarity, int level) const {
    const GearsConfig* tables = GearHelper::Tables();
    if (!tables)
        return 0;
    const auto change = tables->GearLevelUp().GetMainAffect(SlotIndex());
    const float rate = tables->RarityBaseRate().GetRateMain(rarity);
    // The rarity rate scales both the base and the growth per level. Base 100, rate 1.5, growth 10
    // and level 4 give 150 + 60 = 210. A class without a growth row stays at its base.
    return AffectMainStat() * rate + rate * (change ? change->value : 0) * static_cast<float>(level);
}

float GearItemController::GetSubStatLevel(GearAffectID affect) const {
    return GetSubStatLevel(affect, GetLevel(), _userData->rarity());
}

float GearItemController::GetSubStatLevel(GearAffectID affect, int level, const Rarity& rarity) const {
    const GearsConfig* tables = GearHelper::Tables();
    if (!tables)
        return 0;
    return RarityBaseStatSub(affect) + tables->GearLevelUp().GetSubAffect(SlotIndex(), affect) *
                                           tables->RarityBaseRate().GetRateSub(rarity) * static_cast<float>(level);
}

std::string GearItemController::GetStringSubStat(GearAffectID affect) const {
    return PelsoExtensions::GetStringStat(GetSubStatLevel(affect), GearAffectIDExts::IsPercent(affect));
}

std::vector<const GearSameSetBonusRowCSV*>
GearItemController::GearSetBonusConfig(DefenderClassID defenderClassID) const {
    const GearsConfig* tables = GearHelper::Tables();
    if (!tables || !_config)
        return {};
    return tables->GearSameSetBonus().GetBonus(defenderClassID, _config->SetID, 4);
}

void GearItemController::UpgradeCanMerge(const std::vector<std::shared_ptr<GearProgress>>& items) {
    CanMerge = false;
    const GearsConfig* tables = GearHelper::Tables();
    const GearsMergeUnitConfig* unit = tables ? tables->MergeConfig().GetConfig(_userData->rarity()) : nullptr;
    if (!unit)
        return;
    // Starts at 1 because this gear fills one input itself; a recipe with three inputs needs two
    // partners.
    size_t count = 1;
    for (const std::shared_ptr<GearProgress>& item : items) {
        const GearItemController* other = _owner->GetGear(item->IDSave());
        // `++count` runs only for a gear that has a controller and passes the selection, so the
        // others don't bring the total closer.
        if (other && CanSelectItem(*unit, *other) && ++count >= unit->Inputs().size()) {
            CanMerge = true;
            return;
        }
    }
}

bool GearItemController::CanSelectItem(const GearsMergeUnitConfig& unit, const GearItemController& gearItem) const {
    const GearProgress& other = *gearItem.UserData();
    // The save id test keeps a gear from being its own partner, since the list may contain it.
    if (!(other.rarity() == _userData->rarity()) || gearItem.IsMaxRarity() || other.IDSave() == _userData->IDSave())
        return false;
    return CanSelectMaterial(unit, gearItem);
}

bool GearItemController::CanSelectMaterial(const GearsMergeUnitConfig& unit, const GearItemController& gearItem) const {
    if (unit.InputNeedToSame())
        return gearItem.GearId() == _gearId;
    // When the recipe doesn't ask for the same gear, a partner needs the grade of the last input
    // plus this gear's class and slot. The closing `Config()` test rejects a gear without a row,
    // which would otherwise match as a Sword weapon.
    return !unit.Inputs().empty() && gearItem.UserData()->rarity().rarityEditor() == unit.Inputs().back() &&
           gearItem.ClassID() == ClassID() && gearItem.SlotIndex() == SlotIndex() && gearItem.Config();
}

void GearItemController::TrackingMerge(const std::string& equipmentProgression) const {
    LogEquipment(std::to_string(_userData->IDSave()), _gearId, "0", equipmentProgression,
                 EnumName(_userData->rarity().rarityID()), "null");
}

void GearItemController::TrackingEarn(const std::string& source) const {
    LogEquipment(std::to_string(_userData->IDSave()), _gearId, "0", "acquire", EnumName(_userData->rarity().rarityID()),
                 source);
}

} // namespace ostrabay
