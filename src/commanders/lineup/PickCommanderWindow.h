// Where the player changes the battle lineup: a lineup slot and a second choice (an owned commander outside the
// lineup, or another slot) trade places after a short flight of their cards. Also switches the lineup preset.
#pragma once

#include "commanders/lineup/LineupWidgets.h"
#include "commanders/views/SlotCommanders.h"
#include "engine/tween/Ease.h"
#include "ui/window/Window.h"

#include <optional>

namespace ostrabay {

class PickCommanderWindow : public Window {
public:
    static constexpr float TimeMove = 0.5f;

    void Refresh();
    void OnClassSelected(ClassCommander filter);
    void OnClickSlot(UISlotCommanderLong& slot, ProgressTeam* team);
    void OnClickInventory(UIBaseItem& view);
    void OnClickPreset(int preset);
    void OnClickButtonClose() override;

    // While the two cards fly, taps are ignored.
    bool isSwapping() const { return _isSwapping; }
    ClassCommander classCommander() const { return _classCommander; }
    UISlotCommanderLong* slotSelect() const { return _slotSelect.get(); }
    const std::optional<BaseItem>& inventorySelected() const { return _inventorySelected; }
    // Ends a flight under way at once, as its end would.
    void SwapSlot();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    void ClearChoices();
    void PlayFxWaiting();
    void StopFxWaiting();
    void ShowFxSwapSlot();

    std::vector<Ref<UIBaseButton>> buttonTeamPlays;
    Ref<UIListSlotCommanderLong> listSlotCommander;
    Ref<UIHeroInventory> inventory;
    Ref<UIFilterClass> filterClass;
    // The flying copies: 0 carries the slot's commander, 1 the second choice.
    std::vector<Ref<UIBaseItem>> fxItems;
    Ease easeMove = Ease::InCirc;

    ClassCommander _classCommander = ClassCommander::All;
    Ref<UISlotCommanderLong> _slotSelect;
    std::optional<BaseItem> _inventorySelected;
    // The view of the second choice: a grid cell or a lineup slot's node.
    Ref<Node> _inventorySelectedNode;
    bool _isSwapping = false;

    FIELDS(PickCommanderWindow, buttonTeamPlays, listSlotCommander, inventory, filterClass, fxItems, easeMove)
};

} // namespace ostrabay
