// The rankings: a tab for each board, its top three in fixed rows, the rest in a recycling list, and the player's own
// row with the player's rank. The window shows what the controller hands it; a tap on a row opens that player's
// profile, or for an operator the player's saved progress.
#pragma once

#include "engine/scene/Component.h"
#include "online/leaderboard/LeaderboardController.h"
#include "ui/items/BaseCellList.h"
#include "ui/window/Window.h"

#include <functional>
#include <vector>

namespace ostrabay {

class Button;
class Image;
class Label;
class Sprite;
class UIBaseButton;

class UILeaderBoardItem : public Component {
public:
    void SetData(int rank, const UserServer& data, LeaderboardType tab);
    void OnClick();

protected:
    void OnCreate() override;

private:
    static Task<> OpenOperatorUserInfoWindow(UserServer profile);

    UserServer _data;
    Ref<Label> textName;
    Ref<Label> textUserId;
    Ref<Label> textRank;
    Ref<Label> textLevel;
    Ref<Label> textValue;
    Ref<Image> iconPoint;
    std::vector<std::string> spriteIconPoint; // By tab.
    Ref<Image> avatar;
    Ref<Button> buttonClick;

    FIELDS(UILeaderBoardItem, textName, textUserId, textRank, textLevel, textValue, iconPoint, spriteIconPoint, avatar,
           buttonClick)
};

// Entries from the fourth on: cell k shows rank k + 4.
class UILeaderBoardCellList : public BaseCellList {
public:
    void SetData(std::shared_ptr<UserServerData> data, LeaderboardType leaderboardType);

protected:
    void SetDataItem(Node& node, int dataIndex) override;

private:
    std::shared_ptr<UserServerData> _data;
    LeaderboardType _leaderboardType = LeaderboardType::Power;
    // The authored height, which the list takes up to: a short board leaves no tall empty list.
    float _fullHeight = -1;

    FIELDS(UILeaderBoardCellList)
};

// One board: the top three, the rest, and the player's own row. The rankings window shows it, and so do the ranking
// pages of the modes.
class UILeaderBoard : public Component {
public:
    // Loads and shows the board of that type, under the busy spinner. When it cannot be loaded, the notice says so
    // and `onClose` runs, for the owner to close its page.
    Task<> SetData(LeaderboardType type, std::function<void()> onClose);

private:
    std::vector<Ref<UILeaderBoardItem>> leaderBoardTop;
    Ref<UILeaderBoardCellList> cellList;
    Ref<UILeaderBoardItem> leaderBoardCurrent;

    FIELDS(UILeaderBoard, leaderBoardTop, cellList, leaderBoardCurrent)
};

class LeaderBoardWindow : public Window {
public:
    Task<> Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<UILeaderBoard> board;
    std::vector<Ref<UIBaseButton>> buttons; // By tab.
    LeaderboardType _typeSelect = LeaderboardType::Power;

    FIELDS(LeaderBoardWindow, board, buttons)
};

} // namespace ostrabay
