/*
 * Shows the teams of the recent lineup in two kinds of slot strip. The save holds the lineup as
 * team ids; a list turns each id into a team and hands it to the slot at the same place. A slot
 * remembers the team's id and looks the team up again on each click, so it doesn't hold a pointer
 * into a save that may change. The short list refills itself on ChangeTeamCommander while enabled;
 * the long one is refilled by calling Refresh or SetData.
 */
#include "commanders/views/SlotCommanders.h"

#include "commanders/views/CommanderItemViews.h"
#include "data/Constant.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"

namespace ostrabay {

// The lineup holds ids, not positions in the formation. With a lineup of {4, 7}, index 1 gives the
// team whose id is 7 and index 2 gives null, as does a negative index or having no save.
ProgressTeam* LineupTeam(int index) {
    ProgressData* data = Progress::data();
    if (!data || index < 0)
        return nullptr;
    Formation& formation = data->formation();
    const std::vector<int>& lineup = formation.RecentPlayTeams();
    return index < static_cast<int>(lineup.size()) ? formation.GetTeam(lineup[index]) : nullptr;
}

bool HasMoreTeamsThanLineup() {
    ProgressData* data = Progress::data();
    // The comparison is strict: owning exactly as many teams as the lineup has places gives false,
    // since there is no spare team to swap in.
    return data && static_cast<int>(data->formation().teams().size()) > Constant::defenseTeamSlotInBattle;
}

namespace {
BaseItem CommanderItem(const ProgressTeam& team) {
    return BaseItem(RewardID::Commander, 1, static_cast<int>(team.commanderID()));
}

ProgressTeam* FormationTeam(int teamId) {
    ProgressData* data = Progress::data();
    // Empty slots carry the id -1, which is answered here without asking the formation.
    return data && teamId >= 0 ? data->formation().GetTeam(teamId) : nullptr;
}
} // namespace

void UISlotCommander::OnCreate() {
    // The button is bound once, on creation, and SetData just replaces _onClick. Binding in
    // SetData instead would add one more call per refill.
    if (UIBaseButton* button = buttonClick.get())
        button->AddListener({this, &UISlotCommander::HandleClick});
}

void UISlotCommander::HandleClick() {
    // An empty slot still reports its click, with a null team, so handlers must accept null.
    if (_onClick)
        _onClick(progressTeam());
}

ProgressTeam* UISlotCommander::progressTeam() const {
    return FormationTeam(_teamId);
}

void UISlotCommander::SetData(ProgressTeam* progressTeam, OnClick onClick) {
    _teamId = progressTeam ? progressTeam->ID() : -1;
    _onClick = std::move(onClick);
    baseItem->node().SetActive(progressTeam != nullptr);
    if (progressTeam)
        baseItem->SetData(CommanderItem(*progressTeam), {}, false, true);
    // The marker depends on how many teams are owned, not on this slot, so filled and empty slots
    // show it alike.
    if (Node* marker = goPlus.get())
        marker->SetActive(HasMoreTeamsThanLineup());
}

void UIListSlotCommander::Refresh() {
    // Slots past the lineup's end get null and go empty. No handler is passed, so a refill also
    // clears a click handler set on a slot earlier.
    for (int index = 0; index < static_cast<int>(slots.size()); ++index)
        slots[index]->SetData(LineupTeam(index));
}

void UIListSlotCommander::OnEnable() {
    // This just starts listening; the slots are filled by Refresh. The registration must match the
    // removal in OnDisable.
    EventDispatcher::RegisterListener(EventID::ChangeTeamCommander, this, &UIListSlotCommander::OnChangeTeam);
}

void UIListSlotCommander::OnDisable() {
    EventDispatcher::RemoveListener(EventID::ChangeTeamCommander, this, &UIListSlotCommander::OnChangeTeam);
}

void UIListSlotCommander::OnChangeTeam() {
    Refresh();
}

void UISlotCommanderLong::OnCreate() {
    buttonClick->AddListener({this, &UISlotCommanderLong::HandleClick});
}

void UISlotCommanderLong::HandleClick() {
    if (_onClick)
        _onClick(*this, progressTeam());
}

ProgressTeam* UISlotCommanderLong::progressTeam() const {
    return FormationTeam(_teamId);
}

void UISlotCommanderLong::SetData(ProgressTeam* progressTeam, OnClick onClick) {
    _teamId = progressTeam ? progressTeam->ID() : -1;
    _onClick = std::move(onClick);
    _data = progressTeam ? std::optional(CommanderItem(*progressTeam)) : std::nullopt;
    if (Node* marker = plus.get())
        marker->SetActive(HasMoreTeamsThanLineup());
    commander->node().SetActive(_data.has_value());
    if (_data) {
        // The empty controller makes the card take the hub's model of the commander.
        commander->SetData(*_data, {});
        // This must follow the card's SetData, which picks the model and hides this very mark.
        commander->UpgradeNotiCanEquipGear();
    }
    // A refill drops the selection, so an owner that wants the slot to stay chosen must select it
    // again afterwards.
    SetSelect(false);
}

UICommander& UISlotCommanderLong::commanderCard() const {
    return *commander;
}

void UISlotCommanderLong::SetSelect(bool isActive) {
    if (Node* frame = goSelect.get())
        frame->SetActive(isActive);
}

void UIListSlotCommanderLong::Refresh() {
    ProgressData* data = Progress::data();
    // Without a save the empty list clears the slots instead of leaving old teams on show.
    SetData(data ? data->formation().RecentPlayTeams() : std::vector<int>());
}

void UIListSlotCommanderLong::SetData(const std::vector<int>& teamIds) {
    ProgressData* data = Progress::data();
    for (int index = 0; index < static_cast<int>(slots.size()); ++index) {
        // With three slots and ids {5, 9}, the third slot gets null and is shown empty. An id the
        // formation no longer knows should be expected to end the same way.
        ProgressTeam* team =
            data && index < static_cast<int>(teamIds.size()) ? data->formation().GetTeam(teamIds[index]) : nullptr;
        slots[index]->SetData(team, [this](UISlotCommanderLong& slot, ProgressTeam* clicked) {
            // OnClickTeam is read at the click, so the window may set or change it after the slots
            // were filled.
            if (OnClickTeam)
                OnClickTeam(slot, clicked);
        });
    }
}

void UIListSlotCommanderLong::PlayFxWaiting() {
    // Enabling a card stops its pulse, so this is to be called once the cards are on screen.
    for (const Ref<UISlotCommanderLong>& slot : slots)
        slot->commanderCard().PlayFxWaiting();
}

void UIListSlotCommanderLong::StopFxWaiting() {
    for (const Ref<UISlotCommanderLong>& slot : slots)
        slot->commanderCard().StopFxWaiting();
}

REGISTER_COMPONENT(UISlotCommander);
REGISTER_COMPONENT(UIListSlotCommander);
REGISTER_COMPONENT(UISlotCommanderLong);
REGISTER_COMPONENT(UIListSlotCommanderLong);

} // namespace ostrabay
