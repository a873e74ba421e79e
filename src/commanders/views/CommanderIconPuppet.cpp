/*
 * Shows one commander's animated portrait and keeps those already loaded as hidden child nodes for
 * reuse. SetData records the commander, hides every cached portrait and lets GetIcon find or load
 * the right one. _commanderId decides which portrait may be visible. Playing and pausing work
 * through the portrait's time scale, and a choice made before any commander is set waits in
 * _pendingPlayAnimation until GetIcon applies it.
 */
#include "commanders/views/CommanderIconPuppet.h"

#include "data/items/UIRewardConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/puppet/Puppet.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIServices.h"

#include <utility>

namespace ostrabay {

namespace {
constexpr float FrameWidth = 160;
constexpr float SideSpace = 20;
constexpr const char* IdleClip = "idle";
} // namespace

// Serves both as the fallback placement and as the scale that other placements are measured
// against. Being static, it can be returned by reference.
const UICommanderConfig& CommanderIconPuppet::DefaultPlacement() {
    static const UICommanderConfig placement;
    return placement;
}

std::string CommanderIconPuppet::PortraitKey(CommanderID commanderId) {
    return "puppets/Icon/" + EnumName(commanderId);
}

// Falls back to the default when there is no frame config or it has no entry for this commander.
const UICommanderConfig& CommanderIconPuppet::PlacementOf(CommanderID commanderId) {
    if (const UIRewardConfig* frames = Shared<UIServices>().rewardFrames)
        if (const UICommanderConfig* placement = frames->GetUICommanderConfig(commanderId))
            return *placement;
    return DefaultPlacement();
}

void CommanderIconPuppet::SetData(CommanderID commanderId, bool canShowOver) {
    // Set before GetIcon, which compares against it to decide whether the portrait is shown.
    _commanderId = commanderId;
    for (auto& [id, portrait] : _iconDictionary)
        if (portrait)
            portrait->node().SetActive(false);
    // An unset id loads nothing and leaves every portrait hidden.
    if (commanderId != CommanderID{})
        GetIcon(commanderId);
    if (canShowOver)
        ShowOver();
}

// Can also be called for a commander other than the current one: its portrait is then loaded and
// cached but stays hidden, and a waiting play choice is left for the current one.
PuppetGraphic* CommanderIconPuppet::GetIcon(CommanderID commanderId) {
    PuppetGraphic* portrait = nullptr;
    // An entry whose reference is empty counts as missing, so the portrait is loaded again.
    if (Ref<PuppetGraphic>* cached = _iconDictionary.Find(commanderId); cached && *cached)
        portrait = cached->get();
    if (!portrait) {
        portrait = LoadIcon(commanderId);
        if (portrait)
            _iconDictionary[commanderId] = portrait;
    }
    const bool isCurrent = commanderId == _commanderId;
    // A wait for the current portrait ends here, even when it could not be loaded.
    const std::optional<bool> waited = isCurrent ? std::exchange(_pendingPlayAnimation, {}) : std::nullopt;
    if (!portrait)
        return nullptr;
    // Only the commander asked for last is shown; the others stay cached and hidden.
    portrait->node().SetActive(isCurrent);
    // Without a waiting choice the portrait plays, so calling SetData again also resumes one that
    // was paused.
    portrait->SetTimeScale(waited.value_or(true) ? 1.0f : 0.0f);
    return portrait;
}

PuppetGraphic* CommanderIconPuppet::LoadIcon(CommanderID commanderId) {
    const std::string key = PortraitKey(commanderId);
    Node& holder = Node::Create(key, &node());
    holder.SetLayer(node().layer());
    RectTransform& rect = holder.AddComponent<RectTransform>();
    // Anchors from 0 to 1 with no size delta make the holder fill this node.
    rect.SetAnchors(Vec2(0), Vec2(1));
    rect.SetSizeDelta(Vec2(0));
    PuppetGraphic& portrait = holder.AddComponent<PuppetGraphic>();
    portrait.SetRaycastTarget(false);
    try {
        portrait.SetPuppet(key);
    } catch (const ContentError& error) {
        // Nothing is cached: the next request tries again.
        Log::Error(ErrorLoad, key + " (" + error.what() + ")");
        // The holder was created before loading, so a failure has to remove it or each retry would
        // leave another empty node behind.
        holder.Destroy();
        return nullptr;
    }
    // A puppet without this clip is still shown, just without starting an animation.
    if (portrait.puppet()->FindClip(IdleClip))
        portrait.Play(IdleClip);
    const UICommanderConfig& placement = PlacementOf(commanderId);
    rect.SetAnchoredPosition(Vec2(placement.position));
    // The scale is relative to the default placement: an equal scale gives 1, twice the default
    // gives 2.
    holder.SetLocalScale(Vec3(placement.scale / DefaultPlacement().scale));
    return &portrait;
}

// Gives the current commander's portrait only if it is loaded and its node is active, otherwise
// null.
PuppetGraphic* CommanderIconPuppet::Shown() const {
    const Ref<PuppetGraphic>* cached = _iconDictionary.Find(_commanderId);
    PuppetGraphic* portrait = cached ? cached->get() : nullptr;
    return portrait && portrait->node().activeSelf() ? portrait : nullptr;
}

// Widens the parent frame by SideSpace for each side that needs room. Right only gives 160 + 20 =
// 180 and a shift of 10; left only gives 180 and -10; both give 200 and no shift. Heights and y
// positions stay as they are.
void CommanderIconPuppet::ShowOver() {
    const UICommanderConfig& placement = PlacementOf(_commanderId);
    const int left = placement.spaceLeft ? 1 : 0;
    const int right = placement.spaceRight ? 1 : 0;
    const float shift = 10.0f * static_cast<float>(right - left);
    if (Node* frame = node().parent())
        if (RectTransform* rect = frame->GetComponent<RectTransform>()) {
            rect->SetSize({FrameWidth + SideSpace * static_cast<float>(left + right), rect->rect().height});
            rect->SetAnchoredPosition({shift, rect->anchoredPosition().y});
        }
    // Moves this node against the frame's shift, so the portrait stays in place while the frame
    // grows to one side.
    if (RectTransform* own = node().GetComponent<RectTransform>())
        own->SetAnchoredPosition({-shift, own->anchoredPosition().y});
}

void CommanderIconPuppet::SetPlayAnimation(bool canPlayAnimation) {
    const Ref<PuppetGraphic>* cached = _iconDictionary.Find(_commanderId);
    if (PuppetGraphic* portrait = cached ? cached->get() : nullptr) {
        // A direct choice replaces any waiting one, which would otherwise override it at the next
        // GetIcon.
        _pendingPlayAnimation.reset();
        portrait->SetTimeScale(canPlayAnimation ? 1.0f : 0.0f);
    } else if (_commanderId == CommanderID{}) {
        // Only kept while no commander is set; for example, false stored here makes the first
        // portrait start with time scale 0.
        _pendingPlayAnimation = canPlayAnimation;
    }
}

REGISTER_COMPONENT(CommanderIconPuppet);

} // namespace ostrabay
