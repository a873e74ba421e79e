// The dungeon window: a level chosen, what its win pays, and the ways in by a key or a video, or a sweep of the
// highest cleared level. It shows what the dungeon's controller answers and forwards the taps to it.
#pragma once

#include "data/ids/ModeID.h"
#include "engine/core/Color.h"
#include "ui/window/WindowOf.h"

#include <string>
#include <vector>

namespace ostrabay {

class Image;
class Label;
class UIBaseButton;
class UIBaseItem;
class UIButtonTeam;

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
    Ref<UIBaseItem> reward;
    Ref<Label> textEntries;
    Ref<UIBaseButton> buttonEnter;
    Ref<UIBaseButton> buttonSweep;
    Ref<UIBaseButton> buttonEnterAds;
    Ref<UIBaseButton> buttonSweepAds;
    Ref<UIButtonTeam> buttonTeam;
    DungeonType _type = DungeonType::Coin;
    int _selected = 0;

    FIELDS(DungeonWindow, textTitle, banner, buttonBack, buttonNext, textLevel, goLocked, reward, textEntries,
           buttonEnter, buttonSweep, buttonEnterAds, buttonSweepAds, buttonTeam)
};

} // namespace ostrabay
