// The account on screen: the banner of the home screen, the profile window with its avatar, frame and main-team
// tabs, and the rename window. Names are always shown as typed, never read as markup.
#pragma once

#include "data/ids/CommanderID.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"

#include <functional>
#include <optional>
#include <vector>

namespace ostrabay {

// Forward declarations are enough here because the classes below hold these types only through
// Ref; a source file that touches their members has to include the real headers.
class Button;
class Image;
class Label;
class TextField;
class UIBaseButton;
class UIBaseItem;
class UIListBaseItem;

// Both the avatar tab and the frame tab hold one of these in their account field, so a change here
// shows in those tabs too.
class UIAccount : public Component {
public:
    void Refresh();
    // Previews a choice without saving it.
    void SetAvatar(CommanderID commander);
    void SetFrameAvatar(int id);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The payload is dropped and the whole view redrawn, so the handler works for an event
    // carrying a value of any type, or none.
    void OnEvent(const std::any&) { Refresh(); }

    Ref<Image> icon;
    Ref<Image> frameAvatar;
    Ref<Label> textName;
    Ref<Label> textLevel;
    // This label, the bar and the button below are OptionalRef, unlike the four Refs above, so
    // code that uses them has to allow for their absence.
    OptionalRef<Label> textPower; // the lineup's power
    OptionalRef<Image> expProcess;
    OptionalRef<Button> buttonAvatar;
    bool canClickButton = true;

    FIELDS(UIAccount, icon, frameAvatar, textName, textLevel, textPower, expProcess, buttonAvatar, canClickButton)
};

class UIAvatarItem : public Component {
public:
    using OnPick = std::function<void(CommanderID)>;

    // No field keeps avatarSelect: once the selection moves, an item learns of it only through
    // another SetData call.
    void SetData(CommanderID commander, bool isOwned, CommanderID avatarSelect, OnPick onClick);

protected:
    void OnCreate() override;

private:
    Ref<Image> icon;
    Ref<Button> buttonClick;
    Ref<Node> goSelect;
    Ref<Node> goNoti;
    CommanderID _commander{};
    bool _isOwned = false;
    // Empty until SetData supplies a callback, and calling an empty std::function throws.
    OnPick _onClick;

    FIELDS(UIAvatarItem, icon, buttonClick, goSelect, goNoti)
};

class UIAvatarTab : public BaseTab {
public:
    void Refresh() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<UIAvatarItem>> avatarItems;
    Ref<UIBaseButton> buttonChange;
    Ref<UIAccount> account;
    CommanderID _avatarId{};

    FIELDS(UIAvatarTab, avatarItems, buttonChange, account)
};

class UIAvatarFrameTab : public BaseTab {
public:
    void Refresh() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Ref<UIBaseItem>> items;
    Ref<UIBaseButton> buttonChange;
    Ref<Label> textUnlock;
    Ref<UIAccount> account;
    int _indexSelect = 0;

    FIELDS(UIAvatarFrameTab, items, buttonChange, textUnlock, account)
};

// Unlike the other two tabs, it overrides neither OnEnable nor OnDisable.
class UIMainTeamTab : public BaseTab {
public:
    void Refresh() override;

protected:
    void OnCreate() override;

private:
    Ref<UIListBaseItem> listBaseItem;
    Ref<UIBaseButton> buttonChange;

    FIELDS(UIMainTeamTab, listBaseItem, buttonChange)
};

// Holds no reference to the tabs; what it adds to WindowTab is the user id and the rename button.
class PlayerInfoWindow : public WindowTab {
public:
    void Refresh() override;

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<Label> textUserId;
    Ref<UIBaseButton> buttonEditName;

    FIELDS(PlayerInfoWindow, textUserId, buttonEditName)
};

class EditNameWindow : public Window {
public:
    static constexpr int MinNameLength = 3;
    static constexpr int MaxNameLength = 12;

    void Refresh();
    // The name is not passed in, only which kind of confirmation was chosen; inputName is the one
    // text field here.
    void OnClickConfirm(bool isFree);

protected:
    void OnCreate() override;
    void OnShow(const std::any& showParam) override;

private:
    Ref<TextField> inputName;
    Ref<UIBaseButton> buttonConfirmFree;
    Ref<UIBaseButton> buttonConfirmGem;
    Ref<Label> textPrice;

    FIELDS(EditNameWindow, inputName, buttonConfirmFree, buttonConfirmGem, textPrice)
};

} // namespace ostrabay
