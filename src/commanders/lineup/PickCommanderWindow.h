// Where the player changes the battle lineup: a lineup slot and a second choice (an owned commander outside the
// lineup, or another slot) trade places after a short flight of their cards (`UITeamSwap`). Also switches the
// lineup preset.
#pragma once

#include "commanders/lineup/LineupWidgets.h"
#include "commanders/lineup/UITeamSwap.h"
#include "commanders/views/SlotCommanders.h"
#include "ui/window/Window.h"

#include <optional>

namespace ostrabay {

class PickCommanderWindow : public Window {
public:
    static constexpr float TimeMove = UITeamSwap::TimeMove;

    void Refresh();
    // A preset or filter change drops the choices made.
    void OnClassSelected(ClassCommander filter);
    void OnClickSlot(UISlotCommanderLong& slot, ProgressTeam* team);
    void OnClickInventory(UIBaseItem& view);
    void OnClickPreset(int preset);
    void OnClickButtonClose() override;

    // While the two cards fly, taps are ignored.
    bool isSwapping() const { return swap->isSwapping(); }
    ClassCommander classCommander() const { return _classCommander; }
    UISlotCommanderLong* slotSelect() const { return swap->slotSelect(); }
    const std::optional<BaseItem>& inventorySelected() const { return swap->inventorySelected(); }

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    void Exchange(int slotTeamId, CommanderID other);

    std::vector<Ref<UIBaseButton>> buttonTeamPlays;
    Ref<UIListSlotCommanderLong> listSlotCommander;
    Ref<UIHeroInventory> inventory;
    Ref<UIFilterClass> filterClass;
    Ref<UITeamSwap> swap;

    ClassCommander _classCommander = ClassCommander::All;

    FIELDS(PickCommanderWindow, buttonTeamPlays, listSlotCommander, inventory, filterClass, swap)
};

} // namespace ostrabay
