// The defeat window: the wave the raiders were held to, what the level would have given, and the ways on: play it
// again for its energy, go home, or go and make the commanders stronger.
#pragma once

#include "data/ids/GotoWindowType.h"
#include "data/items/BaseItem.h"
#include "ui/window/Window.h"

namespace ostrabay {

class Button;
class CampaignLevelController;
class Label;
class Node;
class UIAmountEnergy;
class UIBaseButton;
class UIBattleListStatHero;
class UIListBaseItem;

class LoseWindow : public Window {
public:
    // Teams beyond this many unlock the team button.
    static constexpr int TeamButtonTeams = 5;

    void OnClickButtonReplay();
    Task<> OnClickButtonReturn();
    void OnClickButtonInfo();
    void OnClickButtonBlacksmith();
    void OnClickButtonTeam();
    void OnClickButtonStatsHero();

    // Home, then that page. Each takes values only, so that it goes on after the scene change has destroyed the
    // window that began it.
    static Task<> GotoHome(GotoWindowType gotoWindowType);
    static Task<> GotoHomeThenClick(GotoWindowType gotoWindowType);
    static Task<> ClicButtonTeam();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;

private:
    void StoryShow();
    void ShowWaveReached(int index, int count);
    void OnClickButtonReplayMode();

    Ref<Node> storyZone;
    // The other modes' zones; a dungeon's adds the same level again.
    Ref<Node> modeZone;
    Ref<Button> buttonReturnMode;
    Ref<Label> textMode;
    Ref<UIBaseButton> buttonReplayMode;
    Ref<UIBattleListStatHero> battleListStatHero;
    Ref<Button> buttonStatsHero;
    Ref<Button> buttonBlacksmth;
    Ref<Button> buttonTeam;
    Ref<Button> buttonInfo;
    Ref<UIListBaseItem> rewardList;
    // The heading over rewardList, hidden with it when the level shows nothing for a loss.
    Ref<Node> rewardTitle;
    Ref<Button> buttonReturn;
    Ref<Label> textWave;
    Ref<Label> textEnergyReplay;
    Ref<UIBaseButton> buttonReplay;
    Ref<UIAmountEnergy> amountEnergy;

    std::vector<BaseItem> _rewards;
    BaseItem _spentEnergy;

    FIELDS(LoseWindow, storyZone, modeZone, buttonReturnMode, textMode, buttonReplayMode, battleListStatHero,
           buttonStatsHero, buttonBlacksmth, buttonTeam, buttonInfo, rewardList, rewardTitle, buttonReturn, textWave,
           textEnergyReplay, buttonReplay, amountEnergy)
};

} // namespace ostrabay
