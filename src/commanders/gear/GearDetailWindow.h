// One gear: its name, grade, slot level, main and sub stats and set bonus. Opened from the commander window it also
// offers the next level's price with enhance, and equip or unequip for the commander shown there.
#pragma once

#include "commanders/gear/GearItemController.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListSpentItem.h"
#include "ui/widgets/UIBaseButton.h"
#include "ui/window/WindowOf.h"

#include <variant>
#include <vector>

namespace ostrabay {

class GearItemController;

template <>
struct WindowParam<WindowID::GearDetail> {
    using Type = std::variant<GearItemController*, BaseItem>;
};

class GearDetailWindow : public WindowOf<WindowID::GearDetail> {
public:
    // The commander the actions are for; null unless the commander window is open.
    static class CommanderController* ActingCommander();

    void Refresh();
    void OnEnhance();
    // Buys every level that the wallet pays for, up to the top.
    void OnQuickEnhance();
    void OnClickButtonEquip();
    void OnClickButtonUnequip();
    GearItemController* gear() const { return _gear; }

protected:
    void OnCreate() override;
    // Takes a `GearItemController*`, or a gear item whose save id names an owned gear.
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshSetBonus();
    // Redraws when the shown gear changes under the window (a downgrade); only one window listens at a time.
    void Subscribe();
    void Unsubscribe();
    void OnEnhanceComplete();

    Ref<UIBaseItem> UIItem;
    Ref<Label> textName;
    Ref<Label> textRarity;
    Ref<Label> textLevel;
    Ref<Label> textType;
    Ref<Label> textAffectMain;
    std::vector<Ref<Label>> subStats;
    std::vector<Ref<Label>> setStats;
    Ref<UIListSpentItem> SpentItems;
    Ref<UIBaseButton> buttonEnhance;
    Ref<UIBaseButton> buttonQuickEnhance;
    Ref<UIBaseButton> buttonEquip;
    Ref<UIBaseButton> buttonUnequip;
    // The flash over the gear after a level was bought.
    OptionalRef<CanvasGroup> goFx;
    Tween _fx;

    Ref<GearItemController> _gear;

    FIELDS(GearDetailWindow, UIItem, textName, textRarity, textLevel, textType, textAffectMain, subStats, setStats,
           SpentItems, buttonEnhance, buttonQuickEnhance, buttonEquip, buttonUnequip, goFx)
};

} // namespace ostrabay
