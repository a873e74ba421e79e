// The small "energy/cap" label of the end windows; the cap is the account level's, without bonuses.
#pragma once

#include "engine/scene/Component.h"

namespace ostrabay {

class Label;

class UIAmountEnergy : public Component {
public:
    void Refresh();

private:
    Ref<Label> textAmount;

    FIELDS(UIAmountEnergy, textAmount)
};

} // namespace ostrabay
