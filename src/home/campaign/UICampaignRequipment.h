// The three victory requirements of a level (win, every house standing, within the time), each with its reward;
// also shown by the campaign win screen, which claims the ones just met.
#pragma once

#include "data/ids/ModeID.h"
#include "data/items/BaseItem.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class CampaignLevelController;
class Image;
class Label;

class UIVictoryRequirement : public Component {
public:
    void SetData(const BaseItem& reward, bool canClaim, bool isClaimed);

private:
    std::vector<Ref<Node>> goCompleted;
    Ref<Image> icon;
    Ref<Label> textDesc;
    Ref<Label> textAmount;
    // The look of a star still to earn, and of one earned.
    Color colorTextDesc = Color::White;
    Color colorTextAmount = Color::White;
    Color colorCompleteTextDesc = Color::White;
    Color colorCompleteTextAmount = Color::White;
    Color colorCompleteIcon = Color::White;

    FIELDS(UIVictoryRequirement, goCompleted, icon, textDesc, textAmount, colorTextDesc, colorTextAmount,
           colorCompleteTextDesc, colorCompleteTextAmount, colorCompleteIcon)
};

class UICampaignRequipment : public Component {
public:
    static constexpr char KeyWinSecond[] = "ui/win_clear_seconds";

    void SetData(CampaignLevelController& level, LevelDifficulty difficulty);

private:
    Ref<Label> textInfo;
    Ref<Label> textRequipSecond;
    std::vector<Ref<UIVictoryRequirement>> victoryRequirements;

    FIELDS(UICampaignRequipment, textInfo, textRequipSecond, victoryRequirements)
};

} // namespace ostrabay
