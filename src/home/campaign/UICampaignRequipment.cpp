/*
 * Fills the panel of a level's victory requirements: the title, the time limit and one row for
 * each reward. The reward's index ties everything together, as row, reward and claim state are all
 * looked up by the same number.
 */
#include "home/campaign/UICampaignRequipment.h"

#include "data/campaign/CampaignConfig.h"
#include "data/config/GameConfig.h"
#include "data/levels/LevelsConfig.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignLevelController.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "ui/UIServices.h"

namespace ostrabay {

// Only isClaimed changes the look; the unnamed flag is ignored, so a row that can be claimed looks
// like one still to be earned.
void UIVictoryRequirement::SetData(const BaseItem& reward, bool, bool isClaimed) {
    icon->SetSprite(Shared<UIServices>().Icon(reward));
    textAmount->SetText(std::to_string(reward.Amount));
    for (const Ref<Node>& mark : goCompleted)
        mark->SetActive(isClaimed);
    icon->SetColor(isClaimed ? colorCompleteIcon : Color::White);
    textDesc->SetColor(isClaimed ? colorCompleteTextDesc : colorTextDesc);
    textAmount->SetColor(isClaimed ? colorCompleteTextAmount : colorTextAmount);
}

void UICampaignRequipment::SetData(CampaignLevelController& level, LevelDifficulty difficulty) {
    textInfo->SetText(Format("{0} {1} - {2}", CampaignController::DifficultyName(difficulty), level.Chapter() + 1,
                             level.Level() + 1));
    const GameConfig* config = Progress::config();
    // Chapter and level count from 0 in the controller but from 1 in this lookup and in the title:
    // chapter 0, level 4 is asked for as 1 and 5. Without a config the limit reads 0.
    const float seconds =
        config ? config->Levels().GetBattleAllowPlayTime(level.Chapter() + 1, difficulty, level.Level() + 1) : 0;
    textRequipSecond->SetText(TermHelper::Translate(KeyWinSecond, {seconds}));
    IslandDificultyProgress& record = level.UserData().GetOrCreateDificultyProgress(difficulty);
    const std::vector<BaseItem>& rewards = level.Config().rewardRequipment;
    for (int index = 0; index < static_cast<int>(victoryRequirements.size()); ++index) {
        UIVictoryRequirement& row = *victoryRequirements[index];
        // Rows beyond the rewards are hidden and not filled: with 3 rows and 2 rewards, row 2
        // disappears.
        row.node().SetActive(index < static_cast<int>(rewards.size()));
        if (index < static_cast<int>(rewards.size()))
            row.SetData(rewards[index], record.CanClaim(index), record.IsClaimed(index));
    }
}

REGISTER_COMPONENT(UIVictoryRequirement);
REGISTER_COMPONENT(UICampaignRequipment);

} // namespace ostrabay
