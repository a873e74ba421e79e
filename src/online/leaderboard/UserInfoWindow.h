// Another player's public profile, as its entry on a board of rankings has it: name, level, power, avatar and teams,
// and the button that reports the player for cheating.
#pragma once

#include "online/leaderboard/UserServer.h"
#include "ui/window/WindowOf.h"

namespace ostrabay {

class Image;
class Label;
class UIBaseButton;
class UIListBaseItem;

template <>
struct WindowParam<WindowID::UserInfo> {
    using Type = UserServer;
};

class UserInfoWindow : public WindowOf<WindowID::UserInfo> {
public:
    void Refresh();

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    UserServer _userData;
    Ref<Label> textUserId;
    Ref<Label> textName;
    Ref<Label> textLevel;
    Ref<Label> textPower;
    Ref<Image> icon;
    Ref<Image> frameAvatar;
    Ref<Image> expProcess;
    Ref<UIListBaseItem> listBaseItem;
    Ref<UIBaseButton> buttonReportHack;

    FIELDS(UserInfoWindow, textUserId, textName, textLevel, textPower, icon, frameAvatar, expProcess, listBaseItem,
           buttonReportHack)
};

} // namespace ostrabay
