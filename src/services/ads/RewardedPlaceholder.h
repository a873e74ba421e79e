// What the desktop shows in place of a rewarded video: a card that says so and counts a few seconds down. Only a card
// watched to the end counts as watched; closing it early gives nothing.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace ostrabay {

class Button;
class Label;
class Node;

class RewardedPlaceholder : public Component {
public:
    static constexpr const char* Template = "ui/AdPlaceholder";
    // Real seconds, whatever the game's time scale.
    static constexpr int WatchSeconds = 5;

    // Opens a card over everything; `done` hears whether it was watched to the end.
    static void Show(const std::string& placement, std::function<void(bool watched)> done);

protected:
    void OnStart() override;

private:
    Routine CountDown();
    void Finish(bool watched);

    Ref<Label> textSeconds;
    Ref<Button> buttonClose;
    std::function<void(bool)> _done;
    // The canvas that holds the card, which goes with it.
    Ref<Node> _card;

    FIELDS(RewardedPlaceholder, textSeconds, buttonClose)
};

} // namespace ostrabay
