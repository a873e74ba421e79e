#include "commanders/lineup/PickCommanderWindow.h"

#include "commanders/views/CommanderItemViews.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void PickCommanderWindow::OnCreate() {
    Window::OnCreate();
    for (int preset = 0; preset < static_cast<int>(buttonTeamPlays.size()); ++preset)
        buttonTeamPlays[preset]->AddListener({this, [this, preset] { OnClickPreset(preset); }});
}

void PickCommanderWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    ClearChoices();
    for (const Ref<UIBaseItem>& copy : fxItems)
        copy->node().SetActive(false);
    Refresh();
}

void PickCommanderWindow::ClearChoices() {
    if (UISlotCommanderLong* slot = _slotSelect.get())
        slot->SetSelect(false);
    _slotSelect = nullptr;
    _inventorySelected.reset();
    _inventorySelectedNode = nullptr;
}

void PickCommanderWindow::Refresh() {
    ProgressData* data = Progress::data();
    if (!data)
        return;
    Formation& formation = data->formation();
    listSlotCommander->OnClickTeam = [this](UISlotCommanderLong& slot, ProgressTeam* team) { OnClickSlot(slot, team); };
    listSlotCommander->Refresh();
    if (UISlotCommanderLong* slot = _slotSelect.get())
        slot->SetSelect(true);
    const std::vector<BaseItem> items = Lineup::Undeployed(formation, _classCommander);
    std::vector<HeroInventoryData> rows = Lineup::Rows(items, false);
    inventory->SetData(std::move(rows), [this](UIBaseItem& view) { OnClickInventory(view); }, false);
    for (int preset = 0; preset < static_cast<int>(buttonTeamPlays.size()); ++preset)
        buttonTeamPlays[preset]->SetActiveButton(preset == formation.PlayTeamsSelect());
    filterClass->SetData(_classCommander, [this](ClassCommander filter) { OnClassSelected(filter); });
}

void PickCommanderWindow::OnClassSelected(ClassCommander filter) {
    if (_isSwapping)
        return;
    _classCommander = filter;
    Refresh();
}

void PickCommanderWindow::OnClickSlot(UISlotCommanderLong& slot, ProgressTeam* team) {
    if (_isSwapping || !team)
        return;
    ProgressData* data = Progress::data();
    if (!data)
        return;
    if (data->formation().RecentPlayTeams().size() == 1) {
        Shared<UIServices>().ShowNotification(TermHelper::Translate("noti/cant_remote_last_hero"));
        return;
    }
    if (!_slotSelect) {
        _slotSelect = &slot;
        slot.SetSelect(true);
    } else if (!_inventorySelected) {
        if (_slotSelect.get() == &slot) {
            slot.SetSelect(false);
            _slotSelect = nullptr;
            StopFxWaiting();
            return;
        }
        _inventorySelected = slot.Data();
        _inventorySelectedNode = &slot.node();
    }
    if (_inventorySelected)
        ShowFxSwapSlot();
    else
        PlayFxWaiting();
}

void PickCommanderWindow::OnClickInventory(UIBaseItem& view) {
    if (_isSwapping || !view.data())
        return;
    if (_inventorySelected) {
        if (Node* chosen = _inventorySelectedNode.get())
            if (UIBaseItem* chosenView = chosen->GetComponent<UIBaseItem>())
                chosenView->SetSelect(false);
        if (_inventorySelected->Id == view.data()->Id) {
            _inventorySelected.reset();
            _inventorySelectedNode = nullptr;
            StopFxWaiting();
            return;
        }
    }
    _inventorySelected = view.data();
    _inventorySelectedNode = &view.node();
    view.SetSelect(true);
    if (!_slotSelect)
        PlayFxWaiting();
    else
        ShowFxSwapSlot();
}

void PickCommanderWindow::PlayFxWaiting() {
    listSlotCommander->PlayFxWaiting();
    inventory->PlayFxWaiting();
    Shared<UIServices>().PlaySound(&UISoundConfig::removeGear);
}

void PickCommanderWindow::StopFxWaiting() {
    listSlotCommander->StopFxWaiting();
    inventory->StopFxWaiting();
}

void PickCommanderWindow::ShowFxSwapSlot() {
    UISlotCommanderLong* slot = _slotSelect.get();
    Node* other = _inventorySelectedNode.get();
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
    Tween::Move(fxItems[0]->node(), to, TimeMove)
        .SetEase(easeMove)
        .SetUnscaled()
        .OnComplete({this, &PickCommanderWindow::SwapSlot});
    Tween::Move(fxItems[1]->node(), from, TimeMove).SetEase(easeMove).SetUnscaled();
    Shared<UIServices>().PlaySound(&UISoundConfig::changeHeroCard);
    StopFxWaiting();
}

void PickCommanderWindow::SwapSlot() {
    const bool wasSwapping = std::exchange(_isSwapping, false);
    for (const Ref<UIBaseItem>& copy : fxItems) {
        Tween::KillOf(copy->node());
        copy->node().SetActive(false);
    }
    if (Node* other = _inventorySelectedNode.get())
        other->SetActive(true);
    UISlotCommanderLong* slot = _slotSelect.get();
    ProgressData* data = Progress::data();
    if (!slot || !_inventorySelected || !data || !slot->progressTeam()) {
        if (wasSwapping)
            Refresh();
        return;
    }
    Formation& formation = data->formation();
    const ProgressTeam* picked = formation.GetTeam(static_cast<CommanderID>(_inventorySelected->Id));
    if (picked && Lineup::Exchange(formation, slot->progressTeam()->ID(), picked->ID()))
        Progress::OnDataChanged(EventID::None);
    ClearChoices();
    Refresh();
    EventDispatcher::PostEvent(EventID::ChangeTeamCommander);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

void PickCommanderWindow::OnClickPreset(int preset) {
    if (_isSwapping)
        return;
    ProgressData* data = Progress::data();
    if (!data)
        return;
    data->formation().SetPlayTeamsSelect(preset);
    ClearChoices();
    StopFxWaiting();
    Refresh();
    EventDispatcher::PostEvent(EventID::ChangeTeamCommander);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
    Lineup::ReportPresetClick(preset);
}

void PickCommanderWindow::OnClickButtonClose() {
    if (_isSwapping)
        return;
    ProgressData* data = Progress::data();
    if (data && static_cast<int>(data->formation().RecentPlayTeams().size()) < Lineup::MaxSlot) {
        Shared<UIServices>().ShowNotification(TermHelper::Translate("noti/need_5_heroes_in_team"));
        return;
    }
    Window::OnClickButtonClose();
    EventDispatcher::PostEvent(EventID::RefreshCommanderWindow);
    Shared<UIServices>().PlaySound(&UISoundConfig::confirm);
}

REGISTER_COMPONENT(PickCommanderWindow);

} // namespace ostrabay
