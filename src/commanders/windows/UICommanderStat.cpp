#include "commanders/windows/UICommanderStat.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UICommanderStat::SetData(int index, const std::string& name, const std::string& value) {
    textStat->SetText(name);
    textValue->SetText(value);
    if (background)
        // Light bands, every other one fainter, under the dark text.
        background->SetColor(Color::White.WithAlpha(index % 2 == 1 ? 1.f : 0.45f));
}

REGISTER_COMPONENT(UICommanderStat);

} // namespace ostrabay
