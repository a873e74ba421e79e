// The dungeon window: a level chosen, what its win pays, and the ways in by a key or a video, or a sweep of the
// highest cleared level. It shows what the dungeon's controller answers and forwards the taps to it.
#pragma once

#include "data/ids/ModeID.h"
#include "engine/core/Color.h"
#include "engine/core/Signal.h"
#include "engine/draw/Sprite.h"
#include "ui/items/BaseCellList.h"
#include "ui/window/WindowOf.h"

#include <string>
#include <vector>

namespace ostrabay {

class Image;
class Label;
class UIBaseButton;
class UIBaseItem;
class UIButtonTeam;

class UIListDungeonLevel;

// One level of a dungeon's strip, on its kind's ground: its number (hidden while locked), a lock past the next level
// and a mark on the level chosen. A tap chooses it.
class UIDungeonLevelItem : public Component {
public:
    void SetData(UIListDungeonLevel& list, int level);

protected:
    void OnCreate() override;

private:
    Ref<UIBaseButton> button;
    Ref<Image> ground;
    Ref<Label> textLevel;
    Ref<Node> goLock;
    Ref<Node> goSelect;
    // By dungeon type: the ground of a level not chosen, and of the chosen one.
    std::vector<Sprite> spritesDisabled;
    std::vector<Sprite> spritesSelected;
    Ref<UIListDungeonLevel> _list;
    int _level = 0;

    FIELDS(UIDungeonLevelItem, button, ground, textLevel, goLock, goSelect, spritesDisabled, spritesSelected)
};

// The strip of a dungeon's levels, which reports the level tapped.
class UIListDungeonLevel : public BaseCellList {
public:
    static constexpr int Levels = 999999;

    Signal<int> onSelect;

    // The dungeon's next level and the one chosen; the chosen one comes into view.
    void Show(DungeonType type, int next, int selected);
    DungeonType type() const { return _type; }
    int next() const { return _next; }
    int selected() const { return _selected; }

protected:
    void SetDataItem(Node& node, int dataIndex) override;

private:
    DungeonType _type = DungeonType::Coin;
    int _next = 0;
    int _selected = -1;

    FIELDS(UIListDungeonLevel)
};

template <>
struct WindowParam<WindowID::Dungeon> {
    using Type = DungeonType;
};

class DungeonWindow : public WindowOf<WindowID::Dungeon> {
public:
    void Refresh();
    void Select(int level);
    int selected() const { return _selected; }
    DungeonType type() const { return _type; }

    // A tint of each kind, for its banner.
    static Color GetColorByDungeonType(DungeonType type);

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefreshEvent(const std::any&) { Refresh(); }
    void OnClickEnter();
    void OnClickSweep();

    Ref<Label> textTitle;
    Ref<Image> banner;
    Ref<UIBaseButton> buttonBack;
    Ref<UIBaseButton> buttonNext;
    Ref<Label> textLevel;
    Ref<Node> goLocked;
    Ref<UIListDungeonLevel> listLevels;
    Ref<UIBaseItem> reward;
    Ref<Label> textEntries;
    Ref<UIBaseButton> buttonEnter;
    Ref<UIBaseButton> buttonSweep;
    Ref<UIBaseButton> buttonEnterAds;
    Ref<UIBaseButton> buttonSweepAds;
    Ref<UIButtonTeam> buttonTeam;
    DungeonType _type = DungeonType::Coin;
    int _selected = 0;

    FIELDS(DungeonWindow, textTitle, banner, buttonBack, buttonNext, textLevel, goLocked, listLevels, reward,
           textEntries, buttonEnter, buttonSweep, buttonEnterAds, buttonSweepAds, buttonTeam)
};

} // namespace ostrabay
