/*
 * Keeps the auto-skill button in step with the switch saved in the player's map progress. The
 * switch and the lock are read from progress at each refresh and not cached here, so a press saves
 * the new value first, then tells the battle window, then redraws. Before OnShow has supplied a
 * window, a press still saves and redraws.
 */
#include "battle/hud/BattleAutoSkillButton.h"

#include "battle/hud/BattleWindow.h"
#include "battle/hud/HudSpin.h"
#include "battle/hud/HudTexts.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

namespace ostrabay {

bool BattleAutoSkillButton::IsAutoSkillOn() {
    ProgressData* data = Progress::data();
    return data && data->map().IsAutoSkillOn();
}

bool BattleAutoSkillButton::IsUnlocked() {
    ProgressData* data = Progress::data();
    return data && data->map().IsLevelPassed(1, UnlockLevel, LevelDifficulty::Easy);
}

void BattleAutoSkillButton::OnCreate() {
    _button->onClick.Add(this, &BattleAutoSkillButton::OnAutoSkillBtnPressed);
}

void BattleAutoSkillButton::OnShow(BattleWindow& battleWindow) {
    _battleWindow = &battleWindow;
    Refresh();
}

void BattleAutoSkillButton::Refresh() {
    const bool isOn = IsAutoSkillOn();
    _frameImg->SetSprite(isOn ? _frameOn : _frameOff);
    // Lock and switch are drawn independently; without progress data both read false, which gives
    // a grey, locked, unlit button.
    _frameImg->SetGrey(!IsUnlocked());
    if (Node* lock = _lockImg.get())
        lock->SetActive(!IsUnlocked());
    HudSpin::Apply(*_lightImg, isOn);
}

void BattleAutoSkillButton::OnAutoSkillBtnPressed() {
    ProgressData* data = Progress::data();
    if (!data || !IsUnlocked()) {
        // With UnlockLevel at 2 the toast is given 3, the level after the one that must be won.
        HudTexts::ShowUnlockToast(UnlockLevel + 1);
        return;
    }
    data->map().SwitchAutoSkill(!data->map().IsAutoSkillOn());
    if (BattleWindow* window = _battleWindow.get())
        window->OnAutoSkillChanged();
    Refresh();
}

REGISTER_COMPONENT(BattleAutoSkillButton);

} // namespace ostrabay
