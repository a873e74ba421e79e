// The root of the game's windows, on the main canvas: it builds one group per `GroupID` from the setting, keeps the
// Overlay group live, swaps the content group, and passes each show and hide to the live group that lists the window.
#pragma once

#include "data/ids/WindowID.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/window/Group.h"
#include "ui/window/GroupID.h"
#include "ui/window/UISetting.h"

#include <any>
#include <string>
#include <vector>

namespace ostrabay {

class Node;
class Window;

class UIFrame : public Component {
public:
    // Builds the groups and the Overlay group's windows, then lets input through.
    Task<> Setup(UISetting setting);

    // Makes that group the content group, destroying the last one's windows.
    Task<> ActivateGroup(GroupID groupID);
    // Destroys the content group's windows and builds them anew.
    Task<> ReActiveGroup(GroupID groupID);

    void ShowWindow(WindowID windowID, std::any showParam, Callback<> onClose);
    void HideWindow(WindowID windowID);
    Window* GetWindow(WindowID windowID) const;
    // Logs when no live group lists the window.
    template <class TWindow>
    TWindow* GetWindow(WindowID windowID) const {
        return dynamic_cast<TWindow*>(GetTypedWindow(windowID));
    }

    // The content group if it lists the window, else the Overlay group if it does; membership is by the setting.
    Group* GetActiveGroupContainWindow(WindowID windowID) const;

    // Not counted: one unblock undoes any number of blocks.
    void RequestBlockScreen();
    void RequestUnblockScreen();
    bool isBlocked() const;

    Group* currentGroup() const { return _currentGroup.get(); }
    Group* overlayGroup() const { return _overlayGroup.get(); }
    Canvas* mainCanvas() const { return _mainCanvas.get(); }
    const std::vector<Ref<Group>>& groups() const { return _groups; }

    // A child that stretches over the whole parent.
    static Node& CreateRect(const std::string& name, Node& parent, int layer);

private:
    Window* GetTypedWindow(WindowID windowID) const;

    UISetting _setting;
    std::vector<Ref<Group>> _groups;
    Ref<Group> _currentGroup;
    Ref<Group> _overlayGroup;
    Ref<Canvas> _mainCanvas;
    Ref<CanvasGroup> _raycaster;

    FIELDS(UIFrame)
};

} // namespace ostrabay
