/*
 * Wires the testers' window: buttons lead to handlers that read a chosen entry or a typed text and
 * pass it to `Cheats`, which parses it and decides. Dropdowns are filled in enum order or beside a
 * list of ids, so an index read back stands for the same value. `DebugWindow::OnSetup` sets up the
 * cheat panel and hides it until its button is tapped. The team editor rewrites its text from the
 * progress after either of its buttons, and the window counts updates to show a frame rate.
 */
#include "devtools/DebugWindow.h"

#include "commanders/gear/GearProgress.h"
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/gear/GearItemCSV.h"
#include "data/gear/GearsConfig.h"
#include "devtools/Cheats.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "ui/UIServices.h"
#include "ui/widgets/UIBaseButton.h"

#include <cmath>

namespace ostrabay {
namespace {

// Names come in the order of `EnumValues`; `ChosenOf` counts on that order to turn an index back
// into a value.
template <class E>
std::vector<std::string> NamesOf() {
    std::vector<std::string> names;
    for (const E value : EnumValues<E>())
        names.emplace_back(EnumName(value));
    return names;
}

// The dropdown must have been filled by `NamesOf` of the same enum: entry 2 is then the third
// value. An index outside the list, such as -1, gives the first value, so the enum needs at least
// one.
template <class E>
E ChosenOf(const Dropdown& dropdown) {
    const auto values = EnumValues<E>();
    const int index = dropdown.value();
    return index >= 0 && index < static_cast<int>(values.size()) ? values[static_cast<size_t>(index)] : values[0];
}

// The sound is asked for before the action, as the action may hide the panel or leave the screen.
// The action is moved into the listener, which lives on after this call.
void OnClick(Component& owner, UIBaseButton& button, std::function<void()> action) {
    button.OnClick.Add(&owner, [action = std::move(action)] {
        Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
        action();
    });
}

} // namespace

void CheatPanel::Setup() {
    // A second pass would add a second listener to each button, and one tap would then run its
    // cheat twice.
    if (_isSetUp)
        return;
    _isSetUp = true;
    _commanderDropDown->SetOptions(NamesOf<CommanderID>());
    // The dropdown gives back only an index, so the ids are kept in the order of its entries.
    // Setup runs once, so the config has to be loaded by now; without it the list is empty and
    // `AddGear` stops at its range check.
    if (const GameConfig* config = Progress::config())
        for (const GearItemRowCSV* row : config->Gears().GearItem().GetDrawableGear())
            _gearIDs.push_back(row->GearID);
    gearIdDropDown->SetOptions(_gearIDs);
    gearRarityDropDown->SetOptions(NamesOf<RarityID>());
    rewardDropDown->SetOptions(NamesOf<RewardID>());
    dropDownDifficulty->SetOptions(NamesOf<LevelDifficulty>());
    _attackerIDDD->SetOptions(NamesOf<AttackerID>());
    _attackerLevelIF->SetText("1");
    _attackerQuantityIF->SetText("1");
    // `page` is captured by value, since the loop variable is gone by the time of the tap.
    for (size_t page = 0; page < pageButtons.size(); ++page)
        OnClick(*this, *pageButtons[page], [this, page] { ShowPage(static_cast<int>(page)); });
    ShowPage(0);
    Bind(buttonCoin, &CheatPanel::Coin);
    Bind(buttonGem, &CheatPanel::Gem);
    Bind(buttonAddLevelAccount, &CheatPanel::AddLevelAccount);
    Bind(buttonCommander, &CheatPanel::Commander);
    Bind(buttonCommanderUnlockAll, &CheatPanel::CommanderUnlockAll);
    Bind(buttonAddGear, &CheatPanel::AddGear);
    Bind(buttonAddReward, &CheatPanel::AddReward);
    Bind(buttonUnlockAll, &CheatPanel::UnlockAll);
    Bind(buttonAddCampaign, &CheatPanel::AddCampaign);
    Bind(buttonUnlockAllCampaign, &CheatPanel::UnlockAllCampaign);
    Bind(buttonClearTower, &CheatPanel::ClearTower);
    Bind(buttonAddTime, &CheatPanel::AddTime);
    Bind(buttonNextDay, &CheatPanel::NextDay);
    Bind(buttonEndDay, &CheatPanel::EndDay);
    Bind(buttonSkipTutorial, &CheatPanel::SkipTutorial);
    Bind(buttonAds, &CheatPanel::Ads);
    Bind(buttonCloudTimes, &CheatPanel::CloudTimes);
    Bind(buttonCleanData, &CheatPanel::CleanData);
    Bind(buttonCleanSaveCloud, &CheatPanel::CleanSaveCloud);
    Bind(buttonWin, &CheatPanel::Win);
    Bind(buttonLose, &CheatPanel::Lose);
    Bind(buttonKillCommander, &CheatPanel::KillCommander);
    Bind(buttonKillTroop, &CheatPanel::KillTroop);
    Bind(buttonSpawnBoat, &CheatPanel::SpawnBoat);
    Bind(buttonClosePanel, &CheatPanel::Close);
}

// The member pointer is copied into the listener and called on this panel at the tap, which lets
// the handlers stay private. The button is dereferenced at once, so it must be set before `Setup`
// runs.
void CheatPanel::Bind(const Ref<UIBaseButton>& button, void (CheatPanel::*action)()) {
    OnClick(*this, *button, [this, action] { (this->*action)(); });
}

void CheatPanel::SetVisible(bool visible) {
    if (node().activeSelf() != visible)
        node().SetActive(visible);
}

// With three pages, index 1 switches them off, on, off. An index without a page, such as -1, hides
// them all. There may be fewer marks than pages; a page beyond the last mark is shown without one.
void CheatPanel::ShowPage(int index) {
    for (size_t page = 0; page < pages.size(); ++page) {
        pages[page]->SetActive(static_cast<int>(page) == index);
        if (page < pageMarks.size())
            pageMarks[page]->SetActive(static_cast<int>(page) == index);
    }
}

// The panel is hidden first, and stays hidden even if the grant is refused, since the result is
// not looked at.
void CheatPanel::Coin() {
    SetVisible(false);
    Cheats::GrantCoin(coinAmount);
}

void CheatPanel::Gem() {
    SetVisible(false);
    Cheats::GrantGem(gemAmount);
}

// The dropdown is read after the panel is hidden, so this counts on it keeping its value while
// inactive. `SpawnBoat` does the same with its fields.
void CheatPanel::Commander() {
    SetVisible(false);
    Cheats::GrantCommander(ChosenOf<CommanderID>(*_commanderDropDown));
}

void CheatPanel::CommanderUnlockAll() {
    SetVisible(false);
    Cheats::UnlockAllCommanders();
}

// The panel stays open, so more gear can be added at once. With 12 ids, indices 0 to 11 pass; an
// empty list or no choice has no id to send and ends here.
void CheatPanel::AddGear() {
    const int index = gearIdDropDown->value();
    if (index < 0 || index >= static_cast<int>(_gearIDs.size()))
        return;
    Cheats::AddGear(_gearIDs[static_cast<size_t>(index)], ChosenOf<RarityID>(*gearRarityDropDown),
                    gearAmountInputField->text());
}

void CheatPanel::AddReward() {
    Cheats::AddReward(ChosenOf<RewardID>(*rewardDropDown), rewardAmountInputField->text(), rewardIdInputField->text(),
                      rewardValueInputField->text());
}

void CheatPanel::UnlockAll() {
    Cheats::UnlockAll();
}

// Both numbers count from 0, unlike those of the quick battle: chapter 0 and level 4 win the first
// five levels of the first chapter.
void CheatPanel::AddCampaign() {
    Cheats::AddCampaign(inputFieldCampaignChapter->text(), ChosenOf<LevelDifficulty>(*dropDownDifficulty),
                        inputFieldCampaignStage->text());
}

void CheatPanel::UnlockAllCampaign() {
    Cheats::UnlockAllCampaign();
}

void CheatPanel::ClearTower() {
    Cheats::ClearTower(clearTowerInputField->text());
}

void CheatPanel::AddLevelAccount() {
    Cheats::AddLevelAccount();
}

// The text is in seconds: 3600 moves the clock on by an hour.
void CheatPanel::AddTime() {
    Cheats::AddTimeText(addTimeInputField->text());
}

void CheatPanel::NextDay() {
    Cheats::NextDayTime();
}

void CheatPanel::EndDay() {
    Cheats::EndDayTime();
}

void CheatPanel::SkipTutorial() {
    Cheats::SkipTutorial();
}

void CheatPanel::Ads() {
    Cheats::Add10CountAds();
}

void CheatPanel::CloudTimes() {
    Cheats::ResetTimeSaveLoad();
}

void CheatPanel::CleanData() {
    Cheats::CleanData();
}

void CheatPanel::CleanSaveCloud() {
    SetVisible(false);
    Cheats::CleanSaveCloud();
}

void CheatPanel::Win() {
    SetVisible(false);
    Cheats::WinBattle();
}

// A roguelike battle answers with the revive offer instead of ending, so the panel is out of the
// way before that comes up.
void CheatPanel::Lose() {
    SetVisible(false);
    Cheats::LoseBattle();
}

// True picks the commander of the selected team, false one of its soldiers.
void CheatPanel::KillCommander() {
    Cheats::KillTroop(true);
}

void CheatPanel::KillTroop() {
    Cheats::KillTroop(false);
}

void CheatPanel::SpawnBoat() {
    SetVisible(false);
    Cheats::SpawnBoat(ChosenOf<AttackerID>(*_attackerIDDD), _attackerLevelIF->text(), _attackerQuantityIF->text());
}

void CheatPanel::Close() {
    SetVisible(false);
}

// The listeners belong here and not in `OnEnable`, which would add them again at each showing.
void CheatTeamUI::OnCreate() {
    _teamDD->onValueChanged.Add(this, [this](int) { Refresh(); });
    OnClick(*this, *_levelUpBtn, [this] { LevelUpBtnPressed(); });
    OnClick(*this, *_resetAllBtn, [this] { ResetAllLevelBtnPressed(); });
}

// The entries are rebuilt at each showing because the formation may have changed meanwhile. They
// follow its order, as the chosen index is used to look the team up there.
void CheatTeamUI::OnEnable() {
    std::vector<std::string> teams;
    if (ProgressData* data = Progress::data())
        for (const ProgressTeam& team : data->formation().teams())
            teams.push_back(Format("{0} - {1}", team.ID(), EnumName(team.commanderID())));
    _teamDD->SetOptions(teams);
    // Called outright, so that the text is also renewed when the new entries leave the chosen
    // index as it was.
    Refresh();
}

void CheatTeamUI::Refresh() {
    ProgressData* data = Progress::data();
    const int index = _teamDD->value();
    // The index is checked against the formation as it is now, not as it was when the list was
    // filled. No progress, no choice or a team that is gone empties the text.
    if (!data || index < 0 || index >= static_cast<int>(data->formation().teams().size())) {
        _infoTxt->SetText("");
        return;
    }
    const ProgressTeam& team = data->formation().teams()[static_cast<size_t>(index)];
    std::string info = Format("Team ID: {0}, Commander: {1}, Lv: {2}\n", team.ID(), EnumName(team.commanderID()),
                              team.commanderLevel());
    // Slots are read from 0 and shown from 1, so index 0 prints as "Slot 1".
    for (int slot = 0; slot < static_cast<int>(team.Slots().size()); ++slot) {
        const std::shared_ptr<GearProgress> gear = team.GetGear(slot);
        info += Format("Slot {0} | {1}\n", slot + 1, gear ? gear->ToString() : std::string("NO gear"));
    }
    _infoTxt->SetText(info);
}

// The typed level replaces the old one: 20 means level 20, not 20 more. After a refusal the
// refresh simply shows the unchanged level.
void CheatTeamUI::LevelUpBtnPressed() {
    Cheats::SetTeamLevel(_teamDD->value(), _levelIF->text());
    Refresh();
}

void CheatTeamUI::ResetAllLevelBtnPressed() {
    Cheats::ResetAllTeamLevels();
    Refresh();
}

void DebugWindow::OnSetup() {
    Window::OnSetup();
    // Called from here rather than from a hook of the panel's own, so the buttons are wired
    // although the panel is hidden straight after.
    _cheatPanel->Setup();
    _cheatPanel->SetVisible(false);
    _cheatBtn->OnClick.Add(this, [this] { CheatBtnPressed(); });
}

void DebugWindow::CheatBtnPressed() {
    // The window exists only in a debug run; the panel's operations check the right themselves.
    if (Cheats::IsAllowed())
        _cheatPanel->SetVisible(true);
}

// Divides the updates counted by the real seconds they took: 15 in 0.25 s show 60. `Time::time()`
// decides when to refresh and `Time::realtime()` measures the span, so the rate stays true to real
// time even where the two clocks run apart.
void DebugWindow::OnUpdate() {
    ++_frames;
    // The limit starts far below zero, so the first update passes and opens the first period.
    if (Time::time() < nextTimeRecalculateFPS)
        return;
    const double now = Time::realtime();
    const double span = now - _periodStart;
    // On the first pass no period has begun and `_periodStart` is still 0, so nothing is shown. A
    // span of 0 is left out because it would be a division by zero.
    if (span > 0 && _periodStart > 0)
        fpsTxt->SetText(Format("{0}", static_cast<int>(std::nearbyint(_frames / span))));
    _frames = 0;
    _periodStart = now;
    // Counted from now and not from the old limit, so a long stall brings one late refresh instead
    // of several in a row.
    nextTimeRecalculateFPS = Time::time() + calculateFPSPeriod;
}

REGISTER_COMPONENT(CheatPanel);
REGISTER_COMPONENT(CheatTeamUI);
REGISTER_COMPONENT(DebugWindow);

} // namespace ostrabay
