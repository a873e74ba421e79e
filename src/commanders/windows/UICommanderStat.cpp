#include "commanders/windows/UICommanderStat.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

void UICommanderStat::SetData(const std::string& name, const std::string& value, bool banded) {
    textStat->SetText(name);
    textValue->SetText(value);
    if (background)
        background->node().SetActive(banded);
}

REGISTER_COMPONENT(UICommanderStat);

} // namespace ostrabay
