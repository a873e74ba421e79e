#include "commanders/windows/UICommanderStat.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UICommanderStat::SetData(int index, const std::string& name, const std::string& value) {
    textStat->SetText(name);
    textValue->SetText(value);
    if (background)
        background->SetColor(Color::Black.WithAlpha(index % 2 == 1 ? 0.5f : 0.3f));
}

REGISTER_COMPONENT(UICommanderStat);

} // namespace ostrabay
