/*
 * Settles a won battle while presenting it. OnShow picks the story, ladder or roguelike branch
 * from the battle's mode, and that branch records the win itself, so showing the window has
 * effects on progress and is no mere redraw. The rewards that come back are kept in _rewards,
 * which feeds the tiles and is what the video doubles later. The buttons for a next level check
 * their conditions again when pressed, then hand the new battle to the link's loader.
 */
#include "battle/ui/end/WinWindow.h"

#include "battle/field/BattleInfo.h"
#include "battle/rating/StarRating.h"
#include "battle/ui/BattleWindows.h"
#include "battle/ui/BattleWindowsLink.h"
#include "battle/ui/end/UIBattleListStatHero.h"
#include "data/campaign/CampaignConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/ModeEndings.h"
#include "events/festival/FestivalController.h"
#include "foundation/events/EventDispatcher.h"
#include "home/campaign/CampaignChapterController.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignLevelController.h"
#include "home/quests/AllQuestController.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "state/energy/UIAmountEnergy.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>
#include <array>
#include <optional>

namespace ostrabay {

namespace {

constexpr const char* StarTerms[WinWindow::StarCount] = {"battle_end/star_win", "battle_end/star_houses",
                                                         "battle_end/star_time"};

} // namespace

void WinWindow::OnCreate() {
    Window::OnCreate();
    buttonAds->onClick.Add(this, &WinWindow::OnClickButtonAds);
    buttonNext->AddListener(Callback<>(this, &WinWindow::OnClickButtonNext));
    // Both return buttons share one handler; the lambda drops the Task it returns, which the click
    // event has no use for.
    for (Button* button : {buttonReturn.get(), buttonReturnMode.get()})
        button->onClick.Add(this, [this] { OnClickButtonReturn(); });
    buttonStatsHero->onClick.Add(this, &WinWindow::OnClickButtonStatsHero);
    for (UIBaseButton* next : {buttonNextMode.get(), buttonNextModeAds.get()})
        next->AddListener(Callback<>(this, &WinWindow::OnClickButtonNextMode));
}

void WinWindow::OnEnable() {
    Window::OnEnable();
    // The damage panel starts closed each time. It ranks when it is activated, so opening it later
    // reads the figures of that moment.
    battleListStatHero->node().SetActive(false);
    // Paired with the removal in OnDisable, so that currency changes reach this window only while
    // it is enabled.
    EventDispatcher::RegisterListener(EventID::CurrencyChange, this, &WinWindow::OnCurrencyChange);
}

void WinWindow::OnDisable() {
    Window::OnDisable();
    EventDispatcher::RemoveListener(EventID::CurrencyChange, this, &WinWindow::OnCurrencyChange);
}

void WinWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    const BattleInfo& battle = BattleWindows::Battle();
    storyBody->SetActive(battle.IsStory());
    modeBody->SetActive(!battle.IsStory());
    BattleWindows::TrackStageEnd(battle, true);
    for (const Ref<Node>& part : modeLadder)
        part->SetActive(battle.IsTower() || battle.IsDungeon());
    // Both start hidden and only ModeShow brings them back, so a roguelike win, which does not
    // pass through it, shows neither.
    textModeEntries->node().SetActive(false);
    buttonNextModeAds->node().SetActive(false);
    // Only the campaign's battles win stars.
    for (const Ref<Image>& star : stars)
        star->node().SetActive(battle.IsStory());
    if (battle.IsStory())
        StoryShow();
    else if (battle.IsTower() || battle.IsDungeon())
        ModeShow();
    else if (battle.IsRoguelike())
        RoguelikeShow();
    // An early return inside a branch above ends only that branch: the quests still hear of the
    // win.
    if (AllQuestController* quests = Shortcut::Quest())
        quests->WinBattle(battle.Mode());
}

void WinWindow::RoguelikeShow() {
    Roguelike::RoguelikeBattle* run = Shortcut::RoguelikeBattle();
    ProgressData* data = Progress::data();
    if (!run || !data)
        return;
    // Read before RecordWin, so that the caption names the floor just won even if recording moves
    // the run on. The streak is read afterwards, with this win recorded.
    const int floor = data->Roguelike().ThFloor();
    const std::vector<BaseItem> granted = run->RecordWin(BattleWindows::Link().WaveCount());
    // An empty grant leaves _rewards as it was, and the caption below too, so a repeated call does
    // not wipe what an earlier one showed.
    if (!granted.empty())
        _rewards = granted;
    // The floor and its rewards; the ladders' next level is none of a run's.
    textMode->node().SetActive(true);
    modeRewardList->node().SetActive(true);
    modeRewardList->SetData(GameUtils::CombineBaseItem(_rewards));
    if (!granted.empty())
        textMode->SetText(Format(BattleWindows::Term("roguelike/floor_won"), floor, data->Roguelike().WinStreak()));
}

void WinWindow::StoryShow() {
    const BattleInfo& battle = BattleWindows::Battle();
    CampaignController* campaign = Shortcut::Campaign();
    CampaignLevelController* found = BattleWindows::CampaignLevel(battle);
    if (!campaign || !found) {
        Log::Error("WinWindow: no campaign level {0}-{1}", battle.thChapter(), battle.thLevel());
        return;
    }
    CampaignLevelController& level = *found;
    _spentEnergy = campaign->SpentEnergy;
    const StarRating* rating = BattleWindows::Link().Stars();
    // Without a rating both conditions count as unmet; the && also keeps the null pointer from
    // being followed.
    const CampaignController::Win win =
        campaign->RecordWin(level, rating && rating->AllHouseSurvived(), rating && rating->CompleteOnTime());
    _firstWin = win.firstWin;
    _rewards = win.rewards;
    const auto [elites, bosses] = BattleWindows::Link().ElitesAndBosses();
    // The level counts chapters from 0 and the festival from 1, so chapter 0 is passed as 1. Index
    // 1 of the stars is the one for the houses, in the same order as StarTerms.
    const FestivalWin feats{.chapter = level.Chapter() + 1,
                            .difficulty = static_cast<int>(level.Difficulty()),
                            .firstClear = win.firstWin,
                            .noHouseDestroyed = win.stars[1],
                            .seconds = rating ? rating->GetTimeEnd() : 0,
                            .housesAtFullHealth = BattleWindows::Link().HousesAtFullHealth(),
                            .elites = elites,
                            .bosses = bosses};
    // Added before the tiles are filled, so the drops appear among the rewards and go into the
    // doubling with them.
    for (const BaseItem& drop : ModeEndings::FestivalDrops(feats))
        _rewards.push_back(drop);
    ShowStars(level, win.stars);

    rewardList->SetData(GameUtils::CombineBaseItem(_rewards));
    // Opens the doubling offer. OnShowAdsComplete takes this button's active state as the sign
    // that the offer is still unused.
    buttonAds->node().SetActive(true);
    rewardCommanderCard->SetData(win.commanderCards);
    rewardCommanderCard->SetActiveAmount(false);
    for (size_t i = 0; i < textCommanderCard.size(); ++i) {
        Label& label = *textCommanderCard[i];
        label.SetText(Format("+{0}", win.cardsPerTeam));
        // Each label stands under its card, in a box of its own.
        if (Node* box = label.node().parent())
            box->SetActive(i < win.commanderCards.size());
    }

    textEnergyReplay->SetText(Format("-{0}", _spentEnergy.Amount));
    amountEnergy->Refresh();
    const CampaignChapterController* chapter = campaign->GetChapter(level.Chapter());
    // Levels count from 0: with a MaxLevel of 10, level 8 gives 9 < 10 and keeps the button, while
    // level 9 gives 10 and hides it.
    buttonNext->node().SetActive(chapter && level.Level() + 1 < chapter->MaxLevel());
    IEShow();
}

void WinWindow::ModeShow() {
    const BattleInfo& battle = BattleWindows::Battle();
    _rewards = ModeEndings::RecordWin(battle);
    textMode->SetText(ModeEndings::Caption(battle));
    modeRewardList->SetData(GameUtils::CombineBaseItem(_rewards));
    // Asked only after the win is recorded, so that the offer can take the new progress into
    // account.
    const ModeEndings::NextOffer next = ModeEndings::Next(battle);
    textModeEntries->SetText(next.entries);
    // Exactly one of the two buttons is shown, by whether the next entry costs a video; canPlay is
    // then applied to that same button.
    buttonNextMode->node().SetActive(!next.ads);
    buttonNextModeAds->node().SetActive(next.ads);
    textModeEntries->node().SetActive(!next.entries.empty());
    (next.ads ? buttonNextModeAds : buttonNextMode)->SetActiveButton(next.canPlay);
    IEShow();
}

void WinWindow::OnClickButtonNextMode() {
    const BattleWindowsLink& link = BattleWindows::Link();
    // The offer is asked for again because the entries may have changed since the window was
    // shown. If it cannot be played, or no loader is set, the click ends without sound or loading.
    if (!ModeEndings::Next(BattleWindows::Battle()).canPlay || !link.loadBattleFromBattle)
        return;
    Shared<UIServices>().PlaySound(&UISoundConfig::_restartBtn);
    ModeEndings::Play(BattleWindows::Battle(), true, link.loadBattleFromBattle);
}

void WinWindow::ShowStars(CampaignLevelController& level, const std::array<bool, StarCount>& won) {
    // The record is created if this difficulty has none yet, so the claimed state of the chests
    // can be read without a further check.
    IslandDificultyProgress& record = level.UserData().GetOrCreateDificultyProgress(level.Difficulty());
    const std::vector<BaseItem>& chests = level.Config().rewardRequipment;
    // Each list comes from the scene and is checked against its own size, so a shorter one is
    // simply filled as far as it goes. With two chests configured, the third chest slot is hidden.
    for (int star = 0; star < StarCount; ++star) {
        for (const std::vector<Ref<Image>>* images : {&stars, &starMarks})
            if (star < static_cast<int>(images->size()))
                (*images)[star]->SetSprite(Sprite::Find(won[star] ? "icons/star" : "icons/star_empty"));
        if (star < static_cast<int>(starTexts.size()))
            starTexts[star]->SetText(BattleWindows::Term(StarTerms[star]));
        if (star < static_cast<int>(starChests.size())) {
            UIBaseItem& chest = *starChests[star];
            chest.node().SetActive(star < static_cast<int>(chests.size()));
            if (star < static_cast<int>(chests.size())) {
                chest.SetData(chests[star], {}, false, false);
                chest.SetClaimed(record.IsClaimed(star));
            }
        }
    }
}

// Runs as a coroutine: the caller goes on at once, and the victory sound follows after the delay,
// 2 seconds unless the scene sets another.
Routine WinWindow::IEShow() {
    co_await Delay(timeDelayPlayAudio);
    Shared<UIServices>().PlaySound(&UISoundConfig::_victoryShow);
}

void WinWindow::OnClickButtonAds() {
    // The video may end after the window is gone, so the callback holds a Ref and tests it instead
    // of capturing the bare pointer.
    const Ref<WinWindow> self(this);
    GameUtils::ShowAds(AdsType::Win, [self] {
        if (WinWindow* window = self.get())
            window->OnShowAdsComplete();
    });
}

void WinWindow::OnShowAdsComplete() {
    // A second completion finds the button already off and returns, which keeps the rewards from
    // being doubled twice.
    if (!buttonAds->node().activeSelf())
        return;
    buttonAds->node().SetActive(false);
    // Has to precede the refill of the tiles, which take their amounts from _rewards.
    CampaignController::DoubleRewardsByAds(_rewards);
    // The same tiles as before, each with its doubled amount: one tile a kind.
    rewardList->SetData(GameUtils::CombineBaseItem(_rewards));
}

void WinWindow::OnClickButtonNext() {
    CampaignController* campaign = Shortcut::Campaign();
    const CampaignLevelController* level = BattleWindows::CampaignLevel(BattleWindows::Battle());
    const BattleWindowsLink& link = BattleWindows::Link();
    const GameConfig* config = Shortcut::Config();
    // Everything needed to start the next battle is checked before SpendForNextLevel, so no energy
    // is spent on a battle that could not be loaded.
    if (!campaign || !level || !link.loadBattleFromBattle || !config)
        return;
    const std::optional<CampaignController::NextBattle> next = campaign->SpendForNextLevel(*level);
    // No value means that the next level was not granted; the window then stays open as it is.
    if (!next)
        return;
    Shared<UIServices>().PlaySound(&UISoundConfig::_restartBtn);
    link.loadBattleFromBattle(BattleInfo(config->Levels(), next->thChapter, next->thLevel, next->difficulty));
}

Task<> WinWindow::OnClickButtonReturn() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_continueBtn);
    co_await BattleWindows::ReturnHome(BattleWindows::Battle().Mode());
}

void WinWindow::OnClickButtonStatsHero() {
    battleListStatHero->node().SetActive(true);
}

void WinWindow::OnCurrencyChange(const std::any& /*param*/) {
    // The parameter is not looked at: a change of any currency refreshes the energy display.
    amountEnergy->Refresh();
}

REGISTER_COMPONENT(WinWindow);

} // namespace ostrabay
