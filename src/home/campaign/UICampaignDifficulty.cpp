/*
 * Shows one difficulty and reports taps on it. The click listener is added once, at creation, and
 * reads the stored callback and difficulty at tap time, so the button can be set up again without
 * stacking listeners.
 */
#include "home/campaign/UICampaignDifficulty.h"

#include "data/ui/RewardIcons.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "home/campaign/CampaignController.h"

namespace ostrabay {

void UICampaignDifficulty::OnCreate() {
    buttonClick->onClick.Add(this, &UICampaignDifficulty::OnClickButtonClick);
}

void UICampaignDifficulty::SetData(bool isActive, LevelDifficulty difficulty, OnClick onClick) {
    _difficulty = difficulty;
    _onClick = std::move(onClick);
    goActive->SetActive(isActive);
    // The icon is optional, while the other parts are used unchecked.
    if (icon)
        icon->SetSprite(UIUtil::GetIcon(difficulty));
    textDifficulty->SetText(CampaignController::DifficultyName(difficulty));
}

void UICampaignDifficulty::OnClickButtonClick() {
    if (_onClick)
        _onClick(_difficulty);
}

REGISTER_COMPONENT(UICampaignDifficulty);

} // namespace ostrabay
