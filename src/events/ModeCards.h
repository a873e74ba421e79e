// The cards of the tower and the dungeons on the home screen's modes page: how far the player got, or what unlocks
// the mode; a tap opens its window once it is open.
#pragma once

#include "data/ids/ModeID.h"
#include "home/menu/UIHomeMode.h"

namespace ostrabay {

class Label;
class UIBaseButton;

class UITower : public UIModeCard {
public:
    void Refresh() override;

protected:
    void OnCreate() override;

private:
    Ref<UIBaseButton> buttonClick;
    Ref<Node> goLock;
    Ref<Label> textLock;
    Ref<Label> textInfo;

    FIELDS(UITower, buttonClick, goLock, textLock, textInfo)
};

class UIDungeon : public UIModeCard {
public:
    void Refresh() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRefreshEvent(const std::any&) { Refresh(); }

    DungeonType dungeonType = DungeonType::Coin;
    Ref<UIBaseButton> buttonClick;
    Ref<Node> goLock;
    Ref<Label> textLock;
    Ref<Label> textInfo;

    FIELDS(UIDungeon, dungeonType, buttonClick, goLock, textLock, textInfo)
};

} // namespace ostrabay
