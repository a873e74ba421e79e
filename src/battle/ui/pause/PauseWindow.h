// Freezes a running battle and offers to resume it, restart it or leave it. It stands over the battle window, which
// stays open beneath it; every way it closes lets the battle run again.
#pragma once

#include "ui/window/Window.h"

namespace ostrabay {

class BattleInfo;
class Button;

class PauseWindow : public Window {
public:
    void ResumeBtnPressed();
    void ExitBtnPressed();
    // The campaign's restart costs a battle's energy; the tower's and the dungeon's are free.
    void RestartBtnPressed();
    void RestartTowerDungeonBtnPressed();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnHide() override;

private:
    void RestartIsland();
    void LeaveBattle();
    // Home, then on to the page of the battle's mode; it outlives the window, which the scene change destroys.
    static Task<> OnLoadHomeFromBattle(BattleInfo battle);

    Ref<Button> buttonResume;
    Ref<Button> buttonQuit;
    Ref<Button> buttonRestart;
    Ref<Button> buttonRestartTowerDungeon;
    bool _pauseByMe = false;

    FIELDS(PauseWindow, buttonResume, buttonQuit, buttonRestart, buttonRestartTowerDungeon)
};

} // namespace ostrabay
