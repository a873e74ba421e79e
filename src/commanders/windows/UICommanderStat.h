// One row of the full stat list: the stat's name and value on a dark band, deeper on every other row.
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <string>

namespace ostrabay {

class UICommanderStat : public Component {
public:
    void SetData(int index, const std::string& name, const std::string& value);

private:
    Ref<Label> textStat;
    Ref<Label> textValue;
    OptionalRef<Image> background;

    FIELDS(UICommanderStat, textStat, textValue, background)
};

} // namespace ostrabay
