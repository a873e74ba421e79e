/*
 * Collects two choices, flies a copy of each card to the other's place and then has the owner make
 * the trade. The first choice may be a slot or a grid cell; once both are known ShowFxSwapSlot
 * starts the flight, and SwapSlot ends it, calling `exchange` and then `refresh`. `_isSwapping` is
 * up for the length of the flight, and taps and Clear do nothing while it is. The owner sets the
 * callbacks; each is tested before use.
 */
#include "commanders/lineup/UITeamSwap.h"

#include "commanders/views/CommanderItemViews.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "state/progress/ProgressTeam.h"
#include "ui/UIServices.h"

namespace ostrabay {

void UITeamSwap::HideFlights() {
    for (const Ref<UIBaseItem>& copy : fxItems)
        copy->node().SetActive(false);
}

void UITeamSwap::ClearChoices() {
    if (UISlotCommanderLong* slot = _slotSelect.get())
        slot->SetSelect(false);
    // The second choice may be a lineup slot instead of a grid cell, so its node is asked for a
    // card view and left alone if it has none.
    if (Node* chosen = _inventorySelectedNode.get())
        if (UIBaseItem* chosenView = chosen->GetComponent<UIBaseItem>())
            chosenView->SetSelect(false);
    _slotSelect = nullptr;
    _inventorySelected.reset();
    _inventorySelectedNode = nullptr;
}

void UITeamSwap::Clear() {
    // The flight still needs both choices when it lands, so they cannot be dropped before SwapSlot
    // has read them.
    if (_isSwapping)
        return;
    ClearChoices();
    if (showWaiting)
        showWaiting(false);
}

void UITeamSwap::ShowSelection() {
    if (UISlotCommanderLong* slot = _slotSelect.get())
        slot->SetSelect(true);
}

void UITeamSwap::OnClickSlot(UISlotCommanderLong& slot, ProgressTeam* team) {
    if (_isSwapping || !team)
        return;
    if (!_slotSelect) {
        _slotSelect = &slot;
        slot.SetSelect(true);
    } else if (!_inventorySelected) {
        // A second tap on the chosen slot takes the choice back. A tap on another slot makes that
        // one the second choice, so two slots can trade places.
        if (_slotSelect.get() == &slot) {
            slot.SetSelect(false);
            _slotSelect = nullptr;
            if (showWaiting)
                showWaiting(false);
            return;
        }
        _inventorySelected = slot.Data();
        _inventorySelectedNode = &slot.node();
    }
    // When a grid cell was chosen first, the slot tapped now completes the pair and the flight
    // starts at once. Otherwise the pulse invites the second choice.
    if (_inventorySelected) {
        ShowFxSwapSlot();
    } else if (showWaiting) {
        showWaiting(true);
        Shared<UIServices>().PlaySound(&UISoundConfig::removeGear);
    }
}

void UITeamSwap::OnClickInventory(UIBaseItem& view) {
    if (_isSwapping || !view.data())
        return;
    if (_inventorySelected) {
        if (Node* chosen = _inventorySelectedNode.get())
            if (UIBaseItem* chosenView = chosen->GetComponent<UIBaseItem>())
                chosenView->SetSelect(false);
        // Tapping the chosen commander again drops the choice; tapping a different one goes on
        // below and replaces it.
        if (_inventorySelected->Id == view.data()->Id) {
            _inventorySelected.reset();
            _inventorySelectedNode = nullptr;
            if (showWaiting)
                showWaiting(false);
            return;
        }
    }
    _inventorySelected = view.data();
    _inventorySelectedNode = &view.node();
    view.SetSelect(true);
    if (_slotSelect) {
        ShowFxSwapSlot();
    } else if (showWaiting) {
        showWaiting(true);
        Shared<UIServices>().PlaySound(&UISoundConfig::removeGear);
    }
}

void UITeamSwap::ShowFxSwapSlot() {
    UISlotCommanderLong* slot = _slotSelect.get();
    Node* other = _inventorySelectedNode.get();
    // With a card, a node or a flying copy missing there is nothing to animate, so the trade is
    // made at once.
    if (!slot || !other || !slot->Data() || fxItems.size() < 2) {
        SwapSlot();
        return;
    }
    _isSwapping = true;
    const Vec3 from = slot->node().position();
    const Vec3 to = other->position();
    slot->commanderCard().node().SetActive(false);
    other->SetActive(false);
    fxItems[0]->node().SetActive(true);
    fxItems[0]->SetData(*slot->Data(), {}, false, false);
    fxItems[0]->node().SetPosition(from);
    fxItems[1]->node().SetActive(true);
    fxItems[1]->SetData(*_inventorySelected, {}, false, false);
    fxItems[1]->node().SetPosition(to);
    // Both copies fly for the same time, but just one carries the completion, so that SwapSlot
    // runs once for each flight.
    Tween::Move(fxItems[0]->node(), to, TimeMove)
        .SetEase(easeMove)
        .SetUnscaled()
        .OnComplete({this, &UITeamSwap::SwapSlot});
    Tween::Move(fxItems[1]->node(), from, TimeMove).SetEase(easeMove).SetUnscaled();
    Shared<UIServices>().PlaySound(&UISoundConfig::changeHeroCard);
    if (showWaiting)
        showWaiting(false);
}

void UITeamSwap::SwapSlot() {
    // The flag falls before the callbacks run, so what they call is not refused as if the cards
    // were still flying. The old value tells whether a flight has hidden cards that need a redraw.
    const bool wasSwapping = std::exchange(_isSwapping, false);
    for (const Ref<UIBaseItem>& copy : fxItems) {
        Tween::KillOf(copy->node());
        copy->node().SetActive(false);
    }
    if (Node* other = _inventorySelectedNode.get())
        other->SetActive(true);
    UISlotCommanderLong* slot = _slotSelect.get();
    const std::optional<BaseItem> chosen = _inventorySelected;
    if (!slot || !chosen || !slot->progressTeam()) {
        if (wasSwapping && refresh)
            refresh();
        return;
    }
    // The team id and the chosen item are copied out first, because ClearChoices empties both
    // choices. The trade then comes before the redraw, which has to show the new lineup.
    const int slotTeam = slot->progressTeam()->ID();
    ClearChoices();
    if (exchange)
        exchange(slotTeam, static_cast<CommanderID>(chosen->Id));
    if (refresh)
        refresh();
}

REGISTER_COMPONENT(UITeamSwap);

} // namespace ostrabay
