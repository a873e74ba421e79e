// The campaign page of the home screen: the chapter, the level to play next and the button that leads to it.
#pragma once

#include "data/ids/WindowID.h"
#include "engine/core/Color.h"
#include "engine/core/Task.h"
#include "engine/draw/Sprite.h"
#include "ui/widgets/BaseTab.h"

#include <any>
#include <deque>
#include <vector>

namespace ostrabay {

class Button;
class Image;
class ButtonMainMenu;
class Label;
class RectTransform;
class UIDotSlide;
class UIMainMenuGroup;
class UISwipeMenu;

class MainMenu : public BaseTab {
public:
    void Init() override;
    void Refresh() override;
    void OnShow(const std::any& showParam) override;

    // Another chapter was picked; nothing for the one shown.
    void OnChangeIndexSelect(int chapter);
    void OnClickButtonBattle();
    void OnClickButtonSetting();
    void OnClickButtonInventory();
    // Announces the next queued unlock, and comes back here when its popup closes, until the queue is empty.
    void CheckAndShowUnlockFeature();
    // A level-up, a reload or a purchase may change what the page shows.
    void OnRefresh(const std::any&) { Refresh(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    enum class ChangeChapterFrom { None, Next, Previous };
    // The chapter's backdrop comes in over the one before.
    void RefreshPuppetChapter(ChangeChapterFrom changeFrom);

private:
    Ref<Label> textName;
    Ref<Label> textLevel;
    Ref<Label> textDifficulty;
    OptionalRef<Image> iconDificulty;
    OptionalRef<Image> imageLevel; // The island of the level to play next, with its name.
    OptionalRef<Label> textIsland;
    Ref<Button> buttonBattle;
    Ref<Label> textLockChapter;
    Ref<Button> buttonPrevChapter;
    Ref<Button> buttonNextChapter;
    std::vector<Ref<ButtonMainMenu>> buttonsEvent;
    OptionalRef<UIMainMenuGroup> groupLeft;
    OptionalRef<UIMainMenuGroup> groupRight;
    Ref<Button> buttonSetting;
    OptionalRef<Button> buttonInventory;
    Ref<Node> setting;
    OptionalRef<Image> backgroundChapterBack;
    OptionalRef<Image> backgroundChapterFront;
    OptionalRef<RectTransform> backgroundChapterMask; // The front backdrop is seen through it as it grows.
    std::vector<Sprite> spritesBGChapter;             // By chapter.
    OptionalRef<UIDotSlide> dotSlides;                // One dot per chapter.
    OptionalRef<Image> glow;                          // Behind the chapter's name, in the chapter's own light.
    std::vector<Color> GlowColors;                    // By chapter.
    OptionalRef<UISwipeMenu> swipeMenu;               // One page per chapter.
    // The arrows page the chapters as a swipe does.
    void ShowChapter(int chapter);
    Routine DelayCheckAndShowUnlockFeature();
    // Opens the next window of the day's automatic popups; the window's closing comes back here.
    void CheckAndShowPopup();
    Routine DelayCheckAndShowPopup();

    int _chapterOld = 0;
    Routine _unlockCheck;
    Routine _popupCheck;
    std::deque<WindowID> _windowAutoShow;
    double _timeCheckShowPopup = 0;

    FIELDS(MainMenu, textName, textLevel, textDifficulty, iconDificulty, imageLevel, textIsland, buttonBattle,
           textLockChapter, buttonPrevChapter, buttonNextChapter, buttonsEvent, groupLeft, groupRight, buttonSetting,
           buttonInventory, setting, backgroundChapterBack, backgroundChapterFront, backgroundChapterMask,
           spritesBGChapter, dotSlides, glow, GlowColors, swipeMenu)
};

} // namespace ostrabay
