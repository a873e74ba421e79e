#include "battle/ui/end/WinWindow.h"

#include "battle/field/BattleInfo.h"
#include "battle/rating/StarRating.h"
#include "battle/ui/BattleWindows.h"
#include "battle/ui/BattleWindowsLink.h"
#include "battle/ui/end/UIBattleListStatHero.h"
#include "data/Constant.h"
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
#include "foundation/events/EventDispatcher.h"
#include "home/campaign/CampaignChapterController.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignLevelController.h"
#include "home/campaign/UICampaignRequipment.h"
#include "home/quests/AllQuestController.h"
#include "services/analytics/AnalyticName.h"
#include "state/energy/UIAmountEnergy.h"
#include "state/flow/GameManager.h"
#include "state/helpers/GameRandom.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Formation.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"
#include "ui/items/UIBaseItem.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>
#include <array>

namespace ostrabay {

namespace {

constexpr const char* StarTerms[WinWindow::StarCount] = {"battle_end/star_win", "battle_end/star_houses",
                                                         "battle_end/star_time"};

std::string StorySource() {
    return AnalyticConstant::PlayGameMode(ModeID::Story);
}

// Gear and the seasonal currencies are not doubled by the video.
bool IsDoubledByAds(const BaseItem& item) {
    return item.Type != RewardID::Gear && item.Type != RewardID::Bat && item.Type != RewardID::ChristmasCandy;
}

} // namespace

void WinWindow::OnCreate() {
    Window::OnCreate();
    buttonAds->onClick.Add(this, &WinWindow::OnClickButtonAds);
    buttonNext->AddListener(Callback<>(this, &WinWindow::OnClickButtonNext));
    for (Button* button : {buttonReturn.get(), buttonReturnMode.get()})
        button->onClick.Add(this, [this] { OnClickButtonReturn(); });
    buttonStatsHero->onClick.Add(this, &WinWindow::OnClickButtonStatsHero);
}

void WinWindow::OnEnable() {
    Window::OnEnable();
    battleListStatHero->node().SetActive(false);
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
    if (battle.IsStory())
        StoryShow();
    if (AllQuestController* quests = AllQuestController::Find())
        quests->WinBattle(battle.Mode());
}

void WinWindow::StoryShow() {
    const BattleInfo& battle = BattleWindows::Battle();
    CampaignController* campaign = CampaignController::Find();
    _controllerLevel = BattleWindows::CampaignLevel(battle);
    if (!campaign || !_controllerLevel) {
        Log::Error("WinWindow: no campaign level {0}-{1}", battle.thChapter(), battle.thLevel());
        return;
    }
    CampaignLevelController& level = *_controllerLevel;
    const CampaignLevelConfig& config = level.Config();
    _spentEnergy = campaign->SpentEnergy;

    // Read before anything of this win is recorded.
    IslandDificultyProgress& record = level.UserData().GetOrCreateDificultyProgress(level.Difficulty());
    _firstWin = !record.isWin;
    if (_firstWin)
        CampaignController::OnFirstWin(level);
    const StarRating* rating = BattleWindows::Link().Stars();
    const std::array<bool, StarCount> won{true, rating && rating->AllHouseSurvived(),
                                          rating && rating->CompleteOnTime()};
    record.Win(won[0], won[1], won[2]);
    // The battle's own difficulty, which is the level's.
    const std::vector<BaseItem> chests = UICampaignRequipment::CheckAndClaimReward(level, level.Difficulty());
    ShowStars(level, won);

    const int cards = _firstWin ? config.firstWinCommanderCard : config.winCommanderCard;
    std::vector<BaseItem> commanderCards;
    if (ProgressData* data = Progress::data())
        for (const int teamID : data->formation().RecentPlayTeams())
            if (const ProgressTeam* team = data->formation().GetTeam(teamID))
                commanderCards.emplace_back(RewardID::CommanderCard, cards, static_cast<int>(team->commanderID()));

    _rewards = GameUtils::Clone(_firstWin ? config.firstRewardWin : config.rewardWin);
    if (_firstWin && GameUtils::Random(config.RateReward.rate))
        for (const BaseItem& item : GameUtils::ConvertData(config.RateReward.reward))
            _rewards.push_back(item);
    GameUtils::EarnData(_rewards, StorySource(), false);
    GameUtils::EarnData(commanderCards, StorySource(), false);

    _rewards.insert(_rewards.end(), chests.begin(), chests.end());
    rewardList->SetData(GameUtils::CombineBaseItem(_rewards));
    buttonAds->node().SetActive(!_rewards.empty());
    rewardCommanderCard->SetData(commanderCards);
    rewardCommanderCard->SetActiveAmount(false);
    for (size_t i = 0; i < textCommanderCard.size(); ++i) {
        Label& label = *textCommanderCard[i];
        label.SetText(Format("+{0}", cards));
        // Each label stands under its card, in a box of its own.
        if (Node* box = label.node().parent())
            box->SetActive(i < commanderCards.size());
    }

    textEnergyReplay->SetText(Format("-{0}", _spentEnergy.Amount));
    amountEnergy->Refresh();
    const CampaignChapterController* chapter = campaign->GetChapter(level.Chapter());
    buttonNext->node().SetActive(chapter && level.Level() + 1 < chapter->MaxLevel());
    IEShow();

    level.OnBattleEnd(true);
    campaign->UpdateLevelMax();
    campaign->WinBattle(battle.thChapter(), battle.thLevel(), battle.Difficulty());
    Progress::OnDataChanged();
}

void WinWindow::ShowStars(CampaignLevelController& level, const std::array<bool, StarCount>& won) {
    IslandDificultyProgress& record = level.UserData().GetOrCreateDificultyProgress(level.Difficulty());
    const std::vector<BaseItem>& chests = level.Config().rewardRequipment;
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

Routine WinWindow::IEShow() {
    co_await Delay(timeDelayPlayAudio);
    Shared<UIServices>().PlaySound(&UISoundConfig::_victoryShow);
}

void WinWindow::OnClickButtonAds() {
    const Ref<WinWindow> self(this);
    GameUtils::ShowAds(AdsType::Win, [self] {
        if (WinWindow* window = self.get())
            window->OnShowAdsComplete();
    });
}

void WinWindow::OnShowAdsComplete() {
    if (!buttonAds->node().activeSelf())
        return;
    buttonAds->node().SetActive(false);
    for (auto item = _rewards.rbegin(); item != _rewards.rend(); ++item)
        if (IsDoubledByAds(*item)) {
            GameUtils::EarnData(*item, StorySource(), false);
            item->Amount *= 2;
        }
    std::vector<BaseItem> shown(_rewards.rbegin(), _rewards.rend());
    rewardList->SetData(shown);
    Progress::OnDataChanged();
}

void WinWindow::OnClickButtonNext() {
    const CampaignController* campaign = CampaignController::Find();
    const CampaignLevelController* level = _controllerLevel;
    const BattleWindowsLink& link = BattleWindows::Link();
    if (!campaign || !level || !link.loadBattleFromBattle)
        return;
    const bool lastOfGame = level->Chapter() + 1 == Constant::maxCampaign && level->Level() == campaign->LevelMax &&
                            level->Difficulty() == LevelDifficulty::Hard;
    if (lastOfGame || !GameUtils::CanSpentCurrency(_spentEnergy, true))
        return;
    CampaignChapterController* chapter = CampaignController::Find()->GetChapter(level->Chapter());
    const GameConfig* config = GameManager::Find() ? GameManager::Find()->Config() : nullptr;
    if (!chapter || !config)
        return;
    GameUtils::SpentData(_spentEnergy, StorySource());
    Shared<UIServices>().PlaySound(&UISoundConfig::_restartBtn);
    link.loadBattleFromBattle(BattleInfo(config->Levels(), std::min(level->Chapter() + 1, Constant::maxCampaign),
                                         std::min(level->Level() + 2, chapter->MaxLevel()), level->Difficulty()));
}

Task<> WinWindow::OnClickButtonReturn() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_continueBtn);
    co_await BattleWindows::ReturnHome(BattleWindows::Battle().Mode());
}

void WinWindow::OnClickButtonStatsHero() {
    battleListStatHero->node().SetActive(true);
}

void WinWindow::OnCurrencyChange(const std::any& /*param*/) {
    amountEnergy->Refresh();
}

REGISTER_COMPONENT(WinWindow);

} // namespace ostrabay
