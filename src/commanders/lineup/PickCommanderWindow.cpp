/*
 * Connects the taps of the lineup window to the swap widget and makes the lineup change when that
 * widget asks for it. Taps on slots and grid cells go to the swap, which calls Exchange and then
 * Refresh once both choices are made and the cards have landed. Refresh redraws slots, grid,
 * preset buttons and filter from the saved formation, so a change must be in the formation before
 * it runs. Preset, filter and close taps are refused while a swap is under way.
 */
#include "commanders/lineup/PickCommanderWindow.h"

#include "commanders/views/CommanderItemViews.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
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
    swap->PulseOn(*listSlotCommander, *inventory);
    // The swap knows nothing of the formation: these two callbacks are where a trade is saved and
    // where the window is drawn again afterwards.
    swap->exchange = [this](int slotTeamId, CommanderID other) { Exchange(slotTeamId, other); };
    swap->refresh = [this] { Refresh(); };
}

void PickCommanderWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    swap->Clear();
    swap->HideFlights();
    Refresh();
}

void PickCommanderWindow::Refresh() {
    ProgressData* data = Progress::data();
    if (!data)
        return;
    Formation& formation = data->formation();
    listSlotCommander->OnClickTeam = [this](UISlotCommanderLong& slot, ProgressTeam* team) { OnClickSlot(slot, team); };
    listSlotCommander->Refresh();
    // The slots have just been redrawn, so the frame of a chosen slot is put back after them.
    swap->ShowSelection();
    const std::vector<BaseItem> items = Lineup::Undeployed(formation, _classCommander);
    std::vector<HeroInventoryData> rows = Lineup::Rows(items, false);
    inventory->SetData(std::move(rows), [this](UIBaseItem& view) { OnClickInventory(view); }, false);
    for (int preset = 0; preset < static_cast<int>(buttonTeamPlays.size()); ++preset)
        buttonTeamPlays[preset]->SetActiveButton(preset == formation.PlayTeamsSelect());
    filterClass->SetData(_classCommander, [this](ClassCommander filter) { OnClassSelected(filter); });
}

void PickCommanderWindow::OnClassSelected(ClassCommander filter) {
    if (swap->isSwapping())
        return;
    _classCommander = filter;
    swap->Clear();
    Refresh();
}

void PickCommanderWindow::OnClickSlot(UISlotCommanderLong& slot, ProgressTeam* team) {
    if (swap->isSwapping() || !team)
        return;
    ProgressData* data = Progress::data();
    if (!data)
        return;
    // With a single team in the lineup the tap stops here with a notice and never reaches the
    // swap, so that slot cannot become a choice.
    if (data->formation().RecentPlayTeams().size() == 1) {
        Shared<UIServices>().ShowNotification(TermHelper::Translate("noti/cant_remote_last_hero"));
        return;
    }
    swap->OnClickSlot(slot, team);
}

void PickCommanderWindow::OnClickInventory(UIBaseItem& view) {
    swap->OnClickInventory(view);
}

void PickCommanderWindow::Exchange(int slotTeamId, CommanderID other) {
    ProgressData* data = Progress::data();
    if (!data)
        return;
    Formation& formation = data->formation();
    // The swap names the second choice by commander, while the lineup is a list of team ids, so
    // the team is looked up first. A commander without a team leaves the lineup as it is.
    const ProgressTeam* picked = formation.GetTeam(other);
    if (picked && Lineup::Exchange(formation, slotTeamId, picked->ID()))
        Progress::OnDataChanged(EventID::None);
    EventDispatcher::PostEvent(EventID::ChangeTeamCommander);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

void PickCommanderWindow::OnClickPreset(int preset) {
    if (swap->isSwapping())
        return;
    ProgressData* data = Progress::data();
    if (!data)
        return;
    // The preset must change before Refresh, which reads both the lineup and the lit button from
    // the formation.
    data->formation().SetPlayTeamsSelect(preset);
    swap->Clear();
    Refresh();
    EventDispatcher::PostEvent(EventID::ChangeTeamCommander);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
    Lineup::ReportPresetClick(preset);
}

void PickCommanderWindow::OnClickButtonClose() {
    if (swap->isSwapping())
        return;
    ProgressData* data = Progress::data();
    // A lineup of four keeps the window open with a notice, one of five lets it close. Without
    // player data there is nothing to count and the window closes.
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
