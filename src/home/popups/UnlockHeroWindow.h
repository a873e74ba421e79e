// The celebration of a commander that a reward has just unlocked: its card, its name and its class. Shown again by
// uncovering, it keeps its commander.
#pragma once

#include "data/ids/CommanderID.h"
#include "ui/window/Window.h"

#include <optional>

namespace ostrabay {

class Image;
class Label;

class UnlockHeroWindow : public Window {
public:
    std::optional<CommanderID> shown() const { return _commander; }

protected:
    void OnShow(const std::any& showParam) override;

private:
    Ref<Image> imageCard;
    Ref<Label> textName;
    OptionalRef<Label> textClass;
    std::optional<CommanderID> _commander;

    FIELDS(UnlockHeroWindow, imageCard, textName, textClass)
};

} // namespace ostrabay
