/*
 * Starts the parts of the HUD for each battle and passes battle events on to them. OnShow reads
 * the shared BattleHudLink and hands the parts what they need from it, while the NextWave event is
 * heard only between OnEnable and OnDisable. Most other methods forward a call to the part that
 * does the work. A revive goes the other way: it leaves the HUD through the link's reviveTeam
 * callback.
 */
#include "battle/hud/BattleWindow.h"

#include "battle/field/BattleInfo.h"
#include "battle/hud/BattleAutoSkillButton.h"
#include "battle/hud/BattleBossNotiUI.h"
#include "battle/hud/BattleCommanderUI.h"
#include "battle/hud/BattleCommandersUI.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/hud/BattleReviveUI.h"
#include "battle/hud/BattleWavesUIV2.h"
#include "battle/hud/BattleX2Button.h"
#include "battle/hud/HealthBarManager.h"
#include "battle/hud/HudSound.h"
#include "battle/hud/HudTexts.h"
#include "battle/hud/UIListBoatFollower.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/rating/StarRating.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/DefenseTeam.h"
#include "battle/ui/waves/BattleWavesUI.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/events/EventDispatcher.h"
#include "home/campaign/CampaignChapterController.h"
#include "home/campaign/CampaignController.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {

void BattleWindow::Register() {
    // The hook receives a plain Window, so the cast decides: a window of another type yields null
    // and is left alone.
    Shared<UIServices>().prepareBattle = [](Window& window) {
        if (auto* battle = dynamic_cast<BattleWindow*>(&window))
            battle->PrepareBattle();
    };
}

void BattleWindow::OnCreate() {
    Window::OnCreate();
    _pauseBtn->onClick.Add(this, &BattleWindow::PauseBtnPressed);
}

void BattleWindow::PrepareBattle() {
    _healthBarManager->PrepareBattle();
}

void BattleWindow::OnEnable() {
    Window::OnEnable();
    EventDispatcher::RegisterListener(EventID::NextWave, this, &BattleWindow::NextWave);
}

// Undoes OnEnable and also ends the clock, which would otherwise go on writing to the label of a
// disabled window. OnEnable doesn't start it again; that takes another OnShow.
void BattleWindow::OnDisable() {
    EventDispatcher::RemoveListener(EventID::NextWave, this, &BattleWindow::NextWave);
    _clock.Stop();
    Window::OnDisable();
}

void BattleWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    const BattleHudLink& link = Shared<BattleHudLink>();
    _x2Button->OnShow();
    _autoSkillButton->OnShow(*this);

    const std::optional<BattleInfo>& info = link.info;
    // Without battle info, or in an onboard battle, the caption keeps the text it had.
    if (info && !info->IsOnboard())
        textLevel->SetText(HudTexts::LevelCaption(*info, ChapterLevelCount(info->thChapter())));
    const bool hasClock = info && info->IsStory();
    // The label's parent is switched, so whatever surrounds the time goes with it.
    textTime->node().parent()->SetActive(hasClock);
    // Stopped even when no new clock follows, so that a clock from an earlier show can't run on
    // into a battle without one.
    _clock.Stop();
    if (hasClock)
        _clock = ClockLoop();

    _wavesUIV2->OnShow(link.attackSide);
    // With no attacking side linked, the strip is given an empty set of waves, just as the wave
    // bar falls back to one by itself.
    if (BattleWavesUI* strip = _waveStrip.get())
        strip->OnShow(link.attackSide ? link.attackSide->StoryWaves() : WavesConfigV2{});
    _bossNotiUI->OnShow();
    _commandersUI->OnShow(*this);
    _reviveUI->OnShow(*this);
    ShowHouseBars();
}

// Chapters are numbered one above the index that GetChapter takes, so chapter 3 is looked up at 2.
// If the campaign or the chapter can't be found, the count is 0.
int BattleWindow::ChapterLevelCount(int thChapter) const {
    CampaignController* campaign = Shortcut::Campaign();
    CampaignChapterController* chapter = campaign ? campaign->GetChapter(thChapter - 1) : nullptr;
    return chapter ? chapter->MaxLevel() : 0;
}

// The time is written before the first wait, so the clock is right as soon as the loop starts. The
// loop has no end of its own and runs until _clock is stopped.
Routine BattleWindow::ClockLoop() {
    for (;;) {
        UpdateTime();
        co_await Delay(1);
    }
}

void BattleWindow::UpdateTime() {
    // The time comes from the star rating, so the clock and the rating can't drift apart; with no
    // rating linked it reads as 0 seconds.
    const StarRating* rating = Shared<BattleHudLink>().starRating;
    textTime->SetText(HudTexts::Clock(rating ? rating->GetTime() : 0));
}

void BattleWindow::ShowHouseBars() {
    Island* island = Shared<BattleHudLink>().island;
    if (!island)
        return;
    for (House* house : island->Houses())
        SetupHealthBarForHouse(*house, house->topPoint());
}

void BattleWindow::NextWave(const std::any& waveIndex) {
    // The pointer form of any_cast gives null instead of throwing when the payload isn't exactly
    // an int. Both wave displays then keep the wave they show, and the error is logged.
    if (const int* index = std::any_cast<int>(&waveIndex)) {
        _wavesUIV2->OnStartNewWave(*index);
        if (BattleWavesUI* strip = _waveStrip.get())
            strip->OnNextWave(*index);
    } else
        Log::Error("BattleWindow | NextWave without a wave index");
}

void BattleWindow::PauseBtnPressed() {
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(WindowID::Pause);
    HudSound::PlayClick();
}

void BattleWindow::SetupHealthBarForTroop(Troop& troop, float troopHeight) {
    _healthBarManager->SetupHealthBarForTroop(troop, troopHeight);
}

HouseHealthBar* BattleWindow::SetupHealthBarForHouse(House& house, Vec3 topPoint) {
    return _healthBarManager->SetupHealthBarForHouse(house, topPoint);
}

void BattleWindow::TurnCommandUI(bool isOn, DefenseTeam* team) {
    _commandersUI->OnSelectedTeamChanged(isOn, team);
}

void BattleWindow::OnTeamRevived(DefenseTeam& team) {
    _commandersUI->OnTeamRevive(team);
}

void BattleWindow::OnDeployNewTeamDuringBattle(DefenseTeam& team) {
    _commandersUI->OnDeployNewTeamDuringBattle(team);
}

void BattleWindow::OnReviveButtonPressed(DefenseTeam& team) {
    _reviveUI->ShowRevive(team);
}

void BattleWindow::RequestReviveTeam(DefenseTeam& team) {
    const BattleHudLink& link = Shared<BattleHudLink>();
    // With no callback nothing can be revived, so this returns before the main house is told that
    // a revive has started.
    if (!link.reviveTeam) {
        Log::Error("BattleWindow | no battle to revive team {0} in", team.teamID());
        return;
    }
    link.reviveTeam(team);
    // The team is revived first and the house reacts after; a battle without an island or a main
    // house skips only that reaction.
    if (Island* island = link.island)
        if (House* main = island->MainHouse())
            main->OnStartReviveTeam();
}

void BattleWindow::OnAutoSkillChanged() {
    _commandersUI->OnAutoSkillChanged();
}

Button& BattleWindow::ButtonAutoSkill() const {
    return _autoSkillButton->button();
}

BattleBossNotiUI& BattleWindow::BossNotiUI() const {
    return *_bossNotiUI;
}

BattleCommandersUI& BattleWindow::CommandersUI() const {
    return *_commandersUI;
}

BattleReviveUI& BattleWindow::ReviveUI() const {
    return *_reviveUI;
}

HealthBarManager& BattleWindow::HealthBars() const {
    return *_healthBarManager;
}

void BattleWindow::TutOnboardHideNotRelatedElements() {
    // Walks a copy of the child list, so changes made to the children on the way can't upset the
    // loop. The cards stay visible only as a direct child of _hudContent: nested deeper, they
    // would vanish with the ancestor that is hidden here.
    for (Node* child : _hudContent->ChildrenCopy())
        if (child->activeSelf() && child != &_commandersUI->node()) {
            child->SetActive(false);
            // Children that were already off don't get here, so the list holds just the nodes that
            // this call switched off.
            _onboardHides.emplace_back(child);
        }
}

void BattleWindow::TutLv123HideNotRelatedElements() {
    _pauseBtn->node().SetActive(false);
}

void BattleWindow::TutLv123ShowHiddenElements() {
    _pauseBtn->node().SetActive(true);
}

BattleCommanderUI* BattleWindow::TutGetCommanderUI(const DefenseTeam& team) const {
    return _commandersUI->TutGetCommanderUI(team);
}

REGISTER_COMPONENT(BattleWindow);

} // namespace ostrabay
