// The celebration of a commander that a reward has just unlocked: the commander in 3D on the home stage, landing in a
// burst of light, with its name and its class. Shown again by uncovering, it keeps its commander.
#pragma once

#include "data/ids/CommanderID.h"
#include "ui/window/WindowOf.h"

#include <optional>
#include <variant>

namespace ostrabay {

class CommanderController;
class EffectUnit;
class Label;
class Node;

template <>
struct WindowParam<WindowID::UnlockCommander> {
    using Type = std::variant<CommanderID, CommanderController*>;
};

class UnlockHeroWindow : public WindowOf<WindowID::UnlockCommander> {
public:
    std::optional<CommanderID> shown() const { return _commander; }

protected:
    // Takes the `CommanderID` or the `CommanderController*` to present.
    void OnShow(const std::any& showParam) override;
    void OnHide() override;

private:
    Task<> Present(CommanderID commanderID);

    Ref<Node> commanderPosMarker;
    Ref<Label> textName;
    OptionalRef<Label> textClass;
    std::optional<CommanderID> _commander;
    Ref<EffectUnit> _fx;

    FIELDS(UnlockHeroWindow, commanderPosMarker, textName, textClass)
};

} // namespace ostrabay
