/*
 * Runs the window for raising a single commander, with the hub's TeamSelect as the one record of
 * who is shown. OnShow may set it, the arrows replace it, and the redraw reads it again each time,
 * so other code that changes it needs a refresh to be seen here. An arrow click goes through Step,
 * which picks the group with GetListCommanderId, the next place with Neighbour, and then redraws
 * with the direction of travel. While the window is enabled, three events also lead to a full
 * redraw.
 */
#include "commanders/windows/CommanderDetailWindow.h"

#include "commanders/gear/GearController.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventDispatcher.h"
#include "home/stage/HomeStage.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/analytics/FirebaseService.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace ostrabay {

std::vector<CommanderID> CommanderDetailWindow::GetListCommanderId(CommanderID selected) {
    std::vector<CommanderID> team;
    std::vector<CommanderID> owned;
    std::vector<CommanderID> others;
    ProgressData* data = Progress::data();
    if (!data)
        return {};
    Formation& formation = data->formation();
    // Starts from all declared commanders; those found in the lineup are taken out, so the three
    // groups don't overlap.
    std::vector<CommanderID> rest = EnumValues<CommanderID>();
    // A lineup id without a team behind it is skipped, so the group can be shorter than the
    // lineup.
    for (const int teamID : formation.RecentPlayTeams())
        if (const ProgressTeam* member = formation.GetTeam(teamID)) {
            team.push_back(member->commanderID());
            std::erase(rest, member->commanderID());
        }
    for (const CommanderID id : rest)
        (formation.IsOwnedThisCommander(id) ? owned : others).push_back(id);
    // The lineup is tried first because its commanders were removed from the other two groups, and
    // looking for them there would fail.
    if (std::ranges::find(team, selected) != team.end())
        return team;
    return formation.IsOwnedThisCommander(selected) ? owned : others;
}

CommanderID CommanderDetailWindow::Neighbour(const std::vector<CommanderID>& list, CommanderID selected, int step) {
    const auto at = std::ranges::find(list, selected);
    // A commander missing from the list leads to the list's first entry. An empty list, as when
    // there is no save, gives back the same commander, so the arrows stay put.
    if (at == list.end())
        return list.empty() ? selected : list.front();
    const int count = static_cast<int>(list.size());
    const int index = static_cast<int>(at - list.begin());
    // In C++ the remainder of a negative number is negative, hence the added count. In a list of
    // 4, stepping -1 from index 0 gives -1, then 3, the last entry; stepping 1 from index 3 gives
    // 0.
    return list[((index + step) % count + count) % count];
}

void CommanderDetailWindow::OnCreate() {
    WindowTab::OnCreate();
    buttonPrev->AddListener({this, &CommanderDetailWindow::OnClickButtonPrev});
    buttonNext->AddListener({this, &CommanderDetailWindow::OnClickButtonNext});
}

void CommanderDetailWindow::OnShow(const std::any& showParam) {
    // Each opening starts on the first page, whichever page was left open last time.
    SetTabIndex(0);
    WindowTab::OnShow(showParam);
    GearController& hub = Shortcut::Gear();
    hub.UpgradeCanMerge();
    // A missing or null parameter leaves TeamSelect as it was, so the window can reopen on the
    // last commander.
    if (const auto* commander = ParamOf(showParam); commander && *commander)
        hub.TeamSelect = *commander;
    if (hub.TeamSelect)
        hub.TeamSelect->SetNewCommander();
    // Comes last, so that the redraw sees the selection and the changes made to it above.
    Refresh();
}

void CommanderDetailWindow::OnEnable() {
    // The same three events must be listed in OnDisable; one added here alone would keep calling a
    // disabled window.
    for (const EventID id : {EventID::RefreshCommanderWindow, EventID::GearChange, EventID::ChangeTeamCommander})
        EventDispatcher::RegisterListener(id, this, &CommanderDetailWindow::OnRefresh);
}

void CommanderDetailWindow::OnDisable() {
    for (const EventID id : {EventID::RefreshCommanderWindow, EventID::GearChange, EventID::ChangeTeamCommander})
        EventDispatcher::RemoveListener(id, this, &CommanderDetailWindow::OnRefresh);
    // The model belongs to the UI manager, not to this window, so it has to be put away explicitly
    // when the window goes.
    if (UIManager* ui = Shortcut::UI())
        ui->SetInactiveCommander3D();
    WindowTab::OnDisable();
}

void CommanderDetailWindow::OnRefresh() {
    Refresh();
}

void CommanderDetailWindow::OnClickTab(int index) {
    if (index == GearPage) {
        // Both refusals return before the base call, so the page already open stays open. The
        // feature lock is checked first; ownership matters once gear is unlocked.
        if (!FeaturedTypeExtension::IsUnlockFeature(FeatureType::FeatureLockTutorial, true))
            return;
        const CommanderController* commander = Shortcut::Gear().TeamSelect;
        if (!commander || !commander->IsOwned()) {
            Shared<UIServices>().ShowNotification(TermHelper::Translate("noti/unlock_commander_first"));
            return;
        }
        // Reached after both checks, so refused clicks are not counted.
        if (FirebaseService* analytics = Shortcut::Firebase())
            analytics->button_click("hero", "gear", 0);
    }
    WindowTab::OnClickTab(index);
}

void CommanderDetailWindow::Refresh() {
    // The base call redraws the tab pages, which the overload below leaves alone. Step makes the
    // same pair of calls itself in order to pass a direction instead of None.
    WindowTab::Refresh();
    Refresh(TeamChangeFrom::None);
}

void CommanderDetailWindow::Refresh(TeamChangeFrom teamChangeFrom) {
    CommanderController* commander = Shortcut::Gear().TeamSelect;
    // With nothing selected the window keeps what it last showed.
    if (!commander)
        return;
    commanderListStat->SetData(commander);
    if (UIManager* ui = Shortcut::UI())
        ui->SetActiveCommander3D(*commander, *_commanderPosMarker, teamChangeFrom, true);
    if (Image* picture = portrait.get()) {
        const HomeStage* stage = Shortcut::HomeStage();
        // The flat picture stands in when there is no stage or the stage is not visible, so it
        // doesn't cover the model.
        picture->node().SetActive(!stage || !stage->isVisible());
        Sprite sprite = Shared<UIServices>().Icon(commander->Data());
        if (!sprite)
            sprite = Sprite::Find(UICommanderListStat::ClassIcon(commander->ClassID()));
        picture->SetSprite(std::move(sprite));
        // Grey marks a commander the player doesn't own; the flag is set on each redraw, so
        // stepping on to an owned one clears it.
        picture->SetGrey(!commander->IsOwned());
    }
    const int id = static_cast<int>(commander->commanderID());
    const bool gearUnlocked = FeaturedTypeExtension::IsUnlockFeature(FeatureType::FeatureLockTutorial, false);
    if (notiGear) {
        // The id goes first, because the badge must know its commander before it refreshes.
        notiGear->SetId(id);
        notiGear->Refresh();
        // Set after the badge's own refresh, so that locked gear hides it whatever that refresh
        // decided. The lock below takes the opposite value, so the two are not shown together.
        notiGear->node().SetActive(gearUnlocked);
    }
    if (lockGear)
        lockGear->SetActive(!gearUnlocked);
    if (notiCommander) {
        notiCommander->SetId(id);
        notiCommander->Refresh();
    }
}

void CommanderDetailWindow::OnClickButtonPrev() {
    Step(-1);
}

void CommanderDetailWindow::OnClickButtonNext() {
    Step(1);
}

void CommanderDetailWindow::Step(int step) {
    GearController& hub = Shortcut::Gear();
    if (!hub.TeamSelect)
        return;
    // The group is worked out anew from the current commander at each click, so a change of lineup
    // or ownership made while the window is open counts at once.
    const CommanderID selected = hub.TeamSelect->commanderID();
    // TeamSelect takes the address of the hub's own model, not a copy, so changes made through it
    // reach the same model other views use.
    hub.TeamSelect = &hub.GetCommander(Neighbour(GetListCommanderId(selected), selected, step));
    WindowTab::Refresh();
    Refresh(step < 0 ? TeamChangeFrom::Previous : TeamChangeFrom::Next);
    Shared<UIServices>().PlaySound(&UISoundConfig::switchHero);
}

REGISTER_COMPONENT(CommanderDetailWindow);

} // namespace ostrabay
