// One raider kind of a level, shown by its portrait.
#pragma once

#include "data/ids/AttackerID.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class Image;

class UIEnemy : public Component {
public:
    void SetData(AttackerID attackerID);

private:
    Ref<Image> icon;

    FIELDS(UIEnemy, icon)
};

} // namespace ostrabay
