/*
 * Switches double speed through the shared TimescaleService and mirrors it in an icon, a caption
 * and a spinning light. OnShow turns it off and a press on an unlocked button flips it. Refresh
 * only draws the state, so it has to follow every change of _isX2SpeedOn.
 */
#include "battle/hud/BattleX2Button.h"

#include "battle/hud/HudSpin.h"
#include "battle/hud/HudTexts.h"
#include "battle/rating/TimescaleService.h"
#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

namespace ostrabay {

namespace {

// Before a config is available, the default built into CommonConfig decides.
int UnlockAfterLevel() {
    const GameConfig* config = Progress::config();
    return config ? config->Common().UnlockX2SpeedButtonAfterLevel() : CommonConfig{}.UnlockX2SpeedButtonAfterLevel();
}

} // namespace

void BattleX2Button::OnCreate() {
    _button->onClick.Add(this, &BattleX2Button::OnX2BtnPressed);
}

void BattleX2Button::OnShow() {
    // The flag and the service change together; otherwise the button could read x1 while the
    // battle still ran fast.
    _isX2SpeedOn = false;
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::DebugX2, false);
    Refresh();
}

bool BattleX2Button::IsUnlocked() const {
    if (!_needCheckUnlock)
        return true;
    ProgressData* data = Progress::data();
    // Missing progress data counts as locked.
    return data && data->map().IsLevelPassed(1, UnlockAfterLevel(), LevelDifficulty::Easy);
}

void BattleX2Button::Refresh() {
    const bool unlocked = IsUnlocked();
    _icon->SetSprite(!unlocked ? _lockedSprite : _isX2SpeedOn ? _x2Sprite : _x1Sprite);
    // A locked button reads "x2" like one that is on; the icon tells them apart.
    _x2Txt->SetText(unlocked && !_isX2SpeedOn ? "x1" : "x2");
    HudSpin::Apply(*_lightImg, unlocked && _isX2SpeedOn);
}

void BattleX2Button::OnX2BtnPressed() {
    if (!IsUnlocked()) {
        // The config names the level to pass and the toast gets the next one: 5 becomes 6.
        HudTexts::ShowUnlockToast(UnlockAfterLevel() + 1);
        return;
    }
    _isX2SpeedOn = !_isX2SpeedOn;
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::DebugX2, _isX2SpeedOn);
    Refresh();
}

REGISTER_COMPONENT(BattleX2Button);

} // namespace ostrabay
