// Where the player picks a chapter, a difficulty and a level of the campaign and starts its battle for energy.
#pragma once

#include "data/campaign/ChapterRequipment.h"
#include "data/ids/ModeID.h"
#include "engine/draw/Sprite.h"
#include "ui/window/WindowOf.h"

#include <array>
#include <functional>
#include <vector>

namespace ostrabay {

class Button;
class CampaignChapterController;
class Image;
class Label;
class CampaignController;
class CampaignLevelController;
class UIButtonTeam;
class UICampaignDifficulty;
class UICampaignLevel;
class UICampaignRequipment;
class UIEnemy;
class UISwipeMenu;
class UIListBaseItem;

template <>
struct WindowParam<WindowID::CampaignWindow> {
    using Type = ChapterRequipment;
};

class CampaignWindow : public WindowOf<WindowID::CampaignWindow> {
public:
    void OnClickButtonPrev();
    void OnClickButtonNext();
    void OnClickLevelDifficulty(LevelDifficulty difficulty);
    void OnClickButtonStart();
    void Refresh();

    // The level chosen in the swipe row, from 0.
    int LevelSelect() const;
    // Moves the swipe row to that level, within the chapter.
    void SetLevelSelect(int level);

protected:
    void OnCreate() override;
    // Takes a ChapterRequipment to show that level, else the level to play next.
    void OnShow(const std::any& showParam) override;

private:
    void InitLevel();
    void InitLevelDifficulty();
    void RefreshLevels(CampaignChapterController& chapter, LevelDifficulty difficulty);
    void RefreshEnemies(const CampaignLevelController* level);

    Ref<Label> textName;
    Ref<Label> textEnergy;
    Ref<Label> textLockPlay;
    Ref<Button> buttonStart;
    Ref<Button> buttonPrev;
    Ref<Button> buttonNext;
    Ref<UISwipeMenu> swipeMenu;
    std::vector<Ref<UICampaignLevel>> campaignLevels;         // one for each slot of the swipe row
    std::vector<Ref<UICampaignDifficulty>> buttonDifficultys; // By difficulty.
    OptionalRef<Image> imageLevel;                            // The island's picture.
    OptionalRef<Label> textIsland;                            // Its name.
    OptionalRef<UICampaignRequipment> campaignRequipment;
    OptionalRef<UIListBaseItem> rewards;
    OptionalRef<Node> goFirstClear;
    OptionalRef<UIButtonTeam> buttonTeam; // opens the commander pick
    OptionalRef<Image> imageBG;
    std::vector<Sprite> spritesBG;     // By difficulty.
    std::vector<Ref<UIEnemy>> enemies; // The level's raider kinds, bosses and elites first; the rest hidden.

    FIELDS(CampaignWindow, textName, textEnergy, textLockPlay, buttonStart, buttonPrev, buttonNext, swipeMenu,
           campaignLevels, buttonDifficultys, imageLevel, textIsland, campaignRequipment, rewards, goFirstClear,
           buttonTeam, imageBG, spritesBG, enemies)
};

} // namespace ostrabay
