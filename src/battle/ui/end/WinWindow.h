// The victory window: the stars won, their chests, the rewards granted on showing and the commander cards earned, a
// video that doubles the rewards once, and the ways on: home, or the next level for its energy.
#pragma once

#include "data/items/BaseItem.h"
#include "ui/window/Window.h"

#include <array>
#include <vector>

namespace ostrabay {

class Button;
class CampaignLevelController;
class Image;
class Label;
class Node;
class UIAmountEnergy;
class UIBaseButton;
class UIBaseItem;
class UIBattleListStatHero;
class UIListBaseItem;

class WinWindow : public Window {
public:
    static constexpr int StarCount = 3;

    void OnClickButtonAds();
    // The video was watched: the rewards are granted again, but for gear and the seasonal currencies.
    void OnShowAdsComplete();
    void OnClickButtonNext();
    Task<> OnClickButtonReturn();
    void OnClickButtonStatsHero();
    void OnCurrencyChange(const std::any& param);

    bool IsFirstWin() const { return _firstWin; }
    const std::vector<BaseItem>& Rewards() const { return _rewards; }

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void StoryShow();
    // The tower's and the dungeons' body: the level won, its reward, and the next level by a key or a video.
    void ModeShow();
    void OnClickButtonNextMode();
    // A roguelike floor: its rewards paid once, and the floor and streak reached.
    void RoguelikeShow();
    // This battle's stars, and the chests that the level's stars have claimed.
    void ShowStars(CampaignLevelController& level, const std::array<bool, StarCount>& won);
    Routine IEShow();

    Ref<Node> storyBody;
    // The other modes' bodies; the tower's and the dungeons' part of it shows only for them.
    Ref<Node> modeBody;
    Ref<Button> buttonReturnMode;
    std::vector<Ref<Node>> modeLadder; // What only the ladders show.
    Ref<Label> textMode;
    Ref<UIListBaseItem> modeRewardList;
    Ref<Label> textModeEntries;
    Ref<UIBaseButton> buttonNextMode;
    Ref<UIBaseButton> buttonNextModeAds;
    float timeDelayPlayAudio = 2; // Seconds of game time.
    Ref<UIBattleListStatHero> battleListStatHero;
    Ref<Button> buttonStatsHero;
    std::vector<Ref<Image>> stars;     // The three above the window.
    std::vector<Ref<Image>> starMarks; // The same beside each requirement.
    std::vector<Ref<Label>> starTexts;
    std::vector<Ref<UIBaseItem>> starChests;
    Ref<UIListBaseItem> rewardList;
    Ref<Button> buttonAds;
    Ref<UIListBaseItem> rewardCommanderCard;
    std::vector<Ref<Label>> textCommanderCard;
    Ref<Button> buttonReturn;
    Ref<Label> textEnergyReplay;
    Ref<UIBaseButton> buttonNext;
    Ref<UIAmountEnergy> amountEnergy;

    bool _firstWin = false;
    std::vector<BaseItem> _rewards;
    BaseItem _spentEnergy;

    FIELDS(WinWindow, storyBody, modeBody, buttonReturnMode, modeLadder, textMode, modeRewardList, textModeEntries,
           buttonNextMode, buttonNextModeAds, timeDelayPlayAudio, battleListStatHero, buttonStatsHero, stars, starMarks,
           starTexts, starChests, rewardList, buttonAds, rewardCommanderCard, textCommanderCard, buttonReturn,
           textEnergyReplay, buttonNext, amountEnergy)
};

} // namespace ostrabay
