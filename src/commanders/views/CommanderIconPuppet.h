// The animated portrait of one commander in a card slot. Each commander's portrait is loaded once, on first demand,
// and kept as a hidden child; the one asked for is shown. The slot can fit its frame to the portrait's placement.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/ui/PuppetGraphic.h"

#include <optional>
#include <string>

namespace ostrabay {

struct UICommanderConfig;

class CommanderIconPuppet : public Component {
public:
    // The placement of a commander that has none of its own: the usual scale, no offset, no side space.
    static const UICommanderConfig& DefaultPlacement();
    static std::string PortraitKey(CommanderID commanderId);
    static constexpr const char* ErrorLoad = "Can't load puppet chapter {0}";

    // 0 shows nothing. With `canShowOver`, the slot also fits its frame to the portrait.
    void SetData(CommanderID commanderId, bool canShowOver);
    // Shows the commander's portrait running, loading it when needed; null when it can't be loaded.
    PuppetGraphic* GetIcon(CommanderID commanderId);
    // Fits the parent frame to the current commander's placement.
    void ShowOver();
    // Runs or freezes the current portrait. Asked before a commander's portrait is there, it waits for the next one
    // loaded; a load that fails ends the wait. Showing a portrait again runs it.
    void SetPlayAnimation(bool canPlayAnimation);

    CommanderID commanderId() const { return _commanderId; }
    // The portrait shown, or null.
    PuppetGraphic* Shown() const;
    int cachedCount() const { return static_cast<int>(_iconDictionary.size()); }

private:
    PuppetGraphic* LoadIcon(CommanderID commanderId);
    static const UICommanderConfig& PlacementOf(CommanderID commanderId);

    OrderedMap<CommanderID, Ref<PuppetGraphic>> _iconDictionary;
    CommanderID _commanderId{};
    std::optional<bool> _pendingPlayAnimation;
};

} // namespace ostrabay
