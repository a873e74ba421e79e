// The swap of the team pick windows: a team slot and a second choice (a commander of the grid, or another slot) trade
// places after their two cards fly to each other's place. The lineup window and the expedition's team pick share it;
// each says what a trade changes, and redraws. Taps while the cards fly are ignored.
#pragma once

#include "commanders/views/SlotCommanders.h"
#include "data/ids/CommanderID.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <optional>
#include <vector>

namespace ostrabay {

class ProgressTeam;

class UITeamSwap : public Component {
public:
    static constexpr float TimeMove = 0.5f;

    // Filled by the owning window: the waiting pulse of its slots and grid, the trade of team `slotTeamId` for the
    // team of commander `other` (the window saves it and tells of it), and its redraw.
    std::function<void(bool waiting)> showWaiting;
    std::function<void(int slotTeamId, CommanderID other)> exchange;
    std::function<void()> refresh;

    // The waiting pulse on the owner's slot row and grid, each with PlayFxWaiting and StopFxWaiting.
    template <class Slots, class Grid>
    void PulseOn(Slots& slotRow, Grid& grid) {
        showWaiting = [slotRow = Ref<Slots>(&slotRow), grid = Ref<Grid>(&grid)](bool waiting) {
            if (!slotRow || !grid)
                return;
            if (waiting) {
                slotRow->PlayFxWaiting();
                grid->PlayFxWaiting();
            } else {
                slotRow->StopFxWaiting();
                grid->StopFxWaiting();
            }
        };
    }

    void OnClickSlot(UISlotCommanderLong& slot, ProgressTeam* team);
    void OnClickInventory(UIBaseItem& view);
    // Drops both choices and their looks, and stops the pulses.
    void Clear();
    // Lands a flight under way at once, as its end would.
    void SwapSlot();
    // The selected slot shows its frame again after a redraw.
    void ShowSelection();

    bool isSwapping() const { return _isSwapping; }
    UISlotCommanderLong* slotSelect() const { return _slotSelect.get(); }
    const std::optional<BaseItem>& inventorySelected() const { return _inventorySelected; }

    void HideFlights();

private:
    void ShowFxSwapSlot();
    void ClearChoices();

    // The flying copies: 0 carries the slot's commander, 1 the second choice.
    std::vector<Ref<UIBaseItem>> fxItems;
    Ease easeMove = Ease::InCirc;

    Ref<UISlotCommanderLong> _slotSelect;
    std::optional<BaseItem> _inventorySelected;
    // The view of the second choice: a grid cell or a slot's node.
    Ref<Node> _inventorySelectedNode;
    bool _isSwapping = false;

    FIELDS(UITeamSwap, fxItems, easeMove)
};

} // namespace ostrabay
