/*
 * Owns the window groups and routes requests to the live ones. `Setup` must finish first: it
 * creates a holder node and a `Group` per id, then activates Overlay, which stays active while
 * `ActivateGroup` swaps the content group beside it. A show, hide or lookup first picks a group by
 * its list and then leaves the rest to that group. `_raycaster` is the input switch for the entire
 * canvas.
 */
#include "ui/window/UIFrame.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/ui/UIUtil.h"
#include "ui/window/Group.h"
#include "ui/window/Window.h"

namespace ostrabay {

Task<> UIFrame::Setup(UISetting setting) {
    _setting = std::move(setting);
    // Every group exists, listed or not, since the list is indexed by group id.
    for (const GroupID id : {GroupID::Home, GroupID::Battle, GroupID::Overlay})
        _setting.groups[id];
    _groups.clear();
    // The map iterates in key order, so Home, Battle and Overlay land at 0, 1 and 2, matching
    // their ids. Were Battle absent, Overlay would sit at 1 and the `at(2)` below would throw.
    for (const auto& [id, windowIDs] : _setting.groups) {
        Node& holder = CreateRect(EnumName(id), node(), node().layer());
        Group& group = holder.AddComponent<Group>();
        std::vector<TemplateKey> templates;
        for (const WindowID windowID : windowIDs) {
            const auto found = _setting.windows.find(windowID);
            // An id without a template still takes a slot with an empty key, since the group reads
            // both lists by the same index.
            templates.push_back(found == _setting.windows.end() ? TemplateKey() : TemplateKey(found->second));
        }
        group.Setup(id, windowIDs, std::move(templates));
        _groups.push_back(&group);
    }
    _overlayGroup = _groups.at(static_cast<size_t>(GroupID::Overlay));
    co_await _overlayGroup->Activate();
    _mainCanvas = node().GetComponent<Canvas>();
    UIUtil::SetMainCanvas(_mainCanvas.get());
    // Exists only from here on, so a block requested during the first activation above does
    // nothing.
    _raycaster = &node().GetOrAddComponent<CanvasGroup>();
    RequestUnblockScreen();
}

Task<> UIFrame::ActivateGroup(GroupID groupID) {
    Group* group = _groups.at(static_cast<size_t>(groupID)).get();
    // Overlay is refused because it must stay live next to any content group, and the current
    // group because rebuilding it is the job of `ReActiveGroup`.
    if (group == _currentGroup.get() || group == _overlayGroup.get()) {
        Log::Error("Activate group {0} fail!", groupID);
        co_return;
    }
    // The old windows go before the new ones are built, so the two sets do not exist side by side.
    if (Group* current = _currentGroup.get())
        current->Deactivate();
    co_await group->Activate();
    // Assigned after the wait, so until the build ends, requests for the new group's windows do
    // not reach it.
    _currentGroup = group;
}

Task<> UIFrame::ReActiveGroup(GroupID groupID) {
    Group* group = _groups.at(static_cast<size_t>(groupID)).get();
    if (group != _currentGroup.get() || group == _overlayGroup.get()) {
        Log::Error("ReActiveGroup group {0} fail!", groupID);
        co_return;
    }
    // `_currentGroup` stays as it is, but the group is inactive during the rebuild and turns
    // requests away.
    group->Deactivate();
    co_await group->Activate();
}

Group* UIFrame::GetActiveGroupContainWindow(WindowID windowID) const {
    if (Group* current = _currentGroup.get(); current && current->Lists(windowID))
        return current;
    if (Group* overlay = _overlayGroup.get(); overlay && overlay->Lists(windowID))
        return overlay;
    return nullptr;
}

void UIFrame::ShowWindow(WindowID windowID, std::any showParam, Callback<> onClose) {
    if (Group* group = GetActiveGroupContainWindow(windowID))
        group->ShowWindow(windowID, std::move(showParam), std::move(onClose));
    else
        Log::Error("UIFrame show window {0} fail!", windowID);
}

void UIFrame::HideWindow(WindowID windowID) {
    if (Group* group = GetActiveGroupContainWindow(windowID))
        group->HideWindow(windowID);
    else
        Log::Error("UIFrame hide window {0} fail!", windowID);
}

// Quiet when no live group lists the window, unlike `GetTypedWindow`. Both return null for one
// that is listed but not built.
Window* UIFrame::GetWindow(WindowID windowID) const {
    const Group* group = GetActiveGroupContainWindow(windowID);
    return group ? group->GetWindow(windowID) : nullptr;
}

Window* UIFrame::GetTypedWindow(WindowID windowID) const {
    const Group* group = GetActiveGroupContainWindow(windowID);
    if (!group) {
        Log::Error("UIFrame get window {0} fail!", windowID);
        return nullptr;
    }
    return group->GetWindow(windowID);
}

void UIFrame::RequestBlockScreen() {
    // The sense is inverted: a canvas group that does not block raycasts receives no input, which
    // is what blocks the screen.
    if (CanvasGroup* raycaster = _raycaster.get())
        raycaster->SetBlocksRaycasts(false);
}

void UIFrame::RequestUnblockScreen() {
    if (CanvasGroup* raycaster = _raycaster.get())
        raycaster->SetBlocksRaycasts(true);
}

bool UIFrame::isBlocked() const {
    const CanvasGroup* raycaster = _raycaster.get();
    return raycaster && !raycaster->blocksRaycasts();
}

// Anchors at opposite corners with a zero size delta make the child follow its parent's size,
// whatever that becomes.
Node& UIFrame::CreateRect(const std::string& name, Node& parent, int layer) {
    Node& created = Node::Create(name, &parent);
    created.SetLayer(layer);
    RectTransform& rect = created.AddComponent<RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
    return created;
}

REGISTER_COMPONENT(UIFrame);

} // namespace ostrabay
