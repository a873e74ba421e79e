// The heads-up display of a running battle: level caption and clock, speed and auto-skill toggles, pause, the wave
// bar and boss warning, the commander cards with their revive strip, and the floating health bars. Other battle code
// reaches it through `Shortcut::BattleWindow()`.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "ui/window/Window.h"

#include <any>
#include <vector>

namespace ostrabay {

class BattleAutoSkillButton;
class BattleBossNotiUI;
class BattleCommanderUI;
class BattleCommandersUI;
class BattleReviveUI;
class BattleWavesUI;
class BattleWavesUIV2;
class BattleX2Button;
class Button;
class DefenseTeam;
class HealthBarManager;
class House;
class HouseHealthBar;
class Label;
class Node;
class Troop;
class UIListBoatFollower;

class BattleWindow : public Window {
public:
    // Lets the window manager prepare the HUD whenever the battle group is built for a battle.
    static void Register();

    void PrepareBattle();
    void NextWave(const std::any& waveIndex);
    void PauseBtnPressed();
    void SetupHealthBarForTroop(Troop& troop, float troopHeight);
    HouseHealthBar* SetupHealthBarForHouse(House& house, Vec3 topPoint);
    void TurnCommandUI(bool isOn, DefenseTeam* team);
    void OnTeamRevived(DefenseTeam& team);
    void OnDeployNewTeamDuringBattle(DefenseTeam& team);
    void OnReviveButtonPressed(DefenseTeam& team);
    void RequestReviveTeam(DefenseTeam& team);
    void OnAutoSkillChanged();
    // Seconds of game time since the battle began, whole, as the clock shows them.
    void UpdateTime();

    Button& ButtonAutoSkill() const;
    BattleBossNotiUI& BossNotiUI() const;
    BattleCommandersUI& CommandersUI() const;
    BattleReviveUI& ReviveUI() const;
    HealthBarManager& HealthBars() const;
    void TutOnboardHideNotRelatedElements();
    void TutLv123HideNotRelatedElements();
    // Gives the battle back what a guided battle hid, when its tutorial is stopped.
    void TutLv123ShowHiddenElements();
    BattleCommanderUI* TutGetCommanderUI(const DefenseTeam& team) const;

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ClockLoop();
    void ShowHouseBars();
    int ChapterLevelCount(int thChapter) const;

    Ref<BattleAutoSkillButton> _autoSkillButton;
    Ref<BattleX2Button> _x2Button;
    Ref<Button> _pauseBtn;
    Ref<HealthBarManager> _healthBarManager;
    Ref<Label> textLevel;
    Ref<BattleWavesUIV2> _wavesUIV2;
    Ref<BattleCommandersUI> _commandersUI;
    Ref<BattleBossNotiUI> _bossNotiUI;
    Ref<BattleReviveUI> _reviveUI;
    Ref<Label> textTime;
    OptionalRef<UIListBoatFollower> _boatFollowers;
    OptionalRef<BattleWavesUI> _waveStrip;
    // What the first battle's tutorial may hide.
    Ref<Node> _hudContent;

    std::vector<Ref<Node>> _onboardHides;
    Routine _clock;

    FIELDS(BattleWindow, _autoSkillButton, _x2Button, _pauseBtn, _healthBarManager, textLevel, _wavesUIV2,
           _commandersUI, _bossNotiUI, _reviveUI, textTime, _boatFollowers, _waveStrip, _hudContent)
};

} // namespace ostrabay
