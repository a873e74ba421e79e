// The main menu's way into the rankings: the controller decides whether they open.
#pragma once

#include "engine/scene/Component.h"

namespace ostrabay {

class Button;

class UIButtonRanking : public Component {
protected:
    void OnCreate() override;

private:
    Ref<Button> button;

    FIELDS(UIButtonRanking, button)
};

} // namespace ostrabay
