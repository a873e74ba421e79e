/*
 * Draws the commanders page and leads from it to the commander window and the lineup window.
 * Refresh rebuilds the page from the formation: the lineup slots, then one grid made of the
 * undeployed section followed by the section of those not owned, both passed through the current
 * class filter. While enabled, the page also redraws on the events that tell of a changed lineup
 * or commander. A tapped commander is stored as the hub's selected team before its window is
 * requested.
 */
#include "commanders/lineup/UIHomeCommander.h"

#include "commanders/gear/GearController.h"
#include "data/ids/WindowID.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/Tutorial.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

namespace {
// One more than the five lineup slots, so that a player who may open the window has a team outside
// the lineup to bring in. Five teams give the notice, six open the window.
constexpr int MinTeamsForPick = 6;
} // namespace

void UIHomeCommander::OnCreate() {
    BaseTab::OnCreate();
    for (int preset = 0; preset < static_cast<int>(buttonTeamPlays.size()); ++preset)
        buttonTeamPlays[preset]->AddListener({this, [this, preset] { OnClickPreset(preset); }});
    // The button is an optional reference; a page laid out without it skips this wiring.
    if (UIBaseButton* button = buttonTeam.get())
        button->AddListener({this, [] {
                                 ProgressData* data = Progress::data();
                                 // Missing player data takes the same branch as too few teams and
                                 // shows the notice.
                                 if (data && static_cast<int>(data->formation().teams().size()) >= MinTeamsForPick) {
                                     if (UIManager* manager = Shortcut::UI())
                                         manager->RequestOpenWindow(WindowID::PickCommander);
                                 } else {
                                     Shared<UIServices>().ShowNotification(
                                         TermHelper::Translate("noti/lock_button_team"));
                                 }
                             }});
}

// Whoever shows the page redraws it: the home window as it is enabled, or its tab bar as the page is chosen. The
// filter is put back to All as the page goes, so that it reads All whenever it is shown again.
void UIHomeCommander::OnEnable() {
    BaseTab::OnEnable();
    // The same two events are removed in OnDisable; an event added here must be added there too,
    // or the page would go on listening while disabled.
    for (const EventID id : {EventID::RefreshCommanderWindow, EventID::ChangeTeamCommander})
        EventDispatcher::RegisterListener(id, this, &UIHomeCommander::OnRefreshCommanderWindow);
    if (Tutorial* tutorial = Shortcut::Tutorial())
        tutorial->OnHomeFormationTabEnable();
}

void UIHomeCommander::OnDisable() {
    for (const EventID id : {EventID::RefreshCommanderWindow, EventID::ChangeTeamCommander})
        EventDispatcher::RemoveListener(id, this, &UIHomeCommander::OnRefreshCommanderWindow);
    _classCommander = ClassCommander::All;
    BaseTab::OnDisable();
}

void UIHomeCommander::OnRefreshCommanderWindow() {
    Refresh();
}

void UIHomeCommander::Refresh() {
    BaseTab::Refresh();
    ProgressData* data = Progress::data();
    if (!data)
        return;
    listSlotCommander->OnClickTeam = [this](UISlotCommanderLong& slot, ProgressTeam* team) { OnClickSlot(slot, team); };
    listSlotCommander->Refresh();
    std::vector<HeroInventoryData> rows = GetHeroUnDeployed();
    std::vector<HeroInventoryData> notOwned = GetHeroNotOwned();
    // The order of the sections is the order of this joining: undeployed commanders first, those
    // not owned below them.
    rows.insert(rows.end(), notOwned.begin(), notOwned.end());
    inventory->SetData(std::move(rows), [this](UIBaseItem& view) { OnClickInventory(view); }, true);
    // A redraw may change the number of rows, so the list goes back to the top, also when an event
    // and not a tap caused it.
    inventory->ScrollToTop();
    Formation& formation = data->formation();
    // Up to five teams fit into one lineup, so the preset buttons are hidden until there is a
    // sixth.
    const bool hasPresets = static_cast<int>(formation.teams().size()) > Lineup::MaxSlot;
    for (int preset = 0; preset < static_cast<int>(buttonTeamPlays.size()); ++preset) {
        buttonTeamPlays[preset]->node().SetActive(hasPresets);
        buttonTeamPlays[preset]->SetActiveButton(preset == formation.PlayTeamsSelect());
    }
    filterClass->SetData(_classCommander, [this](ClassCommander filter) { OnClassSelected(filter); });
}

std::vector<HeroInventoryData> UIHomeCommander::GetHeroUnDeployed() const {
    ProgressData* data = Progress::data();
    if (!data)
        return {};
    // The last argument keeps one row of empty cells when no team is left outside the lineup, so
    // the section does not shrink to its header.
    return Lineup::Section(TermHelper::Translate("ui/undeployed"),
                           Lineup::Undeployed(data->formation(), _classCommander), false, true);
}

std::vector<HeroInventoryData> UIHomeCommander::GetHeroNotOwned() const {
    ProgressData* data = Progress::data();
    if (!data)
        return {};
    // These cells are drawn black. When every commander that passes the filter is owned, the
    // header stands alone, without a row of empty cells.
    return Lineup::Section(TermHelper::Translate("ui/not_owned"), Lineup::NotOwned(data->formation(), _classCommander),
                           true, false);
}

void UIHomeCommander::OnClickSlot(UISlotCommanderLong&, ProgressTeam* team) {
    if (team)
        OpenCommander(team->commanderID());
}

void UIHomeCommander::OnClickInventory(UIBaseItem& view) {
    // The last row is padded to five cells, and a tap on a padding cell has no item to open.
    if (view.data())
        OpenCommander(static_cast<CommanderID>(view.data()->Id));
}

void UIHomeCommander::OpenCommander(CommanderID commanderID) {
    GearController& hub = Shortcut::Gear();
    // The selection is written to the shared hub first, because the window request takes its
    // parameter from that same field.
    hub.TeamSelect = &hub.GetCommander(commanderID);
    if (UIManager* manager = Shortcut::UI())
        manager->RequestOpenWindow(WindowID::CommanderDetail, hub.TeamSelect.get());
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

void UIHomeCommander::OnClassSelected(ClassCommander filter) {
    _classCommander = filter;
    Refresh();
}

void UIHomeCommander::OnClickPreset(int preset) {
    // Set before Refresh, which reads the chosen preset and its lineup from the formation.
    if (ProgressData* data = Progress::data())
        data->formation().SetPlayTeamsSelect(preset);
    Refresh();
    Shared<UIServices>().PlaySound(&UISoundConfig::switchTab);
    Lineup::ReportPresetClick(preset);
}

REGISTER_COMPONENT(UIHomeCommander);

} // namespace ostrabay
