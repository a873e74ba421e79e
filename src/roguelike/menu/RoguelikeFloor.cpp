/*
 * Drives two windows that work on the same saved team pick. The floor window shows the pick with
 * each class's damage on the floor and starts the run. The pick window lets the player exchange
 * picked teams for others through a swap helper, which calls back to Exchange and Refresh. Both
 * read the pick through TopUpTeamPick, so it is completed before it is shown or measured. Closing
 * the pick window refreshes the floor window, which would otherwise keep the old teams.
 */
#include "roguelike/menu/RoguelikeFloor.h"

#include "commanders/lineup/Lineup.h"
#include "commanders/views/CommanderItemViews.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "roguelike/menu/RoguelikeController.h"
#include "roguelike/menu/RoguelikeMenu.h"
#include "roguelike/menu/RoguelikeMenuLink.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <cmath>

namespace ostrabay {

namespace {

constexpr std::string_view NeedTenHeroes = "noti/need_10_heroes_in_team";

void Toast(std::string_view term) {
    Shared<UIServices>().ShowNotification(TermHelper::Translate(term));
}

} // namespace

// -- A class's damage on the floor -----------------------------------------------------------------------------

void UIRougelikePickTeamStat::SetData(DefenderClassID classID, float damagePercent, bool isActive) {
    // One term with the class's place, so that each language puts the class where its words go.
    textClass->SetText(TermHelper::Translate("ui/class_damage", {TermHelper::DefenderClass(classID)}));
    // Rounding comes before the zero test, so 0.4 shows as "-" and not as "0%", while -14.6 shows
    // as "-15%".
    const int whole = static_cast<int>(std::nearbyint(damagePercent));
    if (whole == 0) {
        textDamage->SetText("-");
        return;
    }
    // A penalty carries its own sign; the colour tells a bonus from it.
    textDamage->SetText(Format("{0}%", whole));
    // The first colour is for a bonus and the second for a penalty; with fewer than two set, the
    // label keeps its colour.
    if (colors.size() >= 2)
        textDamage->SetColor(isActive ? colors[0] : colors[1]);
}

// -- The floor window ------------------------------------------------------------------------------------------

void RoguelikeFloorWindow::OnCreate() {
    Window::OnCreate();
    buttonStart->AddListener({this, &RoguelikeFloorWindow::OnClickStart});
    buttonTeam->AddListener({this, &RoguelikeFloorWindow::OnClickTeam});
}

void RoguelikeFloorWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    if (RoguelikeController* home = RoguelikeHome())
        home->TopUpTeamPick();
    Refresh();
}

void RoguelikeFloorWindow::Refresh() {
    RoguelikeController* home = RoguelikeHome();
    if (!home)
        return;
    const int floor = home->Floor();
    textTitle->SetText(TermHelper::Translate("ui/floor", {floor}));
    teams->SetData(home->TopUpTeamPick());
    const RoguelikeMenuLink& link = Shared<RoguelikeMenuLink>();
    const std::vector<DefenderClassID>& classes = EnumValues<DefenderClassID>();
    // Rows and classes are paired by position, and the shorter of the two lists ends the loop.
    for (int row = 0; row < static_cast<int>(stats.size()) && row < static_cast<int>(classes.size()); ++row) {
        // The link gives a fraction, so 0.15 becomes 15 for the label. Without a link function,
        // each row gets 0 and shows "-".
        const float damage = link.floorClassDamage ? link.floorClassDamage(classes[row], floor) * 100.f : 0.f;
        stats[row]->SetData(classes[row], damage, damage > 0);
    }
    buttonTeam->SetActiveButton(RoguelikeController::HasTeamsToPick());
}

void RoguelikeFloorWindow::OnClickTeam() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    // Tested again at the click, so the player is told why the window stays shut.
    if (!RoguelikeController::HasTeamsToPick()) {
        Toast(NeedTenHeroes);
        return;
    }
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(WindowID::RougelikePickTeam);
}

void RoguelikeFloorWindow::OnClickStart() {
    RoguelikeController* home = RoguelikeHome();
    if (!home)
        return;
    // A refusal leaves the window as it is, and the start sound below is kept for a floor that
    // really started.
    if (!home->StartFloor()) {
        Toast("ui/comming_soon");
        return;
    }
    Shared<UIServices>().PlaySound(&UISoundConfig::start);
}

// -- The team pick window --------------------------------------------------------------------------------------

void RougelikePickCommanderWindow::OnCreate() {
    Window::OnCreate();
    swap->PulseOn(*listSlotCommander, *inventory);
    // Both callbacks capture this window, so the swap must not call them once the window is gone.
    // The first id names a team and the second a commander.
    swap->exchange = [this](int slotTeamId, CommanderID other) { Exchange(slotTeamId, other); };
    swap->refresh = [this] { Refresh(); };
}

void RougelikePickCommanderWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // The old selection is dropped before Refresh, which shows the swap's selection again.
    swap->Clear();
    swap->HideFlights();
    Refresh();
}

void RougelikePickCommanderWindow::Refresh() {
    RoguelikeController* home = RoguelikeHome();
    ProgressData* data = Progress::data();
    if (!home || !data)
        return;
    const std::vector<int>& pick = home->TopUpTeamPick();
    listSlotCommander->OnClickTeam = [this](UISlotCommanderLong& slot, ProgressTeam* team) { OnClickSlot(slot, team); };
    listSlotCommander->SetData(pick);
    swap->ShowSelection();
    // The rows depend on the formation, the pick and the class filter, so a change to any of these
    // needs a Refresh to show.
    std::vector<HeroInventoryData> rows =
        Lineup::Rows(Lineup::Undeployed(data->formation(), pick, _classCommander), false);
    inventory->SetData(std::move(rows), [this](UIBaseItem& view) { OnClickInventory(view); }, false);
    filterClass->SetData(_classCommander, [this](ClassCommander filter) { OnClassSelected(filter); });
}

void RougelikePickCommanderWindow::OnClassSelected(ClassCommander filter) {
    // A filter change would rebuild both lists in the middle of a swap, so it is ignored until the
    // swap ends.
    if (swap->isSwapping())
        return;
    _classCommander = filter;
    // Cleared first because the selected entry may not be in the newly filtered list.
    swap->Clear();
    Refresh();
}

void RougelikePickCommanderWindow::OnClickSlot(UISlotCommanderLong& slot, ProgressTeam* team) {
    RoguelikeController* home = RoguelikeHome();
    if (swap->isSwapping() || !team || !home)
        return;
    // The top-up runs first, so a pick of one remains only when the formation has no further team
    // to add. There is then nothing to exchange it with.
    if (home->TopUpTeamPick().size() == 1) {
        Toast("noti/cant_remote_last_hero");
        return;
    }
    swap->OnClickSlot(slot, team);
}

void RougelikePickCommanderWindow::OnClickInventory(UIBaseItem& view) {
    swap->OnClickInventory(view);
}

void RougelikePickCommanderWindow::Exchange(int slotTeamId, CommanderID other) {
    RoguelikeController* home = RoguelikeHome();
    ProgressData* data = Progress::data();
    if (!home || !data)
        return;
    Formation& formation = data->formation();
    // The inventory speaks in commanders but the pick holds team ids, so the commander's team is
    // looked up first.
    const ProgressTeam* picked = formation.GetTeam(other);
    // The data change is raised only when the exchange reports success. The two events below are
    // posted either way, so their listeners must cope with an unchanged pick.
    if (picked && Lineup::Exchange(home->TopUpTeamPick(), formation, slotTeamId, picked->ID()))
        Progress::OnDataChanged(EventID::None);
    EventDispatcher::PostEvent(EventID::ChangeTeamCommander);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

void RougelikePickCommanderWindow::OnClickButtonClose() {
    RoguelikeController* home = RoguelikeHome();
    if (swap->isSwapping() || !home)
        return;
    // After the top-up, the pick can be short only if the formation itself holds fewer than ten
    // teams.
    if (static_cast<int>(home->TopUpTeamPick().size()) < RoguelikeController::TeamPickSize) {
        Toast(NeedTenHeroes);
        return;
    }
    Window::OnClickButtonClose();
    // The floor window is refreshed only if the manager finds it; it need not be there when this
    // one closes.
    if (UIManager* ui = Shortcut::UI())
        if (auto* floor = ui->GetWindow<RoguelikeFloorWindow>(WindowID::RougelikeFloor))
            floor->Refresh();
    Shared<UIServices>().PlaySound(&UISoundConfig::confirm);
}

REGISTER_COMPONENT(UIRougelikeListTeam);
REGISTER_COMPONENT(UIRougelikePickTeamStat);
REGISTER_COMPONENT(RoguelikeFloorWindow);
REGISTER_COMPONENT(RougelikePickCommanderWindow);

} // namespace ostrabay
