/*
 * Lets the player pick a gear and the pieces to fuse into it, previews the result and carries out
 * the merge. The first tap in the grid sets the input gear, whose rarity selects the recipe; later
 * taps fill the one or two material slots with gears or gear materials. Refresh rebuilds the whole
 * window from the input, the materials and the filters, while RefreshMaterial redraws just what
 * depends on the slots. After a merge the choices are cleared, GearChange brings the redraw, and
 * the reward is shown after a delay.
 */
#include "commanders/mergewindows/MergeGearWindow.h"

#include "commanders/gear/GearController.h"
#include "commanders/gear/GearHelper.h"
#include "commanders/gear/GearItemController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/sort/SortGear.h"
#include "commanders/views/GearItemViews.h"
#include "data/gear/GearsConfig.h"
#include "data/gear/GearsMergeConfig.h"
#include "data/ids/QuestType.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/ColorText.h"
#include "foundation/format/NumberText.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "state/wallet/WalletServices.h"
#include "troops/stats/StatIdExt.h"
#include "ui/UIServices.h"

#include <algorithm>

namespace ostrabay {

namespace {

// The input gear is not counted: a recipe of three inputs fills both slots, one of two inputs the
// first alone.
constexpr size_t MaterialSlots = 2;

// The same gear, or the same kind of gear material, whatever the amount.
bool SameThing(const BaseItem& a, const BaseItem& b) {
    return a.Type == b.Type && a.Id == b.Id;
}

std::string AffectName(GearAffectID affect) {
    return StatIdExt::GetLocalizeStat(GearAffectIDExts::ToAffectStat(affect).first);
}

int HeldMaterials(int rarityID) {
    // Without player data the amount is zero, so no gear material is offered or accepted.
    ProgressData* data = Progress::data();
    return data ? data->inventory().GetQuantity(RewardID::GearMaterial, rarityID) : 0;
}

void TriggerMergeQuest() {
    if (const auto& trigger = Shared<WalletServices>().questTrigger)
        trigger(QuestType::MergeEquipment, 1, 0);
    Progress::OnDataChanged();
}

} // namespace

void UIMergeStat::SetData(const std::string& key, const std::string& value, const std::string& bonus) {
    textKey->SetText(key);
    textValue->SetText(value);
    textBonus->SetText(bonus);
}

void MergeGearWindow::OnCreate() {
    Window::OnCreate();
    buttonQuickMerge->AddListener({this, &MergeGearWindow::OnClickQuickMerge});
    buttonMerge->AddListener({this, &MergeGearWindow::OnClickMerge});
}

void MergeGearWindow::OnSetup() {
    // Other methods index slots 0 and 1 without a size check, so the vector must hold two entries
    // before the first tap. Emptying a slot resets its entry and never shortens the vector.
    _materials.assign(MaterialSlots, std::nullopt);
}

void MergeGearWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // The filters start from All at each opening, whatever was chosen last time.
    _classCommander = ClassCommander::All;
    _classGear = ClassGear::All;
    Refresh();
}

void MergeGearWindow::OnEnable() {
    Window::OnEnable();
    EventDispatcher::RegisterListener(EventID::GearChange, this, &MergeGearWindow::OnGearChange);
}

void MergeGearWindow::OnDisable() {
    ResetGear();
    // A reward still waiting is dropped, so a delayed call that comes after closing finds nothing
    // to show. The merge itself is already done by then; just the reward display is lost.
    _pendingReward.reset();
    fxMergeComplete->SetActive(false);
    EventDispatcher::RemoveListener(EventID::GearChange, this, &MergeGearWindow::OnGearChange);
    Window::OnDisable();
}

void MergeGearWindow::OnGearChange() {
    Refresh();
}

// Changes what the grid lists and nothing else: the input and the materials stay chosen even if
// the new filter hides them from the grid.
void MergeGearWindow::OnClickClassSelected(ClassCommander classCommander, ClassGear classGear) {
    _classCommander = classCommander;
    _classGear = classGear;
    Refresh();
}

// Taking the input back empties the material slots too, because they were chosen to suit that gear
// and its recipe.
void MergeGearWindow::OnClickGearInput(UIBaseItem&) {
    ResetGear();
    Refresh();
}

// Tells whether a gear is the right kind for the recipe, leaving its grade to CanSelectItem. A
// strict recipe wants the same gear id; any other accepts a different gear of the same class and
// slot.
bool MergeGearWindow::CanSelectMaterial(const GearItemController& gear) const {
    if (!_gearInput || !_gearsMergeConfig)
        return false;
    if (_gearsMergeConfig->InputNeedToSame())
        return gear.GearId() == _gearInput->GearId();
    return gear.ClassID() == _gearInput->ClassID() && gear.SlotIndex() == _gearInput->SlotIndex();
}

// Decides whether a grid cell is selectable or greyed. Before an input is chosen any gear below
// the maximum rarity will do; afterwards it must fit as a partner.
bool MergeGearWindow::CanSelectItem(const GearItemController& gear) const {
    if (gear.IsMaxRarity())
        return false;
    if (!_gearInput)
        return true;
    // The input cannot be its own partner. The recipe's list counts the input as entry 0, so a
    // partner's grade is entry 1 and a shorter list has no partner to offer.
    if (&gear == _gearInput || !_gearsMergeConfig || _gearsMergeConfig->Inputs().size() < 2)
        return false;
    const Rarity partner = GearHelper::ToRarity(_gearsMergeConfig->Inputs()[1]);
    return CanSelectMaterial(gear) && gear.UserData()->rarity() == partner;
}

// Three recipe inputs mean the gear plus two materials. Without an input gear the answer is also
// true, so the empty window shows both slots.
bool MergeGearWindow::Need2Material() const {
    return !_gearInput || (_gearsMergeConfig && _gearsMergeConfig->Inputs().size() == 3);
}

// With a recipe of two inputs the first slot is enough; with three, both must be filled. The
// recipe's own check of the gears follows in OnClickMerge.
bool MergeGearWindow::CanMerge() const {
    return _gearInput && _materials.size() == MaterialSlots && _materials[0] && (!Need2Material() || _materials[1]);
}

// Clears the choices without redrawing the grid or the cards, so the caller must see to a Refresh,
// directly or through GearChange. The second slot is shown again because a recipe of two inputs
// may have hidden it.
void MergeGearWindow::ResetGear() {
    _gearInput = nullptr;
    _gearsMergeConfig = nullptr;
    _materials.assign(MaterialSlots, std::nullopt);
    if (uiMaterials.size() > 1)
        uiMaterials[1]->node().SetActive(true);
}

// The order matters: the recipe must be found before the gears are sorted into selectable and
// greyed, and the grid must be filled before RefreshMaterial marks cells in it.
void MergeGearWindow::Refresh() {
    GearController& gears = Shortcut::Gear();
    uiInput->SetData(
        _gearInput ? std::optional(_gearInput->Data()) : std::nullopt,
        [this](UIBaseItem& widget) { OnClickGearInput(widget); }, false, false, _gearInput.get());
    goNoneInput->SetActive(!_gearInput);
    goStat->SetActive(_gearInput != nullptr);
    // Looked up anew each time, so a recipe never outlives the input it belongs to. It stays null
    // when the tables or a recipe are missing, and the methods that use it test for that.
    _gearsMergeConfig = nullptr;
    if (_gearInput) {
        if (const GearsConfig* tables = GearHelper::Tables())
            _gearsMergeConfig = tables->MergeConfig().GetConfig(_gearInput->UserData()->rarity());
        RefreshPreview();
    } else {
        uiOutput->SetData(std::nullopt);
    }

    std::vector<BaseItem> selectable;
    std::vector<BaseItem> greyed;
    // Gear materials are offered just for recipes that accept unlike pieces. The item's id is the
    // input's rarity and its amount is all that the player holds.
    if (_gearInput && _gearsMergeConfig && !_gearsMergeConfig->InputNeedToSame()) {
        const int rarityID = static_cast<int>(_gearInput->UserData()->rarity().rarityID());
        if (const int held = HeldMaterials(rarityID); held > 0)
            selectable.emplace_back(RewardID::GearMaterial, held, rarityID);
    }
    _gearEquip.clear();
    std::vector<GearItemController*> all;
    const std::vector<std::shared_ptr<GearProgress>> owned = GearController::AllGears();
    // Takes the entries past the bag's count, which relies on AllGears listing the bag first: with
    // 7 gears in the bag and 10 in all, entries 7 to 9 are kept.
    if (ProgressData* data = Progress::data())
        _gearEquip.assign(owned.begin() + static_cast<std::ptrdiff_t>(data->inventory().Gears().size()), owned.end());
    for (const std::shared_ptr<GearProgress>& gear : owned)
        if (GearItemController* model = gears.GetGear(gear->IDSave()))
            all.push_back(model);
    const DefenderClassID classFilter = ClassCommanderExtension::GetDefenderClassID(_classCommander);
    for (GearItemController* gear : SortGear::Sorted(all)) {
        // Gears that can go no higher, or that have no config, are left out of the grid and not
        // merely greyed.
        if (gear->IsMaxRarity() || !gear->Config())
            continue;
        if (_classGear != ClassGear::All && gear->SlotIndex() != UIFilterGear::GetGearClassID(_classGear))
            continue;
        if (_classCommander != ClassCommander::All && gear->ClassID() != classFilter)
            continue;
        const BaseItem& item = gear->Data();
        // A gear already lying in a material slot is greyed, so it cannot be put into the second
        // slot as well.
        const bool inSlot = std::ranges::any_of(_materials, [&](const auto& m) { return m && SameThing(*m, item); });
        (CanSelectItem(*gear) && !inSlot ? selectable : greyed).push_back(item);
    }
    _items = selectable;
    _items.insert(_items.end(), greyed.begin(), greyed.end());
    // `_itemBlack` runs parallel to `_items`, selectable ones first. With 3 selectable and 5
    // greyed, assign writes three false and resize adds five true, leaving the first three as they
    // are.
    _itemBlack.assign(selectable.size(), false);
    _itemBlack.resize(_items.size(), true);
    FillGrid(true);
    RefreshMaterial();
    filterCommanderGear->SetData(_classCommander, _classGear,
                                 [this](ClassCommander classCommander, ClassGear classGear) {
                                     OnClickClassSelected(classCommander, classGear);
                                 });
}

// Needs an input gear, which Refresh makes sure of. Without a recipe the output grade equals the
// present one and the preview shows the gear unchanged.
void MergeGearWindow::RefreshPreview() {
    const GearProgress& record = *_gearInput->UserData();
    textName->SetText(_gearInput->GetName());
    const Rarity output = _gearsMergeConfig ? GearHelper::ToRarity(_gearsMergeConfig->Output()) : record.rarity();
    // The merged gear is shown as the input's piece at the grade the recipe makes.
    BaseItem shown = _gearInput->Data();
    uiOutput->SetData(shown, {}, false, false, _gearInput.get());
    // The output widget was filled with the input's own data, so the new rarity and stars are set
    // on its card afterwards; the gear record is not touched.
    if (auto* card = dynamic_cast<UIGear*>(uiOutput->currentItem())) {
        card->SetRarity(output.rarityID());
        card->SetStat(output.nStar());
    }
    const bool percent = GearAffectIDExts::IsPercent(record.AffectMain());
    const float now = _gearInput->GetMainStatLevel();
    // Computed at the present level, so the difference comes from the grade alone: 120 now and 150
    // after gives a bonus of 30.
    const float after = _gearInput->GetMainStatLevel(output, _gearInput->GetLevel());
    mainStat->SetData(AffectName(record.AffectMain()), PelsoExtensions::GetStringStat(now, percent),
                      "+ " + PelsoExtensions::GetStringStat(after - now, percent));
    const std::vector<GearAffectID>& subs = record.AffectSubs();
    for (size_t line = 0; line < subStat.size(); ++line) {
        if (line < subs.size())
            subStat[line]->SetData(AffectName(subs[line]), _gearInput->GetStringSubStat(subs[line]), "");
        else if (line == subs.size() && output.rarityID() != record.rarity().rarityID())
            subStat[line]->SetData(PelsoExtensions::ChangeColorGreen(TermHelper::Translate("ui/random_stat")), "", "");
        else
            subStat[line]->SetData("", "", "");
    }
}

// Draws the grid from `_items` and `_itemBlack` as they stand, so a flag has to be changed before
// this call to be seen.
void MergeGearWindow::FillGrid(bool showMergeBadges) {
    inventory->SetData(
        _items, [this](UIBaseItem& widget) { OnClickInventory(widget); }, _itemBlack, false, {}, showMergeBadges);
}

void MergeGearWindow::RefreshMaterial() {
    // The loop stops at the shorter of the two lists, so a layout with fewer widgets than slots is
    // not read past its end.
    for (size_t slot = 0; slot < uiMaterials.size() && slot < _materials.size(); ++slot)
        uiMaterials[slot]->SetData(
            _materials[slot], [this](UIBaseItem& widget) { OnClickMaterial(widget); }, false, false);
    if (uiMaterials.size() > 1)
        uiMaterials[1]->node().SetActive(Need2Material());
    // A gear in a slot is a single piece and is marked as taken in the grid. Gear materials get no
    // such mark, since one cell stands for the whole amount held.
    for (const std::optional<BaseItem>& material : _materials)
        if (material && material->Type == RewardID::Gear)
            inventory->SetClaimed(*material, true);
    if (_gearInput)
        inventory->SetClaimed(_gearInput->Data(), true);
    const bool ready = CanMerge();
    buttonMerge->SetActiveButton(ready);
    fxMergeReady->SetActive(ready);
    buttonQuickMerge->node().SetActive(false);
}

// Counts slots, not amounts, so the result lies between 0 and 2.
int MergeGearWindow::MaterialsInSlots(const BaseItem& material) const {
    return static_cast<int>(
        std::ranges::count_if(_materials, [&](const auto& m) { return m && SameThing(*m, material); }));
}

// The first tap chooses the input gear and redraws everything, since the recipe decides what may
// follow. Later taps fill material slots until the recipe has enough.
void MergeGearWindow::OnClickInventory(UIBaseItem& widget) {
    if (!widget.data())
        return;
    // Taken as a copy, because a redraw of the grid may put another item into the tapped widget.
    const BaseItem item = *widget.data();
    if (!_gearInput) {
        if (item.Type != RewardID::Gear)
            return;
        _gearInput = Shortcut::Gear().GetGear(item.Id);
        Shared<UIServices>().PlaySound(&UISoundConfig::mergeAddItem);
        Refresh();
        return;
    }
    // For a recipe of two inputs one filled slot already counts as full, and further taps are
    // ignored.
    const bool full = _materials[0] && (!Need2Material() || _materials[1]);
    if (widget.isBlack() || full)
        return;
    if (item.Type == RewardID::Gear)
        ClickGearInInventory(widget, item);
    else if (item.Type == RewardID::GearMaterial)
        ClickGearMaterialInInventory(widget, item);
    else
        return;
    Shared<UIServices>().PlaySound(&UISoundConfig::mergeAddItem);
    RefreshMaterial();
}

// Uses the first free slot, and the caller has checked that there is one. If slot 0 was emptied
// while slot 1 is still filled, the next gear goes into slot 0.
void MergeGearWindow::ClickGearInInventory(UIBaseItem& widget, const BaseItem& item) {
    (_materials[0] ? _materials[1] : _materials[0]) = item;
    // The widget is darkened for now and the stored flag for later: the next FillGrid draws from
    // the flags and would otherwise light the cell again.
    widget.SetBlack(true);
    UpdateBlackItem(item, true);
}

void MergeGearWindow::ClickGearMaterialInInventory(UIBaseItem& widget, const BaseItem& item) {
    // One slot per material held: a single material cannot fill both.
    if (MaterialsInSlots(item) >= HeldMaterials(item.Id))
        return;
    BaseItem one = item;
    // The grid cell carries the whole amount held, but a slot pays for one unit: of 7 held, 1 is
    // placed and later spent.
    one.Amount = 1;
    (_materials[0] ? _materials[1] : _materials[0]) = one;
    // The cell goes dark when the recipe is satisfied or no unit is left. With 1 held and 2 needed
    // it darkens after the first tap; with 5 held and 2 needed, after the second.
    const bool done = CanMerge() || MaterialsInSlots(item) >= HeldMaterials(item.Id);
    if (done) {
        widget.SetBlack(true);
        UpdateBlackItem(item, true);
    }
}

void MergeGearWindow::UpdateBlackItem(const BaseItem& item, bool isBlack) {
    for (size_t index = 0; index < _items.size(); ++index)
        if (SameThing(_items[index], item)) {
            _itemBlack[index] = isBlack;
            return;
        }
}

// The tapped widget is matched by the item it shows and not by its position; RemoveMaterial leaves
// a slot alone when the item differs.
void MergeGearWindow::OnClickMaterial(UIBaseItem& widget) {
    for (size_t slot = 0; slot < _materials.size(); ++slot)
        RemoveMaterial(slot, widget);
}

void MergeGearWindow::RemoveMaterial(size_t slot, const UIBaseItem& widget) {
    if (!_materials[slot] || !widget.data() || !SameThing(*_materials[slot], *widget.data()))
        return;
    // The item may be chosen again, so its flag is cleared while the slot still names it, and
    // before FillGrid draws from the flags.
    for (size_t index = 0; index < _items.size(); ++index)
        if (SameThing(_items[index], *_materials[slot]))
            _itemBlack[index] = false;
    _materials[slot].reset();
    FillGrid(false);
    // Runs after FillGrid, so that the input and a gear left in the other slot are marked in the
    // freshly filled grid.
    RefreshMaterial();
}

// Works in strict stages: gather the pieces, check them, pay the materials, take worn gears off,
// merge, clear the choices, then announce the result. A refusal during the first two stages shows
// a notice and leaves gears and materials as they were.
void MergeGearWindow::OnClickMerge() {
    if (!CanMerge()) {
        Shared<UIServices>().ShowNotification(TermHelper::NotEnoughMaterial());
        return;
    }
    GearController& gears = Shortcut::Gear();
    GearItemController* input = _gearInput;
    // The input goes in first, matching its place as entry 0 of the recipe; the materials follow
    // in slot order.
    std::vector<std::shared_ptr<GearProgress>> datas{input->UserData()};
    std::vector<BaseItem> spentMaterials;
    std::vector<GearItemController*> partners;
    for (const std::optional<BaseItem>& material : _materials) {
        if (!material)
            continue;
        if (material->Type == RewardID::Gear) {
            GearItemController* partner = gears.GetGear(material->Id);
            if (!partner) {
                Shared<UIServices>().ShowNotification(TermHelper::NotEnoughMaterial());
                return;
            }
            partners.push_back(partner);
            datas.push_back(partner->UserData());
        } else {
            const Rarity grade(input->UserData()->rarity().rarityID(), 0);
            // The merge works on gear records, so a gear material is turned into one: the input's
            // gear id and rarity with zero stars. What is really paid is kept apart in
            // `spentMaterials`.
            datas.push_back(std::make_shared<GearProgress>(input->GearId(), grade));
            spentMaterials.push_back(*material);
        }
    }
    // Nothing is paid or taken off before the recipe is known to take these gears.
    std::vector<BaseItem> needed = GameUtils::CombineBaseItem(spentMaterials);
    // The cost is checked as one combined list, so two units of the same material are asked for
    // together and not as two separate single units.
    if (!GearHelper::CanMerge(datas) || !GameUtils::CanSpentCurrency(needed, false, false)) {
        Shared<UIServices>().ShowNotification(TermHelper::NotEnoughMaterial());
        return;
    }
    for (const BaseItem& material : spentMaterials)
        GameUtils::SpentData(material, "gear_merge");
    input->TrackingMerge("use_to_fuse");
    // Merging takes gear from the bag only: worn pieces come off their teams first.
    std::vector<GearItemController*> taken{input};
    taken.insert(taken.end(), partners.begin(), partners.end());
    for (GearItemController* gear : taken)
        if (gear->IsEquiped())
            gear->Unequip();
    const std::shared_ptr<GearProgress> merged = GearHelper::Merge(datas);
    if (!merged) {
        Log::Error("MergeGearWindow | the merge was refused after its check");
        return;
    }
    // The reward carries the saved id of the new gear as its item id, the same id by which GetGear
    // finds it below.
    const BaseItem reward(RewardID::Gear, 1, merged->IDSave(), static_cast<int>(merged->rarity().rarityID()),
                          merged->GearID());
    // Must come before GearChange is posted: this window listens to that event, and its Refresh
    // would otherwise read an input that the merge has used up.
    ResetGear();
    // The merge marks are reset and worked out again before the event, so listeners that redraw
    // run after both.
    gears.ResetCanMerge();
    gears.UpgradeCanMerge();
    EventDispatcher::PostEvent(EventID::GearChange);
    TriggerMergeQuest();
    if (GearItemController* made = gears.GetGear(merged->IDSave()))
        made->TrackingMerge("fuse");
    for (GearItemController* partner : partners)
        partner->TrackingMerge("use_to_fuse");
    // Switched off and on again so that the effect starts anew even if the one from the last merge
    // is still active.
    fxMergeComplete->SetActive(false);
    fxMergeComplete->SetActive(true);
    Shared<UIServices>().PlaySound(&UISoundConfig::mergeComplete);
    // Stored before the delay starts, because DelayRefreshComplete takes the reward from this
    // field and does nothing when it is empty.
    _pendingReward = reward;
    DelayRefresh(RewardDelaySeconds);
}

// Shows the reward of the last merge. The field is emptied before the callback runs, so a second
// call returns at the first check and the same reward is not shown twice.
void MergeGearWindow::DelayRefreshComplete() {
    if (!_pendingReward)
        return;
    const std::vector<BaseItem> rewards{*_pendingReward};
    _pendingReward.reset();
    if (const auto& show = Shared<WalletServices>().showRewards)
        show(rewards, {});
    fxMergeComplete->SetActive(false);
}

void MergeGearWindow::OnClickQuickMerge() {
    TriggerMergeQuest();
}

REGISTER_COMPONENT(UIMergeStat);
REGISTER_COMPONENT(MergeGearWindow);

} // namespace ostrabay
