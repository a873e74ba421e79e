// Where the player picks a chapter, a difficulty and a level of the campaign and starts its battle for energy.
#pragma once

#include "data/ids/ModeID.h"
#include "ui/window/Window.h"

#include <array>
#include <functional>

namespace ostrabay {

class Button;
class Image;
class Label;
class CampaignController;
class UIButtonTeam;
class UICampaignRequipment;
class UIListBaseItem;

class CampaignWindow : public Window {
public:
    // Starts a campaign battle; chapter and level from 1. The battle flow sets it; until then Start only says so.
    using BattleStarter = std::function<void(int thChapter, int thLevel, LevelDifficulty difficulty)>;
    static void SetBattleStarter(BattleStarter starter);

    void OnClickButtonPrev();
    void OnClickButtonNext();
    void OnClickLevelDifficulty(LevelDifficulty difficulty);
    void OnClickButtonStart();
    void Refresh();

    int LevelSelect() const { return _levelSelect; }
    void SetLevelSelect(int level);

protected:
    void OnCreate() override;
    // Takes a ChapterRequipment to show that level, else the level to play next.
    void OnShow(const std::any& showParam) override;

private:
    void InitLevel();
    void InitLevelDifficulty();

    Ref<Label> textName;
    Ref<Label> textLevel;
    Ref<Label> textEnergy;
    Ref<Label> textLockPlay;
    Ref<Button> buttonStart;
    Ref<Button> buttonPrev;
    Ref<Button> buttonNext;
    Ref<Button> buttonPrevLevel;
    Ref<Button> buttonNextLevel;
    std::vector<Ref<Button>> buttonDifficultys; // By difficulty.
    std::vector<OptionalRef<Node>> goDifficultyActive;
    OptionalRef<Image> imageLevel; // The island's picture.
    OptionalRef<Label> textIsland; // Its name.
    OptionalRef<UICampaignRequipment> campaignRequipment;
    OptionalRef<UIListBaseItem> rewards;
    OptionalRef<Node> goFirstClear;
    OptionalRef<UIButtonTeam> buttonTeam; // opens the commander pick
    int _levelSelect = 0;

    FIELDS(CampaignWindow, textName, textLevel, textEnergy, textLockPlay, buttonStart, buttonPrev, buttonNext,
           buttonPrevLevel, buttonNextLevel, buttonDifficultys, goDifficultyActive, imageLevel, textIsland,
           campaignRequipment, rewards, goFirstClear, buttonTeam)
};

} // namespace ostrabay
