// The blacksmith: one gear as input, one or two partners or gear materials in the material slots, a preview of the
// merged gear's stats, and the merge. The grid offers what can still be chosen first and greys the rest.
#pragma once

#include "commanders/gear/GearItemController.h"
#include "commanders/inventory/UIInventory.h"
#include "commanders/lineup/LineupWidgets.h"
#include "commanders/sort/UIFilterCommanderGear.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "ui/items/UIBaseItem.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/window/Window.h"

#include <memory>
#include <optional>
#include <vector>

namespace ostrabay {

class GearItemController;
class GearProgress;
struct GearsMergeUnitConfig;

// One stat line of the merge preview: the stat, its value now and what the merge adds.
class UIMergeStat : public Component {
public:
    void SetData(const std::string& key, const std::string& value, const std::string& bonus);

private:
    Ref<Label> textKey;
    Ref<Label> textValue;
    Ref<Label> textBonus;

    FIELDS(UIMergeStat, textKey, textValue, textBonus)
};

class MergeGearWindow : public Window {
public:
    static constexpr float RewardDelaySeconds = 0.8f;

    void Refresh();
    void RefreshMaterial();
    void OnClickInventory(UIBaseItem& widget);
    void OnClickMaterial(UIBaseItem& widget);
    void OnClickGearInput(UIBaseItem& widget);
    void OnClickMerge();
    void OnClickQuickMerge();
    void OnClickClassSelected(ClassCommander classCommander, ClassGear classGear);

    bool CanSelectItem(const GearItemController& gear) const;
    bool CanSelectMaterial(const GearItemController& gear) const;
    bool Need2Material() const;
    bool CanMerge() const;
    void ResetGear();

    GearItemController* gearInput() const { return _gearInput; }
    const std::vector<std::optional<BaseItem>>& materials() const { return _materials; }
    const std::vector<BaseItem>& items() const { return _items; }
    const std::vector<bool>& itemBlack() const { return _itemBlack; }

protected:
    void OnCreate() override;
    void OnSetup() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;
    void DelayRefreshComplete() override;

private:
    void OnGearChange();
    void FillGrid(bool showMergeBadges);
    void RemoveMaterial(size_t slot, const UIBaseItem& widget);
    void ClickGearInInventory(UIBaseItem& widget, const BaseItem& item);
    void ClickGearMaterialInInventory(UIBaseItem& widget, const BaseItem& item);
    void UpdateBlackItem(const BaseItem& item, bool isBlack);
    void RefreshPreview();
    // Gear materials of that kind already put into the slots.
    int MaterialsInSlots(const BaseItem& material) const;

    Ref<UIBaseItem> uiInput;
    Ref<UIBaseItem> uiOutput;
    std::vector<Ref<UIBaseItem>> uiMaterials;
    Ref<UIBaseButton> buttonMerge;
    Ref<UIBaseButton> buttonQuickMerge;
    Ref<UIInventory> inventory;
    Ref<Node> goNoneInput;
    Ref<Node> goStat;
    Ref<Label> textName;
    Ref<UIMergeStat> mainStat;
    std::vector<Ref<UIMergeStat>> subStat;
    Ref<Node> fxMergeComplete;
    Ref<Node> fxMergeReady;
    // The gear slot and commander class filter.
    Ref<UIFilterCommanderGear> filterCommanderGear;

    Ref<GearItemController> _gearInput;
    std::vector<std::optional<BaseItem>> _materials;
    const GearsMergeUnitConfig* _gearsMergeConfig = nullptr;
    std::vector<BaseItem> _items;
    std::vector<bool> _itemBlack;
    ClassCommander _classCommander = ClassCommander::All;
    ClassGear _classGear = ClassGear::All;
    std::vector<std::shared_ptr<GearProgress>> _gearEquip;
    std::optional<BaseItem> _pendingReward;

    FIELDS(MergeGearWindow, uiInput, uiOutput, uiMaterials, buttonMerge, buttonQuickMerge, inventory, goNoneInput,
           goStat, textName, mainStat, subStat, fxMergeComplete, fxMergeReady, filterCommanderGear)
};

} // namespace ostrabay
