// The chapters of one difficulty with their stars and three star chests, and the levels of a chapter with their
// stars and a way back to a won level.
#pragma once

#include "data/ids/ModeID.h"
#include "engine/draw/Sprite.h"
#include "ui/items/BaseCellList.h"
#include "ui/window/WindowOf.h"

#include <functional>
#include <vector>

namespace ostrabay {

// Forward declarations are enough for the references held below; the source file includes the full
// widget types.
class Button;
class Image;
class Label;
class UIBaseButton;

// What the detail window needs to know: a chapter id, counted from 0, and the difficulty whose
// levels it lists.
struct MapChestData {
    int chapterId = 0;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
};

// Binds the window's id to its parameter type. It has to be declared before anything uses
// WindowParam for this id, so it stands ahead of the window class.
template <>
struct WindowParam<WindowID::MapChestDetail> {
    using Type = MapChestData;
};

// One chest of a chapter row, drawn as closed, claimable or opened; a tap claims it or shows its
// rewards.
class UIMapChest : public Component {
public:
    void SetData(int chapterId, LevelDifficulty difficulty, int index);
    void Refresh();
    void OnClickButton();

protected:
    void OnCreate() override;

private:
    Ref<Image> imageClose;
    Ref<Image> imageOpened;
    // Gets the same closed sprite as imageClose; the claimable look is switched through goCanClam.
    Ref<Image> imageCanClaim;
    Ref<Node> goCanClam;
    Ref<Label> textStar;
    Ref<Button> buttonClick;
    std::vector<Sprite> spriteClose;  // By difficulty.
    std::vector<Sprite> spriteOpened; // By difficulty.
    int _chapterId = 0;
    LevelDifficulty _difficulty = LevelDifficulty::Easy;
    // Whether the stars reached the threshold at the last Refresh. It stays true after the claim,
    // so it has to be read together with IsClaimed.
    bool _canClaim = false;
    // Counted from 0; the threshold is the level count times this plus one.
    int _index = 0;

    FIELDS(UIMapChest, imageClose, imageOpened, imageCanClaim, goCanClam, textStar, buttonClick, spriteClose,
           spriteOpened)
};

class UIMapChestChapter : public Component {
public:
    void SetData(int chapterId, LevelDifficulty difficulty);
    void OnClickButtonDetail();

protected:
    void OnCreate() override;

private:
    Ref<Label> textStar;
    Ref<Label> textName;
    // In order of rising threshold, since the position is the chest's index.
    std::vector<Ref<UIMapChest>> cheats;
    Ref<Button> buttonDetail;
    // The progress bar, filled by its x scale from 0 to 1.
    Ref<Node> process;
    Ref<Image> background;
    // By chapter id; a chapter beyond the end keeps the background already set.
    std::vector<Sprite> chapterBackgrounds;
    int _chapterId = 0;
    LevelDifficulty _difficulty = LevelDifficulty::Easy;

    FIELDS(UIMapChestChapter, textStar, textName, cheats, buttonDetail, process, background, chapterBackgrounds)
};

class MapChestWindow : public Window {
public:
    void Refresh();
    int indexDifficulty() const { return _indexDifficulty; }

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    // By chapter id.
    std::vector<Ref<UIMapChestChapter>> chapters;
    // By difficulty, in the order of the enum's values.
    std::vector<Ref<UIBaseButton>> buttonTabs;
    OptionalRef<Image> imageBg;
    std::vector<Sprite> spritesBg; // By difficulty.
    // Changed by the tab handlers alone, so it is a valid index into buttonTabs once a tab has
    // been tapped, and 0 before.
    int _indexDifficulty = 0;

    FIELDS(MapChestWindow, chapters, buttonTabs, imageBg, spritesBg)
};

class UIMapChestDetail : public Component {
public:
    void SetData(int chapterId, LevelDifficulty difficulty, int level);
    void OnClickButtonGo();

protected:
    void OnCreate() override;

private:
    Ref<Image> icon;
    Ref<Label> textStage;
    // Win, all houses surviving, play time, in that order.
    std::vector<Ref<Node>> stars;
    Ref<Button> buttonGo;
    // Takes the place of buttonGo while the level is not won.
    Ref<Node> buttonNotClear;
    int _chapterId = 0;
    LevelDifficulty _difficulty = LevelDifficulty::Easy;
    int _level = 0;

    FIELDS(UIMapChestDetail, icon, textStage, stars, buttonGo, buttonNotClear)
};

// Lists the levels of one chapter, one cell per level, and hands each cell its index as the level.
class MapChestCellRow : public BaseCellList {
public:
    void SetData(int chapterId, LevelDifficulty difficulty);
    int CountData() const override { return _countData; }

protected:
    void SetDataItem(Node& cell, int index) override;

private:
    int _chapterId = 0;
    LevelDifficulty _difficulty = LevelDifficulty::Easy;
    // The chapter's level count, or 0 when the chapter is not found.
    int _countData = 0;

    FIELDS(MapChestCellRow)
};

// Shown again by uncovering, it keeps its chapter and difficulty.
class MapChestDetailWindow : public WindowOf<WindowID::MapChestDetail> {
public:
    void Refresh();

protected:
    void OnShow(const std::any& showParam) override;

private:
    Ref<Label> textTitle;
    Ref<MapChestCellRow> scroller;
    // Outlives a single show, and is replaced when a show brings a new parameter.
    MapChestData _data;

    FIELDS(MapChestDetailWindow, textTitle, scroller)
};

} // namespace ostrabay
