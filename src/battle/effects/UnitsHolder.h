// Marks the node under which the battlefield places troops and boats.
#pragma once

#include "engine/scene/Component.h"

namespace ostrabay {

class UnitsHolder : public Component {
    FIELDS(UnitsHolder)
};

} // namespace ostrabay
